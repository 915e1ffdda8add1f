// How one sold line reads on the plain receipts: the sale, the return and the copy.
#pragma once

#include <QStringList>

#include "platform/values/amounts.h"

namespace pos {

/// The texts of one line, worked out once for every medium.
struct PrintedItem {
  QString name;
  QString price;     ///< rounded to the decimals it is printed with
  QString quantity;  ///< empty for exactly one unit, which is printed on one line
  QString amount;    ///< the quantity times the price as printed, so that the line adds up on paper
};

PrintedItem DescribeItem(const QString& name, Quantity quantity, Money price, int priceDecimals);

enum class TextMedium { File, Raw };

/// The sale's and the copy's lines in the print file, and the sale's on the raw printer.
QStringList ItemLines(const PrintedItem& item, int width, TextMedium medium);
/// The second line of an item on the page printer.
QString QuantityLine(const PrintedItem& item);

}  // namespace pos
