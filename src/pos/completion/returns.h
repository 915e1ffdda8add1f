// Taking back goods that were sold today: the open receipt booked with negative quantities, on the fiscal
// printer or with a plain return receipt.
#pragma once

#include <QStringList>

#include "pos/receipt/till.h"

namespace pos {

/// Books the open receipt as a return, whole or not at all, and empties it. The cashier chooses the fiscal
/// printer where there is one. Refused unless every item was sold today in at least the quantity returned.
/// The receipt must have lines.
void BackChek(Till& till);
/// What follows a booked return: the till is readied for the next receipt, and the return receipt printed
/// unless the fiscal printer took it before the booking.
void FinishReturn(Till& till, const Sale& booked, bool printedAlready);

/// What a plain return receipt is printed from.
struct ReturnPrintout {
  Lines lines;  ///< as they stood in the receipt, with positive quantities
  Money total;
  int cashier = 0;
  int number = 0;
  QDateTime time;
  std::array<Money, 2> taxes;  ///< negative
};
/// The return receipt for that medium; PrintMode::None stands for the print file.
QStringList ReturnLines(const Desk& desk, const ReturnPrintout& printout, PrintMode medium);

}  // namespace pos
