// Counting the cash in the drawer by its notes and coins.
#pragma once

#include <array>

#include "platform/values/amounts.h"

namespace pos {

/// Kopecks, largest first.
inline constexpr std::array<int, 15> kDenominations = {100000, 50000, 20000, 10000, 5000, 2000, 1000, 500,
                                                       200,    100,   50,    25,    10,   5,    1};

/// What the pieces of each denomination add up to.
Money CashTotal(const std::array<int, kDenominations.size()>& counts);
Money PiecesWorth(int denomination, int count);

}  // namespace pos
