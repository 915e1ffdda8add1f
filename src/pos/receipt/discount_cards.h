// Discount and bonus cards scanned into the open receipt.
#pragma once

#include <functional>

#include "pos/receipt/till.h"

namespace pos {

/// The card's discount: a percent on every line below 100, the best percent of its kind for each line's
/// goods category from 100 on, or none on a bonus card (0), which is then offered its voucher. It lasts
/// until the receipt next changes.
void ApplyDiscountCard(Till& till, const QString& barcode);

/// Gives every line of each code the percent that `percentOf` names for the line, in one transaction, and
/// puts `discount` on the receipt.
void PutDiscount(Till& till, const Discount& discount,
                 const std::function<int(const ReceiptLine&)>& percentOf);

}  // namespace pos
