/*
 * Serves the rows of a list whose length is fixed at construction, from a recordset already read,
 * by a list of keys, or by place in an order. For the last two, At asks PageOf for the page of 200
 * rows around a row, and PageOf reads it through ReadPage or ReadRun on first use and keeps it in
 * pages_. Pages are numbered from the end, so page 0 holds the last rows and the short page is the
 * one with the first rows.
 */
#include "platform/db/paged_rows.h"

#include <algorithm>
#include <cstdlib>

namespace db {
namespace {

constexpr int kPageSize = 200;
constexpr size_t kMostPagesKept = 100;

}  // namespace

// Members are initialised in the order of their declaration, so the count and the columns are
// taken before whole_ moves the rows away.
PagedRows::PagedRows(Recordset rows)
    : count_(rows.Count()), columns_(rows.Columns()), whole_(std::move(rows)) {}

PagedRows::PagedRows(const Recordset& keys, PageReader read) : count_(keys.Count()), read_(std::move(read)) {
  keys_.reserve(static_cast<size_t>(count_));
  for (const Row key : keys) keys_.push_back(key[0].Int64());
  if (count_ > 0) PageOf(count_ - 1);
}

PagedRows::PagedRows(int count, RunReader read) : count_(count), readRun_(std::move(read)) {
  if (count_ > 0) PageOf(count_ - 1);
}

std::optional<Row> PagedRows::At(int row) {
  if (readRun_) {
    if (row < 0 || row >= count_) throw OutOfRange();
    const RowPage& page = PageOf(row);
    // With 450 rows, row 60 is on page (449-60)/200 = 1, which starts at row 50, so its place is
    // 10.
    const size_t place = static_cast<size_t>(row - FirstRowOf((count_ - 1 - row) / kPageSize));
    return place < page.inOrder.size() ? std::optional(page.inOrder[place]) : std::nullopt;
  }
  if (!read_) return whole_[row];
  const RowPage& page = PageOf(row);
  const auto found = page.byKey.find(keys_.at(static_cast<size_t>(row)));
  return found == page.byKey.end() ? std::nullopt : std::optional(found->second);
}

const PagedRows::RowPage& PagedRows::PageOf(int row) {
  // Counted from the end, so that the newest rows make a full page.
  const int number = (count_ - 1 - row) / kPageSize;
  if (!pages_.contains(number)) {
    // Dropping a page frees the memory that its rows point into, which is why a row from At is
    // good only until the next call.
    if (pages_.size() == kMostPagesKept) {
      // The neighbours stay, so that reading on in either direction still goes by key.
      std::erase_if(pages_, [number](const auto& page) { return std::abs(page.first - number) > 1; });
    }
    try {
      // The right side runs first, so a read that throws leaves no entry behind. Errors of other
      // types pass through, and the page is then read again next time.
      pages_[number] = readRun_ ? ReadRun(number) : ReadPage(number);
    } catch (const ::Error&) {
      pages_[number].failure = std::current_exception();
    }
  }
  const RowPage& page = pages_[number];
  if (page.failure) std::rethrow_exception(page.failure);
  return page;
}

PagedRows::RowPage PagedRows::ReadPage(int number) {
  // With 450 rows, page 2 ends before row 50 and would begin at -150, so it takes keys 0 to 49.
  const int end = count_ - number * kPageSize;
  RowPage page{read_(Values(keys_.begin() + std::max(0, end - kPageSize), keys_.begin() + end))};
  columns_ = page.rows.Columns();
  const int keyColumn = static_cast<int>(columns_.size()) - 1;
  // A Row points into a block owned by page.rows. Moving the page hands the blocks over without
  // moving them, so the pointers hold.
  for (const Row row : page.rows) page.byKey.emplace(row[keyColumn].Int64(), row);
  return page;
}

// Going backwards from a row with a value, the NULL rows still lie ahead, hence the added IS NULL.
// Going forwards from a NULL row, each row with a value lies ahead, as do NULL rows with a greater
// id.
QString PagedRows::Beside(const Run& run, const QString& order, const QString& id, Field besideOrder,
                          std::int64_t besideId, Values& values) {
  const QString earlier = run.backwards ? "<" : ">";
  if (besideOrder.IsNull()) {
    values.push_back(besideId);
    return run.backwards ? QString("(%1 IS NULL AND %2<?)").arg(order, id)
                         : QString("(%1 IS NOT NULL OR %2>?)").arg(order, id);
  }
  const Value key = besideOrder.AsValue();
  // One value for each question mark, in their order: the key for the comparison, the key again
  // for the tie, then the id.
  values.insert(values.end(), {key, key, besideId});
  return QString("(%1%3? OR %1=? AND %2%3?%4)")
      .arg(order, id, earlier, run.backwards ? " OR " + order + " IS NULL" : QString());
}

int PagedRows::FirstRowOf(int number) const { return std::max(0, count_ - (number + 1) * kPageSize); }

PagedRows::RowPage PagedRows::ReadRun(int number) {
  const int first = FirstRowOf(number);
  const int end = count_ - number * kPageSize;
  Run run{.limit = end - first};
  const auto usable = [this](int neighbour) {
    const auto page = pages_.find(neighbour);
    return page != pages_.end() && !page->second.failure && !page->second.inOrder.empty() ? &page->second
                                                                                          : nullptr;
  };
  // The newer neighbour has the lower number. Its oldest row borders this page, as does the newest
  // row of the older neighbour.
  if (const RowPage* newer = usable(number - 1)) {
    run.backwards = true;
    run.beside = newer->inOrder.front();
  } else if (const RowPage* older = usable(number + 1)) {
    run.beside = older->inOrder.back();
  } else {
    // Without a neighbour the rows are counted from the nearer end. With 1000 rows, page 1 covers
    // 600 to 799, so it is read backwards past 200 rows rather than forwards past 600.
    run.backwards = count_ - end <= first;
    run.offset = run.backwards ? count_ - end : first;
  }
  RowPage page{readRun_(run)};
  columns_ = page.rows.Columns();
  page.inOrder.assign(page.rows.begin(), page.rows.end());
  // At finds a row by its distance from the oldest one, so a run read newest first is turned
  // round.
  if (run.backwards) std::ranges::reverse(page.inOrder);
  return page;
}

}  // namespace db
