// One row of a pass over a query's integers, which reads many rows without keeping them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace db {

/// The cells of one row, valid only during the call that is given it. Cells are taken by their position in
/// the select list.
class IntegerRow {
 public:
  /// As the driver fills it: the value, and its length, which is negative for NULL.
  struct Cell {
    std::int64_t value;
    std::int64_t length;
  };

  explicit IntegerRow(const Cell* cells) : cells_(cells) {}

  bool IsNull(int column) const { return cells_[column].length < 0; }
  /// NULL reads as 0.
  std::int64_t operator[](int column) const { return IsNull(column) ? 0 : cells_[column].value; }
  std::optional<std::int64_t> Optional(int column) const {
    return IsNull(column) ? std::nullopt : std::optional(cells_[column].value);
  }

 private:
  const Cell* cells_;
};

using IntegerRowTaker = std::function<void(const IntegerRow& row)>;

}  // namespace db
