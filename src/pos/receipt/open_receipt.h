// The one way in which the open receipt changes, and the automatic discount that follows every change.
#pragma once

#include <functional>

#include "pos/receipt/till.h"

namespace pos {

/// Writes to the table. `receipt` holds the lines as they are now; its other members may be changed too.
using ReceiptChange = std::function<void(ReceiptTable& table, Receipt& receipt)>;

/// In one transaction makes the change and then starts the automatic discount or drops whatever discount
/// there was. Only once that is committed does Desk::receipt take the result, which is then shown.
void ChangeReceipt(Till& till, const ReceiptChange& change);
/// ChangeReceipt for a change that also gives `receipt` the lines exactly as the table holds them afterwards,
/// so that they need not be read again.
void ChangeReceiptExactly(Till& till, const ReceiptChange& change);
/// ChangeReceipt with no change of its own.
void RecalcReceiptTotals(Till& till);

/// How a merged line gets its cost.
enum class Merge {
  Recompute,   ///< the new quantity at the line's price
  Accumulate,  ///< the line's cost plus the entry's
};

/// Adds `line` to the first line of the same goods where the receipt allows merging, else as a line of its
/// own.
void EnterLine(Till& till, ReceiptLine line, Merge merge);

/// The quantity of these goods over all lines.
Quantity SumQtyInReceipt(const Lines& lines, int code);

/// Back to retail prices; the client stays.
void OptOff(Till& till);

/// False, after telling the cashier, when the receipt has no lines.
bool RequireLines(const Desk& desk);

}  // namespace pos
