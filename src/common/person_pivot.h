// The table of what each cashier or waiter sold on each business day.
#pragma once

#include "common/day_pivot.h"

namespace common {

/// Whose codes PROD.PERS is taken to hold.
enum class Staff { Waiters, Cashiers };

struct StaffQuery {
  ShiftPeriod period;
  QString periodLine;
  Staff staff = Staff::Waiters;
  Discounts discounts = Discounts::Deducted;
};

/// Rows of code and name.
db::Recordset StaffNames(db::Connection& db, Staff staff);

DayPivot SalesByPerson(db::Connection& db, const StaffQuery& query, const Wording& wording,
                       const Progress& progress);

}  // namespace common
