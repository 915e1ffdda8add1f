// The wholesale price mode of the open receipt. Its other half, OptOff, is in open_receipt.h.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// Goods now enter at their wholesale prices. The client, if any, stays.
void OptOn(Till& till);

/// The price switch: retail to wholesale and back, only while the receipt is empty. True when the receipt
/// is now at wholesale prices without a client, for whom the cashier is then asked.
bool SwitchPriceMode(Till& till);

}  // namespace pos
