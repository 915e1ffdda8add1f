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

/// The first line of goods sold before `end` that the register has still to take. A service's lines never
/// come off the stock.
std::optional<QDateTime> FirstUnreportedGoods(db::Connection& db, const QDateTime& end) {
  const MomentCondition unreported = WithinPeriods(UnreportedPeriods(db));
  db::Values values = unreported.values;
  values.emplace_back(end);
  const db::Recordset first = db.Query(
      "SELECT DATETIME FROM PROD WHERE " + unreported.sql +
          " AND DATETIME<? AND NOT EXISTS (SELECT 1 FROM TOVAR WHERE TOVAR.COD=PROD.COD AND N6 IS NOT NULL)"
          " ORDER BY DATETIME LIMIT 1",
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
  // At the usual level a long deletion also locks the end of each table, where the desks add their receipts.
  db.Execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
  db::Transaction transaction(db);
  if (keepsRegister) {
    // A back office that would unpost a report meanwhile waits until the lines it holds are gone, and then
    // sees that they are. The desks' bookings never take this lock.
    HoldRegister(db);
    if (const std::optional<QDateTime> first = FirstUnreportedGoods(db, end)) return ReportDayOf(db, *first);
  }
  if (purge.soldLines) db.Execute("DELETE FROM PROD WHERE DATETIME < ?", {end});
  db.Execute("DELETE FROM KASSA WHERE DAT < ?", {end});
  if (purge.exciseStamps && stampsRecorded) db.Execute("DELETE FROM AKZMARK WHERE DAT < ?", {end});
  if (purge.annulmentLog) TrimAnnulmentLog(db);
  transaction.Commit();
  return std::nullopt;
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
