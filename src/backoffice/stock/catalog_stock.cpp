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
  // Reading is about half of the work, in these steps.
  constexpr std::int64_t kReadingSteps = 3;
  const auto read = [&](std::int64_t step) { progress(step, 2 * kReadingSteps); };

  read(0);
  db::Transaction transaction(db);
  const bool hasRegister = common::HasRegisterTables(db);
  const ByCode<Quantity> balances = Balances(db);
  read(1);
  const ByCode<Quantity> sold = SoldIn(db, BusinessDay(today, common::ShopSettings(db).ShiftHour()));
  read(2);

  // Only goods that change are written, in code order, so that the cash desks hardly ever wait for this.
  std::vector<db::Values> changes;
  for (const db::Row row : db.Query("SELECT COD,KOL,OST FROM TOVAR ORDER BY COD")) {
    const int code = row[0].Int();
    if (Holds(row[1], sold[code]) && (!hasRegister || Holds(row[2], balances[code]))) continue;
    AddOnce(changes, {code, sold[code].Thousandths(), balances[code].Thousandths()});
  }
  read(kReadingSteps);
  db::UpdateRows(db, "TOVAR", hasRegister ? "COD,KOL,OST" : "COD,KOL", changes,
                 [&](std::int64_t done, std::int64_t total) { progress(total + done, 2 * total); });
  transaction.Commit();
}

void CopyBalancesToCatalog(db::Connection& db, std::span<const int> codes) {
  db::Transaction transaction(db);
  const ByCode<Quantity> balances = Balances(db, codes);
  std::vector<db::Values> rows;
  for (const int code : codes) rows.push_back({code, balances[code].Thousandths()});
  db::UpdateRows(db, "TOVAR", "COD,OST", rows);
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
