/*
 * Turns a sold line into texts once and then lays them out for the print file, the raw printer or
 * the page printer.
 */
#include "pos/completion/item_lines.h"

#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace pos {

PrintedItem DescribeItem(const QString& name, Quantity quantity, Money price, int priceDecimals) {
  // The amount is computed from the rounded price: 3 at 1.255 with two decimals prints as 1.26 and
  // 3.78, not 3.765.
  const Money shown = Money::Round(price, priceDecimals, Rounding::HalfAway);
  return {name, FormatNumber(shown, priceDecimals),
          quantity == Quantity::FromUnits(1) ? QString() : FormatGeneral(quantity),
          FormatNumber(quantity * shown)};
}

QStringList ItemLines(const PrintedItem& item, int width, TextMedium medium) {
  const int left = width - 8;
  // Pads short text and cuts long text, so the price column stays in place. At width 30 the text
  // gets 22 characters and the price 8.
  const auto column = [left](const QString& text) { return PadRight(text, left).left(left); };
  if (medium == TextMedium::File) {
    if (item.quantity.isEmpty()) return {column(item.name) + PadLeft(item.price, 8)};
    return {item.name.left(width),
            PadRight(item.quantity + " x " + PadLeft(item.price, 8), left) + PadLeft(item.amount, 8)};
  }
  if (item.quantity.isEmpty()) return {column(item.name) + "  " + PadLeft(item.price, 6)};
  return {PadRight(item.name, left).left(width),
          column(item.quantity + " x " + item.price) + "= " + PadLeft(item.amount, 6)};
}

QString QuantityLine(const PrintedItem& item) {
  return item.quantity + " x " + item.price + "   = " + item.amount;
}

}  // namespace pos
