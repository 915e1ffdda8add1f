// The plain sale receipt, and which lines of a sale go to which printer.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// Prints a booked sale on the fiscal printer, the plain printer or both. A printer that fails is reported
/// and stops nothing.
void PrintChek(Till& till, const Sale& sale);

}  // namespace pos
