// What the server and discount settings windows store: the shop's own rows of CONST.
#pragma once

#include <QDate>

#include <array>

#include "common/shop_settings.h"
#include "pos/core/settings.h"

namespace pos {

inline constexpr int kTaxNameLength = 20;
inline constexpr int kReceiptLineLength = 50;

struct TaxChoice {
  int group = 1;  ///< the tax-group digit
  int percent = 0;
  QString name;
};

struct ServerSetup {
  bool taxesOn = false;
  std::array<TaxChoice, 2> taxes{{{1, 5, "Tax 1"}, {2, 10, "Tax 2"}}};
  std::array<QString, 4> head;
  QString end;
  bool split = false;          ///< excise goods on the fiscal receipt, the rest on a plain one
  bool exciseOnPlain = false;  ///< what the fiscal receipt does not take may go on the plain one
  int language = 0;
  int cardPrefix = 20;
  int weighedPrefix = 23;
  int weighedCodeDigits = 5;
  bool priceEdit = false;
  int cigarettePercent = 0;
};

ServerSetup ReadServerSetup(db::Connection& db);
/// All or nothing. The language goes to every staff member too. Throws when two kinds of barcode would share
/// a prefix; `passwordCardPrefix` is the built-in one.
void SaveServerSetup(db::Connection& db, const ServerSetup& setup, int passwordCardPrefix);

bool IsStockShown(db::Connection& db);
/// Either way the sold quantities start again from 0, so that the stock shown is the stock last counted.
void SaveStockShown(db::Connection& db, bool shown);
/// The goods' stock becomes what the back office last counted.
void ZeroSoldQuantities(db::Connection& db);
/// Every row of the code: the main one and its further barcodes. False when there was none.
bool DeleteGoodsByCode(db::Connection& db, int code);

struct DiscountSetup {
  bool autoOn = false;
  int percent = 0;
  Money from;  ///< the receipt sum from which it applies
  bool bonusOn = false;
  int bonusLimit = 50;   ///< percent of the receipt that bonuses may pay
  int bonusAccrual = 2;  ///< percent of the receipt that the card earns
};

/// A bonus switch that holds nonsense is reset, with its two percentages, before it is read.
DiscountSetup ReadDiscountSetup(db::Connection& db);
void SaveDiscountSetup(db::Connection& db, const DiscountSetup& setup);

}  // namespace pos
