// The sales that the register does not hold yet. A business day's sold lines come off the register's balances
// when its daily report is posted; until then the catalog's sold counters take them off the stock that the
// cash desks show, and an inventory's book balance leaves them out. Which lines those are follows from the
// posted daily reports, the shift start hour and the register's start alone, in whatever order the shop
// closes its days.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "backoffice/stock/balances.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace backoffice {

/// A condition on the moments of sold lines, their DATETIME, with its values.
struct MomentCondition {
  QString sql;
  db::Values values;
};

/// The register's earliest posted moment. What was sold before it, before the register was begun or begun
/// again, left the shelf before the register counted what is there, so it is not the register's to take.
/// Nothing while no row is posted, or without a register.
std::optional<QDateTime> RegisterStart(db::Connection& db);

/// The stretches of time whose sold lines no posted daily report holds: around and between the stretches that
/// the posted reports hold, from the register's start on. Without a posted row, none.
std::vector<Period> UnreportedPeriods(db::Connection& db);
/// The sold lines that a daily report of `day` holds when it holds its own shift up to `cutOff`: from where
/// the posted report of the day before stopped, if that one was posted before its shift had ended, else from
/// the shift's start. So the next day's report takes what an earlier one left, as a later closing does.
Period HeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff);
/// "(DATETIME>=? AND DATETIME<? OR …)": the moments that lie in one of `periods`, which do not overlap.
MomentCondition WithinPeriods(std::span<const Period> periods);

/// The business day whose shift runs at `now`: before the start hour, the one that began the day before.
Period RunningShift(const QDateTime& now, int startHour);

/// The unreported sales of stock goods, of all or of `codes`; a service's sales never come off its balance.
ByCode<Quantity> UnreportedSales(db::Connection& db);
ByCode<Quantity> UnreportedSales(db::Connection& db, std::span<const int> codes);

/// What the shelves should hold: the register's balance, less the unreported sales of stock goods.
ByCode<Quantity> BookBalances(db::Connection& db);
ByCode<Quantity> BookBalances(db::Connection& db, std::span<const int> codes);

}  // namespace backoffice
