#include "backoffice/stock/catalog_stock.h"

#include <vector>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/unreported_sales.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

/// Joins to TOVAR, as SOLD, each item's sales that meet `condition` and `goods`, a condition on COD that
/// starts with " AND".
QString JoinSales(const MomentCondition& condition, const QString& goods) {
  return " LEFT JOIN (SELECT COD AS SOLD_GOODS,SUM(KOL) AS SOLD FROM PROD WHERE " + condition.sql + goods +
         " GROUP BY COD) SALES ON SOLD_GOODS=TOVAR.COD";
}

}  // namespace

void RefreshTovOst(db::Connection& db, const QDateTime& now, const Progress& progress) {
  // The catalog is written in parts of codes, in code order, so that the progress bar moves and the cash
  // desks hardly ever wait for this. Only rows that change are written. The counters are summed inside the
  // statement that writes them, so that a sale booked meanwhile is counted once: in the sum, or added after.
  constexpr std::int64_t kParts = 10;
  db::Transaction transaction(db);
  const bool hasRegister = common::HasRegisterTables(db);
  const Period shift = RunningShift(now, common::ShopSettings(db).ShiftHour());
  const db::Recordset codes = db.Query("SELECT MIN(COD),MAX(COD) FROM TOVAR");
  if (codes[0][0].IsNull()) return transaction.Commit();

  // An item's balance is the one on its latest posted row: the row that none follows.
  const QString stock =
      " LEFT JOIN (SELECT LATEST_GOODS,OSTKOL AS BALANCE FROM (SELECT COD AS LATEST_GOODS,ID AS LATEST_ID,"
      "LEAD(ID) OVER (PARTITION BY COD ORDER BY DATEDOC,ID) AS LATER FROM REGISTR WHERE RUN=1 AND COD BETWEEN ? AND ?)"
      " CHAIN JOIN REGISTR ON ID=LATEST_ID WHERE LATER IS NULL) STOCK ON LATEST_GOODS=TOVAR.COD";
  // Stock goods count what the register does not hold yet; a service, whose sales never come off its
  // balance, what it sold in the running shift.
  const MomentCondition inShift = WithinPeriods(std::span(&shift, 1));
  const MomentCondition unreported = hasRegister ? WithinPeriods(UnreportedPeriods(db)) : inShift;
  const QString sales = " LEFT JOIN (SELECT COD AS SOLD_GOODS,SUM(IF(" + unreported.sql +
                        ",KOL,0)) AS UNREPORTED,SUM(IF(" + inShift.sql +
                        ",KOL,0)) AS IN_SHIFT FROM PROD WHERE (" + unreported.sql + " OR " + inShift.sql +
                        ") AND COD BETWEEN ? AND ? GROUP BY COD) SALES ON SOLD_GOODS=TOVAR.COD";
  const QString sold = "IF(TOVAR.N6 IS NULL,IFNULL(UNREPORTED,0),IFNULL(IN_SHIFT,0))";
  const QString sql = hasRegister ? "UPDATE TOVAR" + stock + sales + " SET TOVAR.KOL=" + sold +
                                        ",TOVAR.OST=IFNULL(BALANCE,0) WHERE TOVAR.COD BETWEEN ? AND ?"
                                        " AND NOT (TOVAR.KOL<=>" +
                                        sold + " AND TOVAR.OST<=>IFNULL(BALANCE,0))"
                                  : "UPDATE TOVAR" + sales + " SET TOVAR.KOL=" + sold +
                                        " WHERE TOVAR.COD BETWEEN ? AND ? AND NOT TOVAR.KOL<=>" + sold;
  const std::int64_t first = codes[0][0].Int64();
  const std::int64_t last = codes[0][1].Int64();
  const std::int64_t step = (last - first) / kParts + 1;
  progress(0, kParts);
  for (std::int64_t part = 0; part < kParts; ++part) {
    const db::Value from = first + part * step;
    const db::Value to = std::min(last, first + part * step + step - 1);
    db::Values values;
    if (hasRegister) values.insert(values.end(), {from, to});
    for (const MomentCondition* condition : {&unreported, &inShift, &unreported, &inShift})
      values.insert(values.end(), condition->values.begin(), condition->values.end());
    values.insert(values.end(), {from, to, from, to});
    db.Execute(sql, values);
    progress(part + 1, kParts);
  }
  transaction.Commit();
}

void CopyBalancesToCatalog(db::Connection& db, std::span<const int> codes, const QString& rows) {
  db::Transaction transaction(db);
  const ByCode<Quantity> balances = Balances(db, codes);
  std::vector<db::Values> changes;
  for (const int code : codes) changes.push_back({code, balances[code].Thousandths()});
  db::UpdateRows(db, "TOVAR", "COD,OST", changes, rows);

  // A service's counter stays as it is.
  const MomentCondition unreported = WithinPeriods(UnreportedPeriods(db));
  db::InBatches(codes, [&](std::span<const int> batch) {
    const QString among = db::Placeholders(batch.size());
    db::Values values = unreported.values;
    for (int pass = 0; pass < 2; ++pass) values.insert(values.end(), batch.begin(), batch.end());
    db.Execute("UPDATE TOVAR" + JoinSales(unreported, " AND COD IN " + among) +
                   " SET TOVAR.KOL=IFNULL(SOLD,0) WHERE TOVAR.COD IN " + among +
                   " AND TOVAR.N6 IS NULL AND NOT TOVAR.KOL<=>IFNULL(SOLD,0)",
               values);
  });
  transaction.Commit();
}

void ClearServiceCounters(db::Connection& db) {
  db.Execute("UPDATE TOVAR SET KOL=0 WHERE N6 IS NOT NULL AND NOT KOL<=>0");
}

}  // namespace backoffice
