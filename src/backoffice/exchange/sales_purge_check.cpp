/*
 * Looks for the earliest sold line that lies in an unreported period and before the end of the
 * given day, and turns its time into a business day.
 */
#include "backoffice/exchange/sales_purge_check.h"

#include "backoffice/stock/unreported_sales.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"

namespace backoffice {

std::optional<QDate> FirstUnreportedDay(db::Connection& db, QDate lastDay) {
  if (!common::HasRegisterTables(db)) return std::nullopt;
  const MomentCondition unreported = WithinPeriods(UnreportedPeriods(db));
  db::Values values = unreported.values;
  // Placeholders are filled in order, so this bound comes after the values of unreported.sql. It
  // is exclusive.
  values.emplace_back(CalendarDay(lastDay).to);
  const db::Recordset first = db.Query(
      "SELECT DATETIME FROM PROD WHERE " + unreported.sql + " AND DATETIME<? ORDER BY DATETIME LIMIT 1",
      values);
  if (first.Empty()) return std::nullopt;
  // The result is the date on which the shift began, which for a sale after midnight can be the
  // day before.
  return RunningShift(first[0][0].DateTime(), common::ShopSettings(db).ShiftHour()).from.date();
}

}  // namespace backoffice
