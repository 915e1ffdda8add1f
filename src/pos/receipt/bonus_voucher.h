// Bonus vouchers: a sum that a bonus card may have written off one receipt on the day the voucher is for.
// The table VAUCHER is filled from outside; a shop without it is offered nothing.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// Offers today's open voucher of the bonus card on the receipt. What the cashier writes off, at most the
/// voucher and its percent of the receipt, goes on the lines as discounts.
void OfferBonusVoucher(Till& till);

/// Marks the receipt's voucher used. Meant for the transaction that books the receipt.
void CloseBonusVoucher(db::Connection& db, int vaucherId, Money total, Money discount, int terminal,
                       int number);

}  // namespace pos
