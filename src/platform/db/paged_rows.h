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

  /// A run of rows in the order: either the `limit` rows beside `beside`, a row read before, or those after
  /// the first `offset` rows. `backwards` counts from the last row and returns the newest first.
  struct Run {
    bool backwards = false;
    std::optional<Row> beside;
    int offset = 0;
    int limit = 0;
  };
  using RunReader = std::function<Recordset(const Run& run)>;

  /// Rows that are already read.
  explicit PagedRows(Recordset rows = {});
  /// The rows named by the first column of `keys`. Reads the last page, where a journal opens.
  PagedRows(const Recordset& keys, PageReader read);
  /// `count` rows that `read` finds by their place in the order, a page beside one already read found by
  /// the key of its neighbour, so that no list of keys is read. Reads the last page.
  PagedRows(int count, RunReader read);

  /// The condition for the rows of `run` that lie beside its row, in an order by `order` (NULL first), then
  /// by `id`; those columns of the row are `besideOrder` and `besideId`. Appends the values it binds.
  static QString Beside(const Run& run, const QString& order, const QString& id, Field besideOrder,
                        std::int64_t besideId, Values& values);

  int Count() const { return count_; }
  /// Those of the rows read so far.
  const std::vector<Recordset::Column>& Columns() const { return columns_; }
  /// Valid until the next call. Nothing for a row that has been deleted meanwhile. A page that could not be
  /// read is not tried again: its rows keep throwing.
  std::optional<Row> At(int row);
  /// Of a column that At has returned a row of.
  Recordset::Kind KindOf(int column) const { return columns_.at(static_cast<size_t>(column)).kind; }

 private:
  struct RowPage {
    Recordset rows;
    std::map<std::int64_t, Row> byKey;
    std::vector<Row> inOrder;  ///< of a page read by its place, oldest first
    std::exception_ptr failure;
  };

  const RowPage& PageOf(int row);
  RowPage ReadPage(int number);
  RowPage ReadRun(int number);
  /// The first row of a page, where the page has one.
  int FirstRowOf(int number) const;

  int count_ = 0;
  std::vector<Recordset::Column> columns_;
  Recordset whole_;
  std::vector<std::int64_t> keys_;
  PageReader read_;
  RunReader readRun_;
  std::map<int, RowPage> pages_;
};

}  // namespace db
