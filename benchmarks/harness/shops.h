// The generated shops that the rows run on. Both are made alike:
//
// clang-format off
// goods     codes from 1, each with a price, stock and GoodsBarcode(code); none asks a question when it
//           is sold. Every digit key and every tile holds one.
// staff     kWaiters managers, codes from 1, password kPassword; the same codes and names are in KLIENT.
// cards     numbers from 1 with CardBarcode(number); odd ones give 5 %, even ones the same through a
//           card kind.
// sales     receipts of four lines on kTerminals, with the columns that restaurant orders fill. Today and
//           yesterday have `recentLines` each, of the first `recentGoods` goods; earlier days share the rest,
//           of all goods. The business day starts at midnight. Today's shifts are open, and that of
//           kLongShiftTerminal reaches back `longShiftReceipts`.
// register  in use; posted documents of 100 lines, numbered from 1 in date order over the 100 days
//           before today. Goods 1 to 10 are in every one.
// clang-format on
#pragma once

#include <QString>

#include <memory>

#include "support/shop.h"

namespace bench {

/// Each desk's reserve receipt takes the next number.
inline constexpr int kTerminals[] = {1, 3, 5, 7};
inline constexpr int kLongShiftTerminal = 7;
inline constexpr int kWaiters = 30;
inline constexpr const char* kPassword = "1";

inline QString GoodsBarcode(int code) { return QString("482%1").arg(code, 10, 10, QChar('0')); }
inline QString CardBarcode(int number) { return QString("20%1").arg(number, 11, 10, QChar('0')); }

struct ShopSize {
  int goods;
  int cards;
  int days;  ///< of sales, today included
  int soldLines;
  int recentLines;
  /// Today's and yesterday's sales are of the goods with the codes up to this. It is the same in both shops,
  /// so that a shift's documents are alike and a row that compares them measures what the shop's size adds.
  int recentGoods;
  int longShiftReceipts;  ///< 0 for a shift like the others
  int documents;
};

/// A shop of its own for a row that would spoil a shared one. The large size takes most of a minute.
std::unique_ptr<support::Shop> Generate(const ShopSize& size);
/// Fills an empty database with the tables and rows of a generated shop.
void Generate(support::Shop& shop, const ShopSize& size);

/// The shared shops, each generated when it is first asked for. A row may sell and post a little in them, but
/// leaves no open receipt and no changed setting behind.
class Shops {
 public:
  /// A kept shop is a database named for its size that stays on the server: a later run that keeps shops
  /// takes it as it is instead of generating it again.
  Shops(bool tinySize, bool keep);

  support::Shop& Small();
  support::Shop& Large();
  /// Waits until the server has written out what the shops' generation or the last row changed, so that no
  /// row pays in its figures for the writes of another.
  void Settle();

  /// The shops have a few hundred goods and receipts, and 20 documents.
  const bool tiny;
  const ShopSize smallSize;
  const ShopSize largeSize;

 private:
  support::Shop& GenerateOnce(std::unique_ptr<support::Shop>& shop, const ShopSize& size);

  const bool keep_;
  std::unique_ptr<support::Shop> small_;
  std::unique_ptr<support::Shop> large_;
};

}  // namespace bench
