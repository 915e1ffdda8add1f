// Looking goods up in the catalog TOVAR. Every lookup asks the database, so a price is never stale.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "common/schema.h"
#include "platform/db/connection.h"

namespace pos {

using common::ExciseKind;

/// What a receipt line carries over from the catalog.
struct Article {
  int code = 0;
  QString name;
  int taxGroup = 0;  ///< one digit for each tax group
  int category = 0;  ///< for card discounts
  ExciseKind excise = ExciseKind::None;
  QString ukt;  ///< classification code

  bool operator==(const Article&) const = default;
};

/// From a row that starts with COD,NAME,NDS,REZ,N1,UKT. An unknown excise kind counts as none.
Article ToArticle(db::Row row);

struct Goods : Article {
  Money retail;
  Money wholesale;
  QString barcode;
  int parts = 0;    ///< of divisible goods
  int portion = 0;  ///< thousandths of the sale unit

  Money Price(bool atWholesale) const { return atWholesale ? wholesale : retail; }
};

/// The item's main row.
std::optional<Goods> FindGoods(db::Connection& db, int code);
/// By any of the item's barcodes. "0", which stands for no barcode, finds nothing.
std::optional<Goods> FindGoodsByBarcode(db::Connection& db, const QString& barcode);
/// The first item with `fragment` somewhere in one of its barcodes.
std::optional<int> FindCodeByBarcodePart(db::Connection& db, const QString& fragment);

struct NamedCode {
  QString name;
  int code = 0;
};
/// The items with `fragment` in their name, in either case, in name order.
std::vector<NamedCode> FindNamesContaining(db::Connection& db, const QString& fragment);

/// COD, NAME and the retail price of every item that has one, in name order.
db::Recordset ListPricedGoods(db::Connection& db);

/// The goods code on a digit key; 0 when there is none.
int HotKeyGoods(db::Connection& db, int digit);

/// `quantity` portions in sale units, or `quantity` itself for goods that are not sold by the portion.
Decimal PortionQty(const Decimal& quantity, int portion);

}  // namespace pos
