// Which sold lines the stock register holds. A business day's sold lines come off the register's balances
// when its daily report is posted; until then they are unreported. Which lines those are follows from the
// posted daily reports, the shift start hour and the register's start alone, in whatever order the shop
// closes its days. Both programs need it: the back office to show and count the stock, and either to keep a
// purge of old sales from deleting lines that the register has still to take.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace common {

/// JOURNAL.DTYPE of a daily report.
inline constexpr const char* kDailyReportText = "Дневной Отчёт";

/// The report of a day is dated so, whenever the shift starts.
inline QDateTime DailyReportDate(QDate day) { return {day, QTime(23, 0)}; }
/// JOURNAL.REZ of a report of `day` that holds its shift up to `cutOff`: the seconds from the day's midnight,
/// as the clock counts them, or 0 when it holds its shift whole, as all reports of other programs.
int CutOffMark(QDate day, const QDateTime& cutOff, const Period& shift);
/// The moment that a mark records; nothing for a report that holds its shift whole.
std::optional<QDateTime> CutOffOf(QDate day, int mark);

/// The table that keeps with each daily report the stretch of sold lines that it holds, as its fill found it:
/// a start hour moved since, or a report of a neighbouring day posted or unposted, leaves it as it was. A
/// report that another program posted, or one saved before they were kept and not posted since, has no row
/// and holds what its journal row says.
inline constexpr const char* kStretchTable = "DOCSTRETCH";

/// What a report keeps of its fill: the start hour that it was filled with, and the sold lines it holds.
struct KeptStretch {
  int startHour = 0;
  Period held;
};
/// Written with the report's first journal row; nothing of one that kept none.
void KeepStretch(db::Connection& db, int report, const KeptStretch& kept);
std::optional<KeptStretch> KeptStretchOf(db::Connection& db, int report);
/// Keeps with every posted daily report that kept none what it holds as it is read now, at the shop's start
/// hour: so a register that began before stretches were kept holds its reports where they were posted, when
/// another hour is picked since. All or nothing, after the register's lock.
void KeepPostedStretches(db::Connection& db);

/// A condition on the moments of sold lines, their DATETIME, with its values.
struct MomentCondition {
  QString sql;
  db::Values values;
};

/// The register's earliest posted moment. What was sold before it, before the register was begun or begun
/// again, left the shelf before the register counted what is there, so it is not the register's to take.
/// A daily report counts from where the sales it holds begin, not from its date, so a report of a day before
/// the register began, filled afterwards, does not move the start back. Nothing while no row is posted, or
/// without a register.
std::optional<QDateTime> RegisterStart(db::Connection& db);

/// The stretches of time whose sold lines no posted daily report holds: around and between the stretches that
/// the posted reports hold, from the register's start on. Without a posted row, none.
std::vector<Period> UnreportedPeriods(db::Connection& db);
/// The sold lines that a daily report of `day` filled now holds, when its shift up to `cutOff` is to be
/// closed: from where the posted report of the day before stopped, or else from the shift's start, but not
/// before the register's start; and up to where the posted report of the next day starts, or else up to
/// `cutOff`. So each line is held by one report at most, whatever hours the reports were filled with, and the
/// next day's report takes what an earlier one left, as a later closing does.
Period HeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff);
/// What a report of `day` that kept no stretch, as one saved before they were kept, holds up to `cutOff`: its
/// shift at `startHour`, from where the posted report of the day before stopped if that one was filled before
/// its shift had ended.
Period LegacyHeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff);
/// The sold lines that the posted report `report` holds; nothing unless it is a posted daily report.
std::optional<Period> PostedStretch(db::Connection& db, int report);
/// The day whose daily report takes a line sold at `sold` that no posted report holds: the line's business
/// day's, unless that day's report is posted already and stops before the line; then the next day's, which
/// takes what that one left.
QDate ReportDayOf(db::Connection& db, const QDateTime& sold);
/// "(DATETIME>=? AND DATETIME<? OR …)": the moments that lie in one of `periods`, which do not overlap.
MomentCondition WithinPeriods(std::span<const Period> periods);

/// The business day whose shift runs at `now`: before the start hour, the one that began the day before.
Period RunningShift(const QDateTime& now, int startHour);

}  // namespace common
