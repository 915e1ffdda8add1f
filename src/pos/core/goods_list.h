// The catalog as the sale window lists it: one row per item, sorted and searched in memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/db/connection.h"

namespace pos {

/// Reading a large catalog takes too long to do between two keys, so the list is read whole only once and is
/// then kept fresh piece by piece.
class GoodsList {
 public:
  enum class Order { Code, Name, Price, Barcode, Stock, Wholesale };

  struct Item {
    int code = 0;
    QString name;
    Quantity stock;
    Money retail;
    QString barcode;
    Money wholesale;
    QByteArray nameKey;

    bool operator==(const Item&) const = default;
  };

  void Load(db::Connection& db);
  /// Re-reads these items, which may be new or gone. True when the rows were added, removed or moved.
  bool Reread(db::Connection& db, const std::vector<int>& codes);
  /// Picks up items with new highest codes and re-reads the next slice of the catalog, which for a small
  /// catalog is all of it. The result is as for Reread.
  bool Sweep(db::Connection& db);
  void Sort(Order order);

  int Count() const { return static_cast<int>(rows_.size()); }
  const Item& operator[](int row) const { return *rows_.at(static_cast<size_t>(row)); }
  std::optional<int> RowOf(int code) const;
  /// These two ignore case and give the first row in the present order.
  std::optional<int> FirstNameStartingWith(const QString& text) const;
  std::optional<int> FirstNameContaining(const QString& text) const;

 private:
  using Items = std::map<int, Item>;
  using Rows = std::vector<const Item*>;

  static constexpr int kBelowAllCodes = std::numeric_limits<int>::min();

  static Items ToItems(const db::Recordset& rows);
  bool Before(const Item* a, const Item* b) const;
  Rows::const_iterator PlaceOf(const Item& item) const;
  std::optional<int> RowAt(Rows::const_iterator place) const;
  bool Apply(Items fresh, const std::vector<int>& expected);

  Items items_;
  Rows rows_;
  Order order_ = Order::Name;
  int sweptUpTo_ = kBelowAllCodes;
};

}  // namespace pos
