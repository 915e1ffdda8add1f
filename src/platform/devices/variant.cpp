/*
 * Turns a Variant's value into text or a number by one route: numbers are read back from the text
 * form, so a String that holds a number counts as well.
 */
#include "platform/devices/variant.h"

#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace devices {

Variant::Variant(const QString& text) : type_(Type::String), text_(WithoutControls(text)) {}

QString Variant::Text() const {
  if (IsEmpty() || type_ == Type::String || type_ == Type::Date) return text_;
  return QString::fromStdString(number_.ToChars());
}

Decimal Variant::Number() const {
  const std::optional<Decimal> number = ParseNumber(Text());
  if (!number) throw ComponentError::Nonsense();
  return *number;
}

int Variant::Int() const {
  try {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Number().ToInt(Rounding::HalfEven);
  } catch (const OutOfRange&) {
    throw ComponentError::Nonsense();
  }
}

Variant Ref(Variant value) {
  value.byReference_ = true;
  return value;
}

}  // namespace devices
