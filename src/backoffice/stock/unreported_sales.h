// The sales that the register does not hold yet. Until their daily report is posted, the catalog's sold
// counters take them off the stock that the cash desks show, and an inventory's book balance leaves them out.
#pragma once

#include <span>

#include "backoffice/stock/balances.h"
#include "common/register_periods.h"
#include "platform/db/connection.h"

namespace backoffice {

// The rule of which lines those are lives with both programs' purge of old sales.
using common::HeldSales;
using common::MomentCondition;
using common::RegisterStart;
using common::RunningShift;
using common::UnreportedPeriods;
using common::WithinPeriods;

/// "SELECT COD,SOLD …": the sales of each code in `periods`, services included, for a statement to join. Each
/// line is read once, in one pass through the table.
Expression SoldIn(db::Connection& db, std::span<const Period> periods);

/// The unreported sales of stock goods, of all or of `codes`; a service's sales never come off its balance.
ByCode<Quantity> UnreportedSales(db::Connection& db);
ByCode<Quantity> UnreportedSales(db::Connection& db, std::span<const int> codes);

/// What the shelves should hold: the register's balance, less the unreported sales of stock goods.
ByCode<Quantity> BookBalances(db::Connection& db);
ByCode<Quantity> BookBalances(db::Connection& db, std::span<const int> codes);

}  // namespace backoffice
