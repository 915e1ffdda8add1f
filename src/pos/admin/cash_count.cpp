/*
 * Values counted pieces in kopecks, matching counts to kDenominations by index and widening to 64
 * bits before multiplying.
 */
#include "pos/admin/cash_count.h"

namespace pos {

Money PiecesWorth(int denomination, int count) {
  return Money::FromHundredths(static_cast<std::int64_t>(denomination) * count);
}

Money CashTotal(const std::array<int, kDenominations.size()>& counts) {
  Money total;
  for (size_t i = 0; i < counts.size(); ++i) total += PiecesWorth(kDenominations[i], counts[i]);
  return total;
}

}  // namespace pos
