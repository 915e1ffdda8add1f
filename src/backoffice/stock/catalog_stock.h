// The catalog's stock columns, from which the cash desks show what is left: OST, the register's balance, less
// KOL, the quantity sold in the shift.
#pragma once

#include <QDate>

#include <optional>
#include <span>

#include "platform/db/connection.h"
#include "platform/values/dates.h"
#include "platform/values/progress.h"

namespace backoffice {

/// Gives all goods their balance, and the quantity sold in the shift that starts `today`. Without a register
/// the balances stay as they are. The caller announces the change of the catalog.
void RefreshTovOst(db::Connection& db, QDate today, const Progress& progress = IgnoreProgress);

/// Gives these goods their balances; `codes` ascend. `rows`, when given, says which of an item's catalog rows
/// take it.
void CopyBalancesToCatalog(db::Connection& db, std::span<const int> codes, const QString& rows = {});
/// Sets the sold counters of stock goods to their sales in `shift`, and all others to 0.
void ResetSoldCounters(db::Connection& db, const std::optional<Period>& shift);

}  // namespace backoffice
