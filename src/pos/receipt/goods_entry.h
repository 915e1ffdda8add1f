// The ways in which goods get into the open receipt. A refusal is told to the cashier and changes no line.
#pragma once

#include <optional>

#include "pos/receipt/till.h"

namespace pos {

/// One unit of the scanned goods, after asking for a pack price, a number of parts or a stamp where needed.
void AddItemByBarcode(Till& till, const QString& barcode);
/// From a tile, a keypad or a double click. `quantity` counts portions for goods that have them. True if
/// entered.
bool AddItemByCode(Till& till, int code, const Decimal& quantity);
/// From the entry boxes, whose texts the window has read as numbers. True if entered.
bool AddEnteredItem(Till& till, const Article& goods, const Decimal& quantity, const Decimal& price);

/// The bounds of one entry. A count sheet also takes 0 and negative quantities.
bool IsTooLittle(const Desk& desk, const Decimal& quantity);
bool IsTooMuch(const Decimal& quantity);

// The steps that the ways of entry share.

/// False, after telling the cashier and the customer, when a price in the receipt's mode is missing.
bool RequirePrice(Till& till, const Goods& goods);
/// False, after telling the cashier, for goods that can be entered only with their stamp.
bool RequireNoStamp(const Desk& desk, const Article& goods);
bool NeedsPackPrice(const Desk& desk, const Article& goods);
/// The price on a pack of cigarettes with the shop's surcharge. Nothing when cancelled or refused.
std::optional<Decimal> AskPackPrice(Desk& desk, const Article& goods, Money proposal);
/// Tells the cashier and the customer that the catalog has no such code.
void ReportUnknownCode(Till& till, forms::Icon icon = forms::Icon::Exclamation);

}  // namespace pos
