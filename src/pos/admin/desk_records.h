// The annulment log and the bonus-voucher requests, as the cash desk's windows show and write them.
#pragma once

#include "platform/db/connection.h"
#include "pos/core/desk.h"

namespace pos {

/// Lines removed from receipts before payment, in the order they were removed.
db::Recordset ReadAnnulmentLog(db::Connection& db);
void ClearAnnulmentLog(db::Connection& db);

/// Whether the bonus service's table is there; nothing of this system creates it.
bool HasVoucherTable(db::Connection& db);
/// Asks the bonus service for a voucher of `amount` for the card, with today's bonus percentages. Throws
/// unless the card is known.
void RequestVoucher(Desk& desk, const QString& card, Money amount);

}  // namespace pos
