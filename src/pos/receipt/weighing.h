// Taking the quantity of goods from the trade scales. What went wrong is told to the cashier here.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// What the box that waits for the weight shows meanwhile.
inline constexpr const char* kWeighingPlaceholder = "запрос...";

struct Weighing {
  enum class Outcome { Weighed, Zero, NoAnswer, UnknownCode };

  Outcome outcome = Outcome::NoAnswer;
  Quantity weight;  ///< more than 0 when Weighed
};

/// For the sale window's quantity box; `unitPrice` is that of its price box.
Weighing ReadWeightToEntry(Till& till, Money unitPrice);
/// For the quantity keypad. Scales that need a price get the catalog's.
Weighing ReadWeightToDialog(Till& till, int code);

}  // namespace pos
