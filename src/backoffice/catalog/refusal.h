// How a rule turns down one of the texts that a user typed, and the checks that several rules share.
#pragma once

#include <QString>

#include <limits>
#include <optional>

#include "platform/values/number_text.h"

namespace backoffice {

/// The title of the boxes that the card kinds and the panel editor complain in.
inline constexpr const char* kEditorTitle = "BRALVIK";
inline constexpr const char* kNotWholeNumber = "Введите целое число!";

/// `Texts` is a struct with one QString for each box of a dialog.
template <class Texts>
struct Refusal : Error {
  Refusal(QString Texts::*refused, const QString& reason, std::optional<QString> proposed = {})
      : Error(reason), field(refused), proposal(std::move(proposed)) {}

  QString Texts::*field;
  std::optional<QString> proposal;  ///< what the box should hold instead
};

template <class Texts>
Decimal NumberIn(const Texts& texts, QString Texts::*field) {
  if (const std::optional<Decimal> number = ParseNumber(texts.*field)) return *number;
  throw Refusal(field, "Введите числовое значение!");
}

/// `number`, which came from `field`, must be whole and within the limits.
template <class Texts>
int WholeWithin(const Decimal& number, QString Texts::*field, int least = std::numeric_limits<int>::min(),
                int most = std::numeric_limits<int>::max()) {
  if (!number.IsWhole()) throw Refusal(field, kNotWholeNumber);
  if (number < least || number > most) throw Refusal(field, OutOfRange().Text());
  return number.ToInt(Rounding::HalfEven);
}

}  // namespace backoffice
