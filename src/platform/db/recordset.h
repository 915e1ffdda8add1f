// The result of a query: a compact snapshot that stays as it was read.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "platform/values/amounts.h"

namespace db {

/// One cell, valid while its Recordset lives. NULL reads as 0, empty text or a null date; text that is not
/// a number, read as one, throws.
class Field {
 public:
  Field() = default;
  explicit Field(std::string_view bytes) : bytes_(bytes) {}

  bool IsNull() const { return bytes_.data() == nullptr; }
  QString Text() const;
  Decimal Number() const;
  /// These two round halves to even.
  std::int64_t Int64() const;
  int Int() const { return Narrow<int>(Int64()); }
  std::optional<int> OptionalInt() const { return IsNull() ? std::nullopt : std::optional(Int()); }
  QDateTime DateTime() const;
  /// The cell as it is, NULL included, to be written somewhere else.
  Value AsValue() const {
    return IsNull() ? Value() : Value::Cp1251Text(QByteArray(bytes_.data(), std::ssize(bytes_)));
  }

  /// An amount from a column of that scale: row[2].Thousandths<Quantity>().
  template <class A>
  A Thousandths() const {
    return A::FromThousandths(Int64());
  }
  template <class A>
  A Hundredths() const {
    return A::FromHundredths(Int64());
  }
  template <class A>
  A Units() const {
    return A::Round(Number(), 3, Rounding::HalfAway);
  }

 private:
  std::string_view bytes_;
};

/// One row, valid while its Recordset lives. Cells are taken by their position in the select list.
class Row {
 public:
  explicit Row(const char* packed) : packed_(packed) {}

  Field operator[](int column) const;

 private:
  const char* packed_;  // the number of cells, the end offset of each, then the cells' bytes
};

class Recordset {
 public:
  enum class Kind { Text, Number, Date, DateTime };
  struct Column {
    QString name;
    Kind kind = Kind::Text;
  };

  Recordset() = default;
  explicit Recordset(std::vector<Column> columns) : columns_(std::move(columns)) {}

  const std::vector<Column>& Columns() const { return columns_; }
  int Count() const { return static_cast<int>(rows_.size()); }
  bool Empty() const { return rows_.empty(); }
  Row operator[](int row) const { return rows_.at(static_cast<size_t>(row)); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  /// The first cell of the first row; NULL when there is no row.
  Field Scalar() const { return Empty() ? Field() : rows_.front()[0]; }

  /// Adds a row of Windows-1251 cells; one without data is NULL.
  void Append(std::span<const std::string_view> cells);

 private:
  char* Allocate(size_t size);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  // Rows are packed into blocks that never move, so millions of them cost little more than their text.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::span<char> spare_;
};

}  // namespace db
