// A plain copy of a receipt that was booked earlier today.
#pragma once

#include <QStringList>

#include "pos/completion/shift_rows.h"
#include "pos/core/desk.h"

namespace pos {

/// A sold line as the copy prints it.
struct CopiedLine {
  QString name;
  Quantity quantity;
  Money price;
};

/// Prints the copy on the terminal's plain printer; without one it does nothing. The items are the day's sold
/// lines of that terminal and number, the totals those of the receipt's cash row.
void CopyChekNF(Desk& desk, const ReceiptOfDay& receipt);

QStringList CopyLines(const Desk& desk, const ReceiptOfDay& receipt, const std::vector<CopiedLine>& items,
                      PrintMode medium);

}  // namespace pos
