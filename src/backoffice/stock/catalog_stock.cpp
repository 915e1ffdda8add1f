#include "backoffice/stock/catalog_stock.h"

#include <vector>

#include "backoffice/stock/balances.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"

namespace backoffice {
namespace {

ByCode<Quantity> SoldIn(db::Connection& db, const Period& shift) {
  ByCode<Quantity> sold;
  for (const db::Row row :
       db.Query("SELECT COD,SUM(KOL) FROM PROD WHERE DATETIME>=? AND DATETIME<? GROUP BY COD",
                {shift.from, shift.to})) {
    sold.Set(row[0].Int(), row[1].Thousandths<Quantity>());
  }
  return sold;
}

bool Holds(db::Field field, Quantity quantity) {
  return !field.IsNull() && field.Thousandths<Quantity>() == quantity;
}

/// An item has a row for each of its barcodes, and one change serves them all.
void AddOnce(std::vector<db::Values>& changes, db::Values change) {
  if (changes.empty() || changes.back()[0].Integer() != change[0].Integer())
    changes.push_back(std::move(change));
}

}  // namespace

void RefreshTovOst(db::Connection& db, QDate today, const Progress& progress) {
  // The catalog is written in parts of codes, in code order, so that the progress bar moves and the cash
  // desks hardly ever wait for this. Only rows that change are written.
  constexpr std::int64_t kParts = 10;
  db::Transaction transaction(db);
  const bool hasRegister = common::HasRegisterTables(db);
  const Period shift = BusinessDay(today, common::ShopSettings(db).ShiftHour());
  const db::Recordset codes = db.Query("SELECT MIN(COD),MAX(COD) FROM TOVAR");
  if (codes[0][0].IsNull()) return transaction.Commit();

  // An item's balance is the one on its latest posted row: the row that none follows.
  const QString stock =
      " LEFT JOIN (SELECT LATEST_GOODS,OSTKOL AS BALANCE FROM (SELECT COD AS LATEST_GOODS,ID AS LATEST_ID,"
      "LEAD(ID) OVER (PARTITION BY COD ORDER BY DATEDOC,ID) AS LATER FROM REGISTR WHERE RUN=1 AND COD BETWEEN ? AND ?)"
      " CHAIN JOIN REGISTR ON ID=LATEST_ID WHERE LATER IS NULL) STOCK ON LATEST_GOODS=TOVAR.COD";
  const QString sales =
      " LEFT JOIN (SELECT COD AS SOLD_GOODS,SUM(KOL) AS SOLD FROM PROD WHERE DATETIME>=? AND DATETIME<?"
      " AND COD BETWEEN ? AND ? GROUP BY COD) SALES ON SOLD_GOODS=TOVAR.COD";
  const QString sql =
      hasRegister
          ? "UPDATE TOVAR" + stock + sales +
                " SET TOVAR.KOL=IFNULL(SOLD,0),TOVAR.OST=IFNULL(BALANCE,0) WHERE TOVAR.COD BETWEEN ? AND ?"
                " AND NOT (TOVAR.KOL<=>IFNULL(SOLD,0) AND TOVAR.OST<=>IFNULL(BALANCE,0))"
          : "UPDATE TOVAR" + sales +
                " SET TOVAR.KOL=IFNULL(SOLD,0) WHERE TOVAR.COD BETWEEN ? AND ? AND NOT TOVAR.KOL<=>IFNULL(SOLD,0)";
  const std::int64_t first = codes[0][0].Int64();
  const std::int64_t last = codes[0][1].Int64();
  const std::int64_t step = (last - first) / kParts + 1;
  progress(0, kParts);
  for (std::int64_t part = 0; part < kParts; ++part) {
    const db::Value from = first + part * step;
    const db::Value to = std::min(last, first + part * step + step - 1);
    db::Values values = {shift.from, shift.to, from, to, from, to};
    if (hasRegister) values.insert(values.begin(), {from, to});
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
  transaction.Commit();
}

void ResetSoldCounters(db::Connection& db, const std::optional<Period>& shift) {
  db::Transaction transaction(db);
  const ByCode<Quantity> sold = shift ? SoldIn(db, *shift) : ByCode<Quantity>();
  std::vector<db::Values> changes;
  for (const db::Row row : db.Query("SELECT COD,KOL,N6 FROM TOVAR ORDER BY COD")) {
    const int code = row[0].Int();
    const Quantity counter = row[2].IsNull() ? sold[code] : Quantity();
    if (!Holds(row[1], counter)) AddOnce(changes, {code, counter.Thousandths()});
  }
  db::UpdateRows(db, "TOVAR", "COD,KOL", changes);
  transaction.Commit();
}

}  // namespace backoffice
