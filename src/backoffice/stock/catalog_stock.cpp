#include "backoffice/stock/catalog_stock.h"

#include <vector>

#include "backoffice/stock/balances.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"
#include "platform/values/dates.h"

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

}  // namespace

void RefreshTovOst(db::Connection& db, QDate today, const Progress& progress) {
  // Reading is about half of the work, in these steps.
  constexpr int kReadingSteps = 3;
  const auto read = [&](int step) { progress(step, 2 * kReadingSteps); };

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
    if (!changes.empty() && changes.back()[0].Integer() == code) continue;
    changes.push_back({code, sold[code].Thousandths(), balances[code].Thousandths()});
  }
  read(kReadingSteps);
  db::UpdateRows(db, "TOVAR", hasRegister ? "COD,KOL,OST" : "COD,KOL", changes,
                 [&](std::int64_t done, std::int64_t total) { progress(total + done, 2 * total); });
  transaction.Commit();
}

}  // namespace backoffice
