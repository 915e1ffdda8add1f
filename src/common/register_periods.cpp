#include "common/register_periods.h"

#include <QStringList>

#include <algorithm>
#include <ranges>

#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

namespace common {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A posted daily report: its number, its day, its journal row's cut-off mark, and what it kept of its fill.
struct PostedReport {
  int number = 0;
  QDate day;
  int mark = 0;
  std::optional<Period> kept;
};

/// Whether a failure for a missing table came from that of the kept stretches alone: a register that an
/// earlier version made lacks it until a back office of this one has started, and its reports kept none.
bool LacksOnlyKeptStretches(db::Connection& db, const db::Error& error, const QString& table) {
  return error.Is(db::Error::kNoSuchTable) && db::HasTable(db, table) && !db::HasTable(db, kStretchTable);
}

/// The posted daily reports in the order of their days.
std::vector<PostedReport> PostedReports(db::Connection& db, bool keptStretches = true) {
  std::vector<PostedReport> reports;
  try {
    const QString kept =
        keptStretches
            ? QString("S.DATEFROM,S.DATETO FROM JOURNAL J LEFT JOIN %1 S ON S.DOC=J.ID").arg(kStretchTable)
            : "NULL,NULL FROM JOURNAL J";
    for (const db::Row row :
         db.Query("SELECT J.ID,J.DATEDOC,IFNULL(J.REZ,0)," + kept +
                      " WHERE J.DTYPE=BINARY ? AND J.RUN IS NOT NULL ORDER BY J.DATEDOC,J.ID",
                  {QString(kDailyReportText)})) {
      // A day's report is known by the moment it is dated at, as the refusal of a second one knows it.
      const QDateTime moment = row[1].DateTime();
      if (moment != DailyReportDate(moment.date())) continue;
      std::optional<Period> held;
      if (!row[3].IsNull()) held = Period{row[3].DateTime(), row[4].DateTime()};
      reports.push_back({row[0].Int(), moment.date(), row[2].Int(), held});
    }
  } catch (const db::Error& error) {
    if (keptStretches && LacksOnlyKeptStretches(db, error, "JOURNAL")) return PostedReports(db, false);
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return reports;
}

/// The mark that counts for a day: of two posted reports of one day, as two programs can leave, the one that
/// holds more.
int MarkOfDay(const std::vector<PostedReport>& reports, QDate day) {
  std::optional<int> mark;
  for (const PostedReport& report : reports) {
    if (report.day != day) continue;
    mark = report.mark <= 0 || (mark && *mark <= 0) ? 0 : std::max(mark.value_or(0), report.mark);
  }
  return mark.value_or(0);
}

/// Where a report that keeps no stretch starts: where the posted report of the day before stopped, if that
/// one was filled before its shift had ended, else at its shift's start. A start hour moved since may put
/// where the day before stopped after that start; it still holds from there.
QDateTime LegacyFrom(const std::vector<PostedReport>& reports, QDate day, int startHour) {
  const QDate dayBefore = day.addDays(-1);
  const bool posted =
      std::ranges::any_of(reports, [&](const PostedReport& other) { return other.day == dayBefore; });
  const std::optional<QDateTime> stopped = CutOffOf(dayBefore, MarkOfDay(reports, dayBefore));
  return posted && stopped ? *stopped : BusinessDay(day, startHour).from;
}

/// What a posted report holds: what it kept, or, for one that kept nothing, its shift at the shop's hour up
/// to its cut-off.
Period HeldBy(const PostedReport& report, const std::vector<PostedReport>& reports, int startHour) {
  if (report.kept) return *report.kept;
  return {
      LegacyFrom(reports, report.day, startHour),
      CutOffOf(report.day, MarkOfDay(reports, report.day)).value_or(BusinessDay(report.day, startHour).to)};
}

/// What the posted reports of `day` hold together, if it has one.
std::optional<Period> HeldOnDay(const std::vector<PostedReport>& reports, QDate day, int startHour) {
  std::optional<Period> held;
  for (const PostedReport& report : reports) {
    if (report.day != day) continue;
    const Period one = HeldBy(report, reports, startHour);
    held = held ? Period{std::min(held->from, one.from), std::max(held->to, one.to)} : one;
  }
  return held;
}

std::optional<QDateTime> RegisterStart(db::Connection& db, const std::vector<PostedReport>& reports,
                                       bool keptStretches = true) {
  std::optional<QDateTime> kept;
  try {
    // Only a report that posted a row begins the register: one of services alone, or of a day whose every
    // sale came back, took nothing off it. Nearly always the earliest stretch is of such a row's report.
    std::vector<const PostedReport*> keeping;
    for (const PostedReport& report : reports) {
      if (report.kept && report.kept->from < report.kept->to) keeping.push_back(&report);
    }
    std::ranges::stable_sort(keeping, {}, [](const PostedReport* report) { return report->kept->from; });
    for (const PostedReport* report : keeping) {
      if (!db.Query("SELECT 1 FROM REGISTR WHERE DOC=? AND RUN=1 LIMIT 1", {report->number}).Empty()) {
        kept = report->kept->from;
        break;
      }
    }
    // The rows of a report that kept its stretch are dated by its day, not by its sales. Few rows lie before
    // the earliest such stretch but the register's first ones, so the walk along the index on date is short.
    const QString notKept =
        keptStretches ? QString(" AND NOT (R.DOCTYP=0 AND EXISTS(SELECT 1 FROM %1 S WHERE S.DOC=R.DOC))")
                            .arg(kStretchTable)
                      : "";
    const db::Recordset first =
        db.Query(QString("SELECT R.DATEDOC FROM REGISTR R%1 WHERE R.RUN=1%2%3 ORDER BY R.DATEDOC LIMIT 1")
                     .arg(db::ForceIndex(db, "REGISTR", "DATEDOC"), kept ? " AND R.DATEDOC<?" : "", notKept),
                 kept ? db::Values{*kept} : db::Values{});
    if (!first.Empty()) return first[0][0].DateTime();
  } catch (const db::Error& error) {
    if (keptStretches && LacksOnlyKeptStretches(db, error, "REGISTR"))
      return RegisterStart(db, reports, false);
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return kept;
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

void KeepStretch(db::Connection& db, int report, const KeptStretch& kept) {
  // A row that a program which keeps no stretches left behind when it deleted its report goes.
  db.Execute(QString("REPLACE INTO %1 (DOC,HOUR,DATEFROM,DATETO) VALUES (?,?,?,?)").arg(kStretchTable),
             {report, kept.startHour, kept.held.from, kept.held.to});
}

std::optional<KeptStretch> KeptStretchOf(db::Connection& db, int report) {
  const db::Recordset row =
      db.Query(QString("SELECT HOUR,DATEFROM,DATETO FROM %1 WHERE DOC=?").arg(kStretchTable), {report});
  if (row.Empty()) return std::nullopt;
  return KeptStretch{row[0][0].Int(), {row[0][1].DateTime(), row[0][2].DateTime()}};
}

void KeepPostedStretches(db::Connection& db) {
  const auto keptNone = [](const PostedReport& report) { return !report.kept; };
  if (std::ranges::none_of(PostedReports(db), keptNone)) return;
  db::Transaction transaction(db);
  LockRegister(db);
  const std::vector<PostedReport> reports = PostedReports(db);
  const int startHour = ShopSettings(db).ShiftHour();
  for (const PostedReport& report : reports | std::views::filter(keptNone))
    KeepStretch(db, report.number, {startHour, HeldBy(report, reports, startHour)});
  transaction.Commit();
}

std::optional<QDateTime> RegisterStart(db::Connection& db) { return RegisterStart(db, PostedReports(db)); }

std::vector<Period> UnreportedPeriods(db::Connection& db) {
  const std::vector<PostedReport> reports = PostedReports(db);
  const std::optional<QDateTime> start = RegisterStart(db, reports);
  if (!start) return {};
  const int startHour = ShopSettings(db).ShiftHour();
  std::vector<Period> held;
  for (const PostedReport& report : reports) held.push_back(HeldBy(report, reports, startHour));
  std::ranges::sort(held, {}, &Period::from);
  std::vector<Period> periods;
  QDateTime from = *start;
  for (const Period& stretch : held) {
    // A stretch that holds nothing, as one of a shift whose start hour was moved past its fill, leaves the
    // time around it unreported; one that ended before the register began takes nothing back.
    if (stretch.to <= stretch.from) continue;
    if (stretch.from > from) periods.push_back({from, stretch.from});
    from = std::max(from, stretch.to);
  }
  periods.push_back({from, LastStoredDay().addDays(1).startOfDay()});
  return periods;
}

Period HeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff) {
  const std::vector<PostedReport> reports = PostedReports(db);
  const int shopHour = ShopSettings(db).ShiftHour();
  const std::optional<Period> dayBefore = HeldOnDay(reports, day.addDays(-1), shopHour);
  const std::optional<Period> dayAfter = HeldOnDay(reports, day.addDays(1), shopHour);
  QDateTime from = dayBefore ? dayBefore->to : BusinessDay(day, startHour).from;
  if (const std::optional<QDateTime> start = RegisterStart(db, reports)) from = std::max(from, *start);
  QDateTime to = cutOff;
  if (dayAfter) {
    // Up to where that one starts, when a start hour moved since leaves room between, but no further than the
    // sales that the desks, by the server's clock, can have booked by now.
    to = dayAfter->from <= cutOff
             ? dayAfter->from
             : std::min(dayAfter->from, std::max(cutOff, db.Query("SELECT NOW()").Scalar().DateTime()));
  }
  return {from, std::max(from, to)};
}

Period LegacyHeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff) {
  return {LegacyFrom(PostedReports(db), day, startHour), cutOff};
}

std::optional<Period> PostedStretch(db::Connection& db, int report) {
  const std::vector<PostedReport> reports = PostedReports(db);
  const auto found = std::ranges::find(reports, report, &PostedReport::number);
  if (found == reports.end()) return std::nullopt;
  return HeldBy(*found, reports, ShopSettings(db).ShiftHour());
}

QDate ReportDayOf(db::Connection& db, const QDateTime& sold) {
  const std::vector<PostedReport> reports = PostedReports(db);
  const int startHour = ShopSettings(db).ShiftHour();
  const QDate day = RunningShift(sold, startHour).from.date();
  const std::optional<Period> held = HeldOnDay(reports, day, startHour);
  return held && held->to <= sold ? day.addDays(1) : day;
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
