#include "common/register_periods.h"

#include <QStringList>

#include <algorithm>

#include "common/shop_settings.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

namespace common {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A day whose posted daily report the register holds, and the moment up to which that report holds its
/// shift when it was filled before the shift had ended.
struct ReportedDay {
  QDate day;
  std::optional<QDateTime> cutOff;
};

/// Those days in their order, or only `day`'s when given.
std::vector<ReportedDay> ReportedDays(db::Connection& db, std::optional<QDate> day = {}) {
  std::vector<ReportedDay> days;
  try {
    // Of two posted reports of one day, as two programs can leave, the one that holds more counts.
    const QString only = day ? " AND DATEDOC=?" : "";
    db::Values values{QString(kDailyReportText)};
    if (day) values.push_back(DailyReportDate(*day));
    for (const db::Row row : db.Query("SELECT DATEDOC,IF(MIN(IFNULL(REZ,0))<=0,0,MAX(REZ)) FROM JOURNAL"
                                      " WHERE DTYPE=BINARY ? AND RUN IS NOT NULL" +
                                          only + " GROUP BY DATEDOC ORDER BY DATEDOC",
                                      values)) {
      // A day's report is known by the moment it is dated at, as the refusal of a second one knows it.
      const QDateTime moment = row[0].DateTime();
      if (moment == DailyReportDate(moment.date()))
        days.push_back({moment.date(), CutOffOf(moment.date(), row[1].Int())});
    }
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return days;
}

/// What a report of `day` holds up to `cutOff`, given the day before's posted report, if there is one: from
/// where that one stopped, if it was filled before its shift had ended, else from its own shift's start. A
/// start hour moved since may put where it stopped after that start; it still holds up to there.
Period HeldWindow(QDate day, int startHour, const ReportedDay* dayBefore, const QDateTime& cutOff) {
  const QDateTime from =
      dayBefore && dayBefore->cutOff ? *dayBefore->cutOff : BusinessDay(day, startHour).from;
  return {from, cutOff};
}

}  // namespace

int CutOffMark(QDate day, const QDateTime& cutOff, const Period& shift) {
  if (cutOff >= shift.to) return 0;
  return Narrow<int>(day.daysTo(cutOff.date()) * kSecondsPerDay +
                     cutOff.time().msecsSinceStartOfDay() / 1000);
}

std::optional<QDateTime> CutOffOf(QDate day, int mark) {
  if (mark <= 0) return std::nullopt;
  return QDateTime(day.addDays(mark / kSecondsPerDay),
                   QTime::fromMSecsSinceStartOfDay(mark % kSecondsPerDay * 1000));
}

std::optional<QDateTime> RegisterStart(db::Connection& db) {
  try {
    // The index on date named: a register just made could have the server read the whole of it otherwise.
    const db::Recordset first =
        db.Query("SELECT DATEDOC FROM REGISTR" + db::ForceIndex(db, "REGISTR", "DATEDOC") +
                 " WHERE RUN=1 ORDER BY DATEDOC LIMIT 1");
    if (!first.Empty()) return first[0][0].DateTime();
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return std::nullopt;
}

std::vector<Period> UnreportedPeriods(db::Connection& db) {
  const std::optional<QDateTime> start = RegisterStart(db);
  if (!start) return {};
  const std::vector<ReportedDay> reported = ReportedDays(db);
  const int startHour = ShopSettings(db).ShiftHour();
  std::vector<Period> periods;
  QDateTime from = *start;
  const ReportedDay* before = nullptr;
  for (const ReportedDay& report : reported) {
    const ReportedDay* dayBefore = before && before->day == report.day.addDays(-1) ? before : nullptr;
    const Period held = HeldWindow(report.day, startHour, dayBefore,
                                   report.cutOff.value_or(BusinessDay(report.day, startHour).to));
    if (held.from > from) periods.push_back({from, held.from});
    // Nothing moves back: not a report that holds nothing, as one of a shift whose start hour was moved past
    // its fill, nor one whose shift ended before the register began, as one of services alone, which posts no
    // row.
    from = std::max({from, held.from, held.to});
    before = &report;
  }
  periods.push_back({from, LastStoredDay().addDays(1).startOfDay()});
  return periods;
}

Period HeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff) {
  const std::vector<ReportedDay> dayBefore = ReportedDays(db, day.addDays(-1));
  return HeldWindow(day, startHour, dayBefore.empty() ? nullptr : &dayBefore.front(), cutOff);
}

Period ReportHolds(db::Connection& db, QDate day, int mark) {
  const int startHour = ShopSettings(db).ShiftHour();
  return HeldSales(db, day, startHour, CutOffOf(day, mark).value_or(BusinessDay(day, startHour).to));
}

QDate ReportDayOf(db::Connection& db, const QDateTime& sold) {
  const QDate day = RunningShift(sold, ShopSettings(db).ShiftHour()).from.date();
  const std::vector<ReportedDay> report = ReportedDays(db, day);
  const bool leftOver = !report.empty() && report.front().cutOff && *report.front().cutOff <= sold;
  return leftOver ? day.addDays(1) : day;
}

MomentCondition WithinPeriods(std::span<const Period> periods) {
  QStringList stretches;
  MomentCondition condition;
  for (const Period& period : periods) {
    stretches << "DATETIME>=? AND DATETIME<?";
    condition.values.insert(condition.values.end(), {period.from, period.to});
  }
  condition.sql = '(' + (stretches.isEmpty() ? QString("FALSE") : stretches.join(" OR ")) + ')';
  return condition;
}

Period RunningShift(const QDateTime& now, int startHour) {
  // By the clock's hour, not by seconds back: a day that the clocks change on is not 24 hours long.
  return BusinessDay(now.time().hour() >= startHour ? now.date() : now.date().addDays(-1), startHour);
}

}  // namespace common
