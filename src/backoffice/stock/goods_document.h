// GoodsDocument: the documents whose lines are goods at a price, all coming in or all going out.
#pragma once

#include "backoffice/stock/document.h"

namespace backoffice {

struct CatalogItem;

/// The lines are a working copy in table DOCUMENT; once saved, the register rows are all there is of them.
/// Lines() shows quantity, price and sum; a purchase invoice adds the retail price and the markup in percent,
/// a daily report the discount card.
class GoodsDocument : public Document {
 public:
  GoodsDocument(db::Connection& db, DocType type, const JournalEntry& entry = {});

  /// A code that the catalog lacks adds nothing.
  void Add(const PickedGoods& goods);
  void Change(LineId line, const PickedGoods& goods);
  /// Appends the records of known goods at their retail prices, and returns how many those were.
  int Import(std::span<const CountedGoods> records);

  Money DocSum() const;
  void UpdateDocument() override;

 protected:
  static constexpr const char* kLineColumns = "COD,NAME,KOL,PRISE,COST,REZ";

 private:
  Money JournalSum() const override { return DocSum(); }
  std::vector<Movement> Movements() const override;

  void GetTableDoc();
  db::Value RetailPrice(Money price) const;
  db::Values NewLine(const CatalogItem& item, Quantity quantity, Money price) const;
};

}  // namespace backoffice
