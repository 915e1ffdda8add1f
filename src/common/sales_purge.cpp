#include "common/sales_purge.h"

#include <QStringList>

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

}  // namespace

SalesExtent SoldLinesExtent(db::Connection& db) { return ExtentOf(db, "PROD", "DATETIME"); }

SalesExtent CashRowsExtent(db::Connection& db) { return ExtentOf(db, "KASSA", "DAT"); }

void DeleteOldSales(db::Connection& db, const SalesPurge& purge) {
  const QDateTime end = CalendarDay(purge.lastDay).to;
  const bool stampsRecorded = db::HasTable(db, "AKZMARK");
  // At the usual level a long deletion also locks the end of each table, where the desks add their receipts.
  db.Execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
  db::Transaction transaction(db);
  if (purge.soldLines) db.Execute("DELETE FROM PROD WHERE DATETIME < ?", {end});
  db.Execute("DELETE FROM KASSA WHERE DAT < ?", {end});
  if (purge.exciseStamps && stampsRecorded) db.Execute("DELETE FROM AKZMARK WHERE DAT < ?", {end});
  if (purge.annulmentLog) TrimAnnulmentLog(db);
  transaction.Commit();
}

}  // namespace common
