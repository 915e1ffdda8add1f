// Inventory: a sheet of counted quantities, whose differences from the book balances go into the register.
#pragma once

#include <span>

#include "backoffice/stock/document.h"
#include "platform/values/dates.h"

namespace backoffice {

struct CatalogItem;

/// A goods item stands on the sheet once, however it came there: picked, filled or imported. A line keeps the
/// book balance and the prices that its item had when it was added: what the register holds, less the sales
/// that no posted daily report holds yet, which the goods counted have left the shelf for already. Lines()
/// shows balance, count, difference, purchase price, retail price and the difference at both prices.
class Inventory : public Document {
 public:
  struct Sums {
    Money DiffSum;   ///< the differences at purchase prices
    Money DiffSumR;  ///< and at retail prices
    Money FactSum;   ///< the counted goods at purchase prices
    Money FactSumR;  ///< and at retail prices
  };

  explicit Inventory(db::Connection& db, const JournalEntry& entry = {});

  /// Adds the goods that have a book balance and are not on the sheet yet, counted as if they agreed with it.
  /// `location` is 0 for the bar and 1 to 3 for a kitchen with its workshops; without it all goods are taken.
  void Fill(std::optional<int> location);
  /// The price is the purchase price. Throws when the item is on the sheet already.
  void Add(const PickedGoods& goods);
  /// Adds the records' quantities to the counts, and returns how many records were of known goods.
  int Import(std::span<const CountedGoods> records);
  void SetCount(LineId line, Quantity counted);
  void ClearCounts();
  void Clear();

  std::vector<CountedGoods> Counts() const;
  Sums GetSums() const;

 private:
  Money JournalSum() const override { return GetSums().DiffSumR; }
  std::vector<Movement> Movements() const override;
  QString FirstNote(const JournalEntry& entry, const QDateTime& now) const override;

  /// The lines of Fill, with the sales in `periods` as the unreported ones.
  void InsertBookBalances(std::optional<int> location, std::span<const Period> periods);
  static db::Values NewLine(const CatalogItem& item, Quantity balance, Quantity counted, Money purchasePrice);
};

}  // namespace backoffice
