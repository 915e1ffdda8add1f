/*
 * Keeps the catalog twice: a map by code that owns the items, and a vector of pointers to them in
 * the present order. Load fills both, while Reread and Sweep fetch some rows and leave Apply to
 * bring the two into line. PlaceOf finds rows by binary search, so a change to any value that
 * Before looks at must take the row out and insert it again.
 */
#include "pos/core/goods_list.h"

#include <algorithm>
#include <compare>

#include "platform/db/sql.h"
#include "platform/values/code_pages.h"

namespace pos {
namespace {

constexpr int kSliceRows = 1000;

// ToItems needs the rows of one item side by side, and Sweep needs a slice to end with its highest
// code.
QString Select(const QString& condition) {
  return "SELECT COD,NAME,OST,KOL,PRISE,BARCODE,ID FROM TOVAR " + condition + " ORDER BY COD,COD1";
}

db::Recordset ReadSlice(db::Connection& db, int afterCode) {
  return db.Query(Select("WHERE COD>?") + " LIMIT " + QString::number(kSliceRows), {afterCode});
}

}  // namespace

GoodsList::Items GoodsList::ToItems(const db::Recordset& rows) {
  Items items;
  for (const db::Row row : rows) {
    const int code = row[0].Int();
    if (!items.empty() && items.rbegin()->first == code) continue;  // a further barcode
    const QString name = row[1].Text();
    try {
      items.emplace_hint(
          items.end(), code,
          Item{code, name, row[2].Thousandths<Quantity>() - row[3].Thousandths<Quantity>(),
               row[4].Hundredths<Money>(), row[5].Text(), row[6].Thousandths<Money>(), SortKey(name)});
    } catch (const OutOfRange&) {
      // Goods whose numbers no amount can hold cannot be sold, and scanning them says so. They must not keep
      // the rest of the catalog off the screen.
    }
  }
  return items;
}

void GoodsList::Load(db::Connection& db) {
  items_ = ToItems(db.Query(Select("")));
  // The assignment above destroyed the items that the old pointers led to, so they go before
  // anything looks at a row.
  rows_.clear();
  for (const auto& [code, item] : items_) rows_.push_back(&item);
  Sort(order_);
}

bool GoodsList::Reread(db::Connection& db, const std::vector<int>& codes) {
  if (codes.empty()) return false;
  return Apply(ToItems(db.Query(Select("WHERE COD IN " + db::Placeholders(codes.size())),
                                {codes.begin(), codes.end()})),
               codes);
}

bool GoodsList::Sweep(db::Connection& db) {
  // Both slices are read before either is applied, so that a failure leaves the list as it was.
  const db::Recordset next = ReadSlice(db, sweptUpTo_);
  const int highest = items_.empty() ? kBelowAllCodes : items_.rbegin()->first;
  const db::Recordset newest = ReadSlice(db, highest);

  // A full slice says nothing about codes beyond its last one: 1000 rows ending at code 5000 leave
  // 5001 open. A shorter one has reached the end of the table, so every higher code is expected
  // and the next sweep starts from the bottom.
  const std::optional<int> last =
      next.Count() == kSliceRows ? next[kSliceRows - 1][0].OptionalInt() : std::nullopt;
  const auto end = last ? items_.upper_bound(*last) : items_.end();
  std::vector<int> expected;
  for (auto item = items_.upper_bound(sweptUpTo_); item != end; ++item) expected.push_back(item->first);
  sweptUpTo_ = last.value_or(kBelowAllCodes);

  Items fresh = ToItems(next);
  fresh.merge(ToItems(newest));
  return Apply(std::move(fresh), expected);
}

// Expected codes that `fresh` lacks are removed. No code may be expected twice: the first pass
// takes its fresh item away, and the second would then remove the row.
bool GoodsList::Apply(Items fresh, const std::vector<int>& expected) {
  bool moved = false;
  for (const int code : expected) {
    const auto old = items_.find(code);
    if (old == items_.end()) continue;
    const auto now = fresh.find(code);
    // Neither before the other means the same place, so the item is overwritten where it is and
    // its pointer stays good. In name order a new price goes this way.
    if (now != fresh.end() && !Before(&old->second, &now->second) && !Before(&now->second, &old->second)) {
      old->second = std::move(fresh.extract(now).mapped());
    } else {
      // The search compares by the old item's values, so the row goes first and the item after it.
      rows_.erase(PlaceOf(old->second));
      items_.erase(old);
      moved = true;
    }
  }
  // What is left is new, or belongs somewhere else now.
  for (auto& [code, item] : fresh) {
    // Map nodes do not move, so this address holds while other items come and go.
    const Item& stored = items_[code] = std::move(item);
    rows_.insert(PlaceOf(stored), &stored);
    moved = true;
  }
  return moved;
}

void GoodsList::Sort(Order order) {
  order_ = order;
  std::ranges::sort(rows_, [this](const Item* a, const Item* b) { return Before(a, b); });
}

bool GoodsList::Before(const Item* a, const Item* b) const {
  const auto first = [&]() -> std::strong_ordering {
    switch (order_) {
      case Order::Code: return a->code <=> b->code;
      case Order::Price: return a->retail <=> b->retail;
      case Order::Barcode: return a->barcode.compare(b->barcode) <=> 0;
      case Order::Stock: return a->stock <=> b->stock;
      case Order::Wholesale: return a->wholesale <=> b->wholesale;
      case Order::Name: break;
    }
    return std::strong_ordering::equal;
  }();
  // The code settles what is left, so no two items tie.
  if (std::is_neq(first)) return std::is_lt(first);
  const int byName = a->nameKey.compare(b->nameKey);
  return byName != 0 ? byName < 0 : a->code < b->code;
}

GoodsList::Rows::const_iterator GoodsList::PlaceOf(const Item& item) const {
  return std::ranges::lower_bound(rows_, &item,
                                  [this](const Item* a, const Item* b) { return Before(a, b); });
}

std::optional<int> GoodsList::RowAt(Rows::const_iterator place) const {
  return place == rows_.end() ? std::nullopt : std::optional(static_cast<int>(place - rows_.begin()));
}

std::optional<int> GoodsList::RowOf(int code) const {
  const auto item = items_.find(code);
  return item == items_.end() ? std::nullopt : RowAt(PlaceOf(item->second));
}

std::optional<int> GoodsList::FirstNameStartingWith(const QString& text) const {
  const QByteArray key = SortKey(text);
  const auto matches = [&](const Item* item) { return item->nameKey.startsWith(key); };
  if (order_ != Order::Name) return RowAt(std::ranges::find_if(rows_, matches));
  // In name order the matches stand together, from the first key not below the one sought. Among
  // the keys AB, AC and B, a search for AD stops at B, which fails the prefix test.
  const auto place =
      std::ranges::partition_point(rows_, [&](const Item* item) { return item->nameKey < key; });
  return place != rows_.end() && matches(*place) ? RowAt(place) : std::nullopt;
}

std::optional<int> GoodsList::FirstNameContaining(const QString& text) const {
  const QByteArray key = SortKey(text);
  return RowAt(std::ranges::find_if(rows_, [&](const Item* item) { return item->nameKey.contains(key); }));
}

}  // namespace pos
