/*
 * Turns the text of a settings box into a checked value, or throws a Refusal that carries the
 * box's name and a message for the user.
 */
#include "pos/admin/field_checks.h"

#include <algorithm>

#include "platform/values/code_pages.h"
#include "platform/values/number_text.h"

namespace pos {

int WholeIn(const QString& text, int lowest, int highest, const QString& box) {
  // Grouped numbers and zero decimals pass, so "1 000" and "5,00" are whole; "12,5" is not.
  const std::optional<int> number = ParseInteger(text.trimmed());
  if (!number) throw Refusal(box, "Введите целое число!");
  if (*number < lowest || *number > highest)
    throw Refusal(box, QString("Допустимы значения от %1 до %2!").arg(lowest).arg(highest));
  return *number;
}

Money AmountIn(const QString& text, const QString& box) {
  const std::optional<Decimal> number = ParseNumber(text.trimmed());
  if (!number) throw Refusal(box, "Введите числовое значение!");
  const Money amount = RoundToKopeck(*number);
  // An amount changed by rounding had more than two decimals: 12,345 is refused. The comparison is
  // by value, so 12,3 and 12,300 both pass.
  if (amount.IsNegative() || Decimal(amount) != *number)
    throw Refusal(box, "Введите сумму не меньше нуля, не больше двух знаков после запятой!");
  // Uses the text of OutOfRange but throws a Refusal, so the box is still named.
  if (amount > Money::FromUnits(1'000'000'000)) throw Refusal(box, OutOfRange().Text());
  return amount;
}

QString TextUpTo(const QString& text, int length, const QString& box) {
  if (text.size() > length) throw Refusal(box, QString("Не больше %1 символов!").arg(length));
  if (std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; }))
    throw Refusal(box, "Недопустимые символы в тексте!");
  // The tables hold Windows-1251 bytes, which have no room for other letters.
  if (!FitsCp1251(text)) throw Refusal(box, UnstorableText().Text());
  return text;
}

}  // namespace pos
