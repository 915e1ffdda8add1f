// The values bound to a statement's question marks.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "platform/values/decimal.h"

namespace db {

/// Money and Quantity do not convert by themselves, because their scale differs from column to column:
/// pass Thousandths(), Hundredths() or Exact().
class Value {
 public:
  enum class Type { Null, Integer, Number, Text };

  Value() = default;
  Value(std::nullopt_t) {}
  template <std::integral Whole>
  Value(Whole whole) : type_(Type::Integer), integer_(static_cast<std::int64_t>(whole)) {}
  Value(const Decimal& number);
  Value(const QString& text);
  Value(const char* text) : Value(QString(text)) {}
  Value(QDate date);
  Value(const QDateTime& moment);
  template <class T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

  /// Text that is already in Windows-1251, as the server sends it.
  static Value Cp1251Text(QByteArray bytes) {
    Value text;
    text.type_ = Type::Text;
    text.bytes_ = std::move(bytes);
    return text;
  }

  Type GetType() const { return type_; }
  const std::int64_t& Integer() const { return integer_; }
  /// A number or a text as the server gets it.
  const QByteArray& Bytes() const { return bytes_; }

 private:
  Type type_ = Type::Null;
  std::int64_t integer_ = 0;
  QByteArray bytes_;
};

using Values = std::vector<Value>;

}  // namespace db
