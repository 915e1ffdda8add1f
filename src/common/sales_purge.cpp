#include "common/sales_purge.h"

#include <QStringList>

#include "common/register_periods.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"
#include "platform/values/dates.h"

namespace common {
namespace {

constexpr int kLongestUntrimmedLog = 1000;
constexpr int kLogRowsKept = 100;
/// A part of a purge ends with the day on which it reaches this many rows of a table: a posting waits for
/// about so many, or one day's, at most.
constexpr int kLinesInAPart = 20000;
/// A line of goods, not of a service: only those come off the stock.
constexpr const char* kIsGoods =
    "NOT EXISTS (SELECT 1 FROM TOVAR WHERE TOVAR.COD=PROD.COD AND N6 IS NOT NULL)";

SalesExtent ExtentOf(db::Connection& db, const QString& table, const QString& time) {
  const db::Recordset extent =
      db.Query(QString("SELECT COUNT(*), (SELECT %2 FROM %1 ORDER BY %2 LIMIT 1) FROM %1").arg(table, time));
  return {extent[0][0].Int64(), extent[0][1].DateTime()};
}

/// The log has no key, so a row is kept by its time: with every other row of that time. REZ marks the rows
/// to go; one that a desk adds after the marking has REZ 0 and stays.
void TrimAnnulmentLog(db::Connection& db) {
  if (db.Query("SELECT COUNT(*) FROM SPION").Scalar().Int64() <= kLongestUntrimmedLog) return;
  const std::int64_t marked = db.Execute("UPDATE SPION SET REZ=1");
  // Read without an index, the rows come in the order of their entry.
  const db::Recordset last = db.Query("SELECT DATETIME FROM SPION USE INDEX () WHERE REZ=1 LIMIT ?,?",
                                      {marked - kLogRowsKept, kLogRowsKept});
  db::Values times;
  for (const db::Row row : last) times.emplace_back(db::Containing(row[0].Text()));
  const QStringList matches(last.Count(), "COALESCE(DATETIME,'') LIKE BINARY ?");
  db.Execute("UPDATE SPION SET REZ=0 WHERE " + matches.join(" OR "), times);
  db.Execute("DELETE FROM SPION WHERE REZ=1");
}

/// At the usual level a long deletion also locks the end of each table, where the desks add their receipts.
/// It holds for the next transaction only.
void ReadCommitted(db::Connection& db) { db.Execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"); }

/// "DATETIME>=? AND DATETIME<?" for a part, without a lower bound for the first, which also takes the lines
/// of no valid date.
MomentCondition PartCondition(const QString& time, const std::optional<QDateTime>& from,
                              const QDateTime& to) {
  if (!from) return {time + "<?", {to}};
  return {QString("%1>=? AND %1<?").arg(time), {*from, to}};
}

/// The end of the calendar day on which a part that starts at `from` reaches kLinesInAPart rows of the
/// table, or `end`. A part is whole days, so a part deleted leaves no line before the end of its last day.
QDateTime PartEnd(db::Connection& db, bool soldLines, const std::optional<QDateTime>& from,
                  const QDateTime& end) {
  QDateTime to = end;
  const auto reach = [&](const QString& table, const QString& time) {
    const MomentCondition within = PartCondition(time, from, end);
    db::Values values = within.values;
    values.emplace_back(kLinesInAPart);
    const db::Recordset last = db.Query(
        QString("SELECT %2 FROM %1 WHERE %3 ORDER BY %2 LIMIT ?,1").arg(table, time, within.sql), values);
    if (last.Empty()) return;
    const QDateTime reached = last[0][0].DateTime();
    if (reached.isValid()) to = std::min(to, CalendarDay(reached.date()).to);
  };
  if (soldLines) reach("PROD", "DATETIME");
  reach("KASSA", "DAT");
  return to;
}

/// Deletes the sold lines and cash rows from `from` up to `to`, but for the lines of goods that the register
/// has still to take, as one that a desk booked since the check, and the cash rows of their receipts. The
/// register stays so until the caller's transaction ends; the desks go on booking meanwhile.
void DeleteDays(db::Connection& db, bool soldLines, bool keepsRegister, const std::optional<QDateTime>& from,
                const QDateTime& to) {
  const MomentCondition lines = PartCondition("DATETIME", from, to);
  const MomentCondition cash = PartCondition("DAT", from, to);
  std::vector<Period> kept;
  if (keepsRegister) {
    // A back office that would unpost a report meanwhile waits until the lines it holds are gone, and then
    // sees that they are. The desks' bookings never take this lock.
    HoldRegister(db);
    for (const Period& period : UnreportedPeriods(db)) {
      const Period within{from ? std::max(period.from, *from) : period.from, std::min(period.to, to)};
      if (within.from < within.to) kept.push_back(within);
    }
  }
  if (kept.empty()) {
    if (soldLines) db.Execute("DELETE FROM PROD WHERE " + lines.sql, lines.values);
    db.Execute("DELETE FROM KASSA WHERE " + cash.sql, cash.values);
  } else {
    const MomentCondition unreported = WithinPeriods(kept);
    db::Values values = lines.values;
    values.insert(values.end(), unreported.values.begin(), unreported.values.end());
    db.Execute(
        "DELETE FROM PROD WHERE " + lines.sql + " AND NOT (" + unreported.sql + " AND " + kIsGoods + ")",
        values);
    // A receipt commits its lines and its cash row together, so a cash row whose lines this did not see
    // finds them here.
    db.Execute("DELETE FROM KASSA WHERE " + cash.sql +
                   " AND NOT EXISTS (SELECT 1 FROM PROD WHERE PROD.DATETIME=KASSA.DAT AND PROD.TER=KASSA.TER"
                   " AND PROD.NUM=KASSA.NUM)",
               cash.values);
  }
}

/// The first line of goods sold before `end` that the register has still to take. A service's lines never
/// come off the stock.
std::optional<QDateTime> FirstUnreportedGoods(db::Connection& db, const QDateTime& end) {
  const MomentCondition unreported = WithinPeriods(UnreportedPeriods(db));
  db::Values values = unreported.values;
  values.emplace_back(end);
  const db::Recordset first = db.Query("SELECT DATETIME FROM PROD WHERE " + unreported.sql +
                                           " AND DATETIME<? AND " + kIsGoods + " ORDER BY DATETIME LIMIT 1",
                                       values);
  if (first.Empty()) return std::nullopt;
  return first[0][0].DateTime();
}

}  // namespace

SalesExtent SoldLinesExtent(db::Connection& db) { return ExtentOf(db, "PROD", "DATETIME"); }

SalesExtent CashRowsExtent(db::Connection& db) { return ExtentOf(db, "KASSA", "DAT"); }

std::optional<QDate> DeleteOldSales(db::Connection& db, const SalesPurge& purge) {
  const QDateTime end = CalendarDay(purge.lastDay).to;
  const bool stampsRecorded = db::HasTable(db, "AKZMARK");
  // A desk whose account may not read the register sees no register tables, but the shop's mode still says
  // that it keeps one: then the check fails with the server's refusal, and nothing is deleted.
  const bool keepsRegister =
      purge.soldLines &&
      (HasRegisterTables(db) || ShopSettings(db).Integer(setting::kOfficeMode) == setting::kRegisterKept);
  if (keepsRegister) {
    db::Transaction check(db);
    HoldRegister(db);
    if (const std::optional<QDateTime> first = FirstUnreportedGoods(db, end)) return ReportDayOf(db, *first);
    check.Commit();
  }
  // The days go in parts, each all or nothing, so that a back office that posts meanwhile waits for one part
  // at most. A purge that failed half way leaves its first days deleted, and the same purge again finishes.
  std::optional<QDateTime> from;
  for (;;) {
    const QDateTime to = PartEnd(db, purge.soldLines, from, end);
    ReadCommitted(db);
    db::Transaction part(db);
    DeleteDays(db, purge.soldLines, keepsRegister, from, to);
    if (to < end) {
      part.Commit();
      from = to;
      continue;
    }
    if (purge.exciseStamps && stampsRecorded) db.Execute("DELETE FROM AKZMARK WHERE DAT < ?", {end});
    if (purge.annulmentLog) TrimAnnulmentLog(db);
    // What a desk booked meanwhile, inside the purge's days, stays until a report holds it.
    const std::optional<QDateTime> kept = keepsRegister ? FirstUnreportedGoods(db, end) : std::nullopt;
    const std::optional<QDate> unreported = kept ? std::optional(ReportDayOf(db, *kept)) : std::nullopt;
    part.Commit();
    return unreported;
  }
}

QString UnreportedSalesMessage(QDate day, const std::function<QString(const QString&)>& translate) {
  return translate("Продажи за") + ' ' + FormatDate(day) + ' ' +
         translate("не закрыты проведённым Дневным Отчётом!") + "\n\r" +
         translate("Перед удалением продаж необходимо провести Дневной Отчёт");
}

bool MayBePurgedFrom(db::Connection& db, const QDateTime& from) {
  return db.Query("SELECT 1 FROM PROD WHERE DATETIME<? LIMIT 1", {CalendarDay(from.date()).to}).Empty();
}

}  // namespace common
