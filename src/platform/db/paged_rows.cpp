#include "platform/db/paged_rows.h"

#include <algorithm>

namespace db {
namespace {

constexpr int kPageSize = 200;
constexpr size_t kMostPagesKept = 100;

}  // namespace

PagedRows::PagedRows(Recordset rows)
    : count_(rows.Count()), columns_(rows.Columns()), whole_(std::move(rows)) {}

PagedRows::PagedRows(const Recordset& keys, PageReader read) : count_(keys.Count()), read_(std::move(read)) {
  keys_.reserve(static_cast<size_t>(count_));
  for (const Row key : keys) keys_.push_back(key[0].Int64());
  if (count_ > 0) PageOf(count_ - 1);
}

std::optional<Row> PagedRows::At(int row) {
  if (!read_) return whole_[row];
  const RowPage& page = PageOf(row);
  const auto found = page.byKey.find(keys_.at(static_cast<size_t>(row)));
  return found == page.byKey.end() ? std::nullopt : std::optional(found->second);
}

const PagedRows::RowPage& PagedRows::PageOf(int row) {
  // Counted from the end, so that the newest rows make a full page.
  const int number = (count_ - 1 - row) / kPageSize;
  if (!pages_.contains(number)) {
    if (pages_.size() == kMostPagesKept) pages_.clear();
    try {
      pages_[number] = ReadPage(number);
    } catch (const ::Error&) {
      pages_[number].failure = std::current_exception();
    }
  }
  const RowPage& page = pages_[number];
  if (page.failure) std::rethrow_exception(page.failure);
  return page;
}

PagedRows::RowPage PagedRows::ReadPage(int number) {
  const int end = count_ - number * kPageSize;
  RowPage page{read_(Values(keys_.begin() + std::max(0, end - kPageSize), keys_.begin() + end))};
  columns_ = page.rows.Columns();
  const int keyColumn = static_cast<int>(columns_.size()) - 1;
  for (const Row row : page.rows) page.byKey.emplace(row[keyColumn].Int64(), row);
  return page;
}

}  // namespace db
