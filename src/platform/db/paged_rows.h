// The rows of a journal, which may be millions.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/db/recordset.h"

namespace db {

/// Which rows there are, and their order, is fixed when it is made. Their cells are read a page at a time,
/// when they are first looked at.
class PagedRows {
 public:
  /// Reads the rows with those keys, in any order, each with its key as the last column.
  using PageReader = std::function<Recordset(const Values& keys)>;

  /// Rows that are already read.
  explicit PagedRows(Recordset rows = {});
  /// The rows named by the first column of `keys`. Reads the last page, where a journal opens.
  PagedRows(const Recordset& keys, PageReader read);

  int Count() const { return count_; }
  /// Valid until the next call. Nothing for a row that has been deleted meanwhile. A page that could not be
  /// read is not tried again: its rows keep throwing.
  std::optional<Row> At(int row);
  /// Of a column that At has returned a row of.
  Recordset::Kind KindOf(int column) const { return columns_.at(static_cast<size_t>(column)).kind; }

 private:
  struct RowPage {
    Recordset rows;
    std::map<std::int64_t, Row> byKey;
    std::exception_ptr failure;
  };

  const RowPage& PageOf(int row);
  RowPage ReadPage(int number);

  int count_ = 0;
  std::vector<Recordset::Column> columns_;
  Recordset whole_;
  std::vector<std::int64_t> keys_;
  PageReader read_;
  std::map<int, RowPage> pages_;
};

}  // namespace db
