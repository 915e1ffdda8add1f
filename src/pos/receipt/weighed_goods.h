// Goods weighed on a label-printing scale, whose barcode holds the goods code and the weight.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// The goods and the weight that a label's barcode names.
struct WeighedLabel {
  int code = 0;
  int grams = 0;
};

/// Reads "23" + `codeDigits` digits of code + the weight in grams up to the twelfth character; nothing for a
/// text that does not have them.
std::optional<WeighedLabel> ReadWeighedLabel(const QString& barcode, int codeDigits);

/// Enters the weighed goods at the catalog price. Goods in returnable bottles lose the bottle's weight, and
/// the bottle follows as goods of its own.
void AddWeighedItemByBarcode(Till& till, const QString& barcode);

}  // namespace pos
