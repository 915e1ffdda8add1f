/*
 * Turns decimals into text with a comma and grouped thousands, and such text back into decimals.
 * Formatting starts from Decimal::ToChars, which does the rounding; parsing checks the form first
 * and then hands the machine form to Decimal::FromChars.
 */
#include "platform/values/number_text.h"

#include <QRegularExpression>

#include <limits>

QString FormatNum(const Decimal& value, int decimals) {
  return QString::fromStdString(value.ToChars(decimals));
}

QString FormatFixed(const Decimal& value, int decimals) {
  return FormatNum(value, decimals).replace('.', ',');
}

QString FormatGeneral(const Decimal& value) {
  return QString::fromStdString(value.ToChars()).replace('.', ',');
}

QString FormatNumber(const Decimal& value, int decimals) {
  QString text = FormatFixed(value, decimals);
  const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
  const qsizetype wholeEnd = decimals > 0 ? text.indexOf(',') : text.size();
  // Works from right to left so that the positions still to come stay valid; stopping at the first
  // digit keeps "-123" from becoming "- 123".
  for (qsizetype at = wholeEnd - 3; at > firstDigit; at -= 3) text.insert(at, ' ');
  return text;
}

std::optional<Decimal> ParseNumber(const QString& text) {
  // Blanks count only between groups of three digits, so that "1 2" is a slip rather than twelve.
  static const QRegularExpression form(R"(\A[-+]?([0-9]*|[0-9]{1,3}( [0-9]{3})+)([.,][0-9]*)?\z)");
  QString number = text.trimmed().replace(QChar::Nbsp, ' ');
  if (!form.match(number).hasMatch()) return std::nullopt;
  // The form also lets an empty text or a bare sign through; FromChars refuses those.
  return Decimal::FromChars(number.remove(' ').replace(',', '.').toStdString());
}

std::optional<int> ParseInteger(const QString& text) {
  using Limits = std::numeric_limits<int>;
  const std::optional<Decimal> number = ParseNumber(text);
  // "5,00" counts as whole. With the range checked here, ToInt can neither round nor throw.
  if (!number || !number->IsWhole() || *number < Limits::min() || *number > Limits::max())
    return std::nullopt;
  return number->ToInt(Rounding::HalfEven);
}
