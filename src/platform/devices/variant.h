// The typed values that pass between a program and a driver component.
#pragma once

#include <QDate>
#include <QString>

#include <concepts>
#include <cstdint>

#include "platform/values/decimal.h"

namespace devices {

/// A call of a driver component that failed.
class ComponentError : public Error {
 public:
  /// The failures that the program itself finds. Every other number is the component's own.
  enum Code { kAbsent = -1, kEnded = -2, kTimedOut = -3, kNonsense = -4 };

  ComponentError(int number, const QString& description) : Error(description), number_(number) {}
  static ComponentError Nonsense() { return {kNonsense, "Непонятный ответ драйвера"}; }

  int Number() const { return number_; }

 private:
  int number_;
};

class Variant {
 public:
  enum class Type { Empty, Boolean, Byte, Integer, Long, Single, Double, Currency, Date, String };

  Variant() = default;
  template <std::same_as<bool> Flag>
  Variant(Flag flag) : type_(Type::Boolean), number_(flag ? 1 : 0) {}
  /// An Integer, or a Long when it needs more than 16 bits.
  Variant(int whole) : Variant(std::in_range<std::int16_t>(whole) ? Type::Integer : Type::Long, whole) {}
  /// Control characters become blanks, so that no text can carry a command to a device.
  Variant(const QString& text);
  Variant(const char* text) : Variant(QString(text)) {}
  Variant(QDate date) : type_(Type::Date), text_(date.toString(Qt::ISODate)) {}
  Variant(Type type, const Decimal& number) : type_(type), number_(number) {}

  Type GetType() const { return type_; }
  bool IsEmpty() const { return type_ == Type::Empty; }
  bool ByReference() const { return byReference_; }

  /// A number in the machine form, a date as "2010-12-31"; empty for Empty.
  QString Text() const;
  /// These three read a text too, and throw ComponentError for anything that is not a number. Only IsTrue
  /// takes Empty, for false.
  Decimal Number() const;
  int Int() const;
  bool IsTrue() const { return !IsEmpty() && Number() != 0; }

 private:
  friend Variant Ref(Variant value);

  Type type_ = Type::Empty;
  bool byReference_ = false;
  Decimal number_;
  QString text_;
};

/// The value as an argument that the component may change.
Variant Ref(Variant value);

/// A wider type when the number needs one.
inline Variant Byte(int whole) {
  return std::in_range<std::uint8_t>(whole) ? Variant(Variant::Type::Byte, whole) : Variant(whole);
}
inline Variant Long(std::int64_t whole) { return {Variant::Type::Long, whole}; }
inline Variant Single(const Decimal& number) { return {Variant::Type::Single, number}; }
inline Variant Double(const Decimal& number) { return {Variant::Type::Double, number}; }
inline Variant Currency(const Decimal& number) { return {Variant::Type::Currency, number}; }

}  // namespace devices
