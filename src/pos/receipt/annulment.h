// Taking goods out of the open receipt. What goes is logged in SPION together with its removal, or neither
// happens.
#pragma once

#include <optional>

#include "pos/receipt/till.h"

namespace pos {

/// Removes every line of these goods if the user may, and logs each. Returns the first of them, on a count
/// sheet with the whole quantity removed.
std::optional<ReceiptLine> RemoveFromReceipt(Till& till, int code);
/// RemoveFromReceipt, after which the goods stand in the entry boxes.
void AnnulReceiptLine(Till& till, int code);
/// Empties the receipt and resets its modes if the user may.
void ClearReceipt(Till& till);

}  // namespace pos
