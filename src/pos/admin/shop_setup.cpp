/*
 * Translates between the shop's stored settings and the structures that the settings windows edit.
 * Reading is forgiving and puts defaults in place of missing values, while saving checks the
 * ranges and throws. Each group of related settings is written in one transaction, so a failure
 * does not leave half of them committed. The stock switch and the goods functions work on TOVAR as
 * well.
 */
#include "pos/admin/shop_setup.h"

#include "platform/values/number_text.h"
#include "pos/core/translation.h"

namespace pos {
namespace {

namespace setting = common::setting;
using common::WriteSetting;

// After a two-digit prefix, nine code digits end at the 11th and leave one digit for the weight;
// the default of five leaves five.
constexpr int kLongestWeighedCode =
    9;  // the weight takes the barcode's digits after the code, up to the 12th

// Splits the text by position: "105Tax 1" is group 1, 5 percent and the name "Tax 1". If either
// number is unreadable, or the percentage is negative, the whole text gives way to `otherwise`, so
// stored and default parts are not mixed.
TaxChoice ReadTax(const QString& text, TaxChoice otherwise) {
  const std::optional<int> group = ParseInteger(text.left(1));
  const std::optional<int> percent = ParseInteger(text.mid(1, 2));
  if (!group || !percent || *percent < 0) return otherwise;
  return {*group, *percent, text.mid(3, kTaxNameLength)};
}

// The reverse of ReadTax. The percentage is padded to two digits so that the name starts at the
// fourth character: 1, 5 and "Tax 1" become "105Tax 1".
QString TaxText(const TaxChoice& tax) {
  if (tax.group < 1 || tax.group > 9 || tax.percent < 0 || tax.percent > 99 ||
      tax.name.size() > kTaxNameLength)
    throw OutOfRange();
  return QString("%1%2%3").arg(tax.group).arg(tax.percent, 2, 10, QChar('0')).arg(tax.name);
}

bool IsPrefix(int prefix) { return prefix >= 10 && prefix <= 99; }

}  // namespace

ServerSetup ReadServerSetup(db::Connection& db) {
  const common::ShopSettings shop(db);
  ServerSetup setup;
  setup.taxesOn = shop.Integer(setting::kTaxesOn) == 1;
  // The defaults of ServerSetup serve as the fallback for each tax separately.
  setup.taxes = {ReadTax(shop.Text(setting::kTax1), setup.taxes[0]),
                 ReadTax(shop.Text(setting::kTax2), setup.taxes[1])};
  // Longer stored lines are cut, so that a line loaded here also passes the length check in
  // SaveServerSetup.
  for (size_t i = 0; i < setup.head.size(); ++i)
    setup.head[i] = shop.Text(setting::kReceiptHead[i]).left(kReceiptLineLength);
  setup.end = shop.Text(setting::kReceiptEnd).left(kReceiptLineLength);
  const QString split = shop.Text(setting::kReceiptSplit);
  // '2' means yes. "2111" splits the receipt but keeps excise goods off the plain one; a text that
  // is not four characters long turns both options off.
  setup.split = split.size() == 4 && split[0] == '2';
  setup.exciseOnPlain = split.size() == 4 && split[1] == '2';
  const int language = shop.Integer(setting::kLanguage).value_or(0);
  setup.language = language >= 0 && language <= kLastLanguage ? language : 0;
  // Fills in only for a missing value. A stored number is returned as it is, even out of range,
  // and is checked when the settings are saved.
  const auto number = [&](common::Setting field, int otherwise) {
    return shop.Integer(field).value_or(otherwise);
  };
  setup.cardPrefix = number(setting::kCardPrefix, setup.cardPrefix);
  setup.weighedPrefix = number(setting::kWeighedPrefix, setup.weighedPrefix);
  setup.weighedCodeDigits = number(setting::kWeighedCodeDigits, setup.weighedCodeDigits);
  setup.priceEdit = shop.Integer(setting::kPriceEditAllowed).value_or(0) != 0;
  setup.cigarettePercent = number(setting::kCigarettePercent, 0);
  return setup;
}

void SaveServerSetup(db::Connection& db, const ServerSetup& setup, int passwordCardPrefix) {
  if (!IsPrefix(setup.cardPrefix) || !IsPrefix(setup.weighedPrefix)) throw OutOfRange();
  // The three prefixes are compared pair by pair, because a barcode's kind could not be told from
  // a prefix that two kinds share.
  if (setup.cardPrefix == setup.weighedPrefix || setup.cardPrefix == passwordCardPrefix ||
      setup.weighedPrefix == passwordCardPrefix) {
    throw Error(
        QString("Префиксы дисконтных карт, весового товара и карточек-паролей (%1) должны быть разными!")
            .arg(passwordCardPrefix));
  }
  if (setup.weighedCodeDigits < 1 || setup.weighedCodeDigits > kLongestWeighedCode) throw OutOfRange();
  if (setup.language < 0 || setup.language > kLastLanguage) throw OutOfRange();
  if (setup.cigarettePercent < 0 || setup.cigarettePercent > 0xFF) throw OutOfRange();
  for (const QString& line : setup.head)
    if (line.size() > kReceiptLineLength) throw OutOfRange();
  if (setup.end.size() > kReceiptLineLength) throw OutOfRange();

  // The checks above run before the transaction opens. TaxText can still throw inside it, in which
  // case Commit is not reached.
  db::Transaction transaction(db);
  if (setup.taxesOn) {
    WriteSetting(db, setting::kTaxesOn, "1");
    WriteSetting(db, setting::kTax1, TaxText(setup.taxes[0]));
    WriteSetting(db, setting::kTax2, TaxText(setup.taxes[1]));
  } else {
    // Switching the taxes off also puts both back to the defaults of ServerSetup: 5 percent for
    // group 1 and 10 percent for group 2.
    WriteSetting(db, setting::kTaxesOn, "0");
    WriteSetting(db, setting::kTax1, "105Tax 1");
    WriteSetting(db, setting::kTax2, "210Tax 2");
  }
  for (size_t i = 0; i < setup.head.size(); ++i) WriteSetting(db, setting::kReceiptHead[i], setup.head[i]);
  WriteSetting(db, setting::kReceiptEnd, setup.end);
  // The closing "11" is constant and keeps the text at the four characters that ReadServerSetup
  // insists on.
  WriteSetting(db, setting::kReceiptSplit,
               QString(setup.split ? "2" : "1") + (setup.exciseOnPlain ? "2" : "1") + "11");
  WriteSetting(db, setting::kLanguage, setup.language);
  // There is no WHERE clause, so each person's own language is overwritten. Being in the same
  // transaction, it cannot part from the shop's setting.
  db.Execute("UPDATE PERSON SET REZ=?", {QString::number(setup.language)});
  WriteSetting(db, setting::kCardPrefix, setup.cardPrefix);
  WriteSetting(db, setting::kWeighedPrefix, setup.weighedPrefix);
  WriteSetting(db, setting::kWeighedCodeDigits, setup.weighedCodeDigits);
  WriteSetting(db, setting::kPriceEditAllowed, setup.priceEdit ? "1" : "0");
  WriteSetting(db, setting::kCigarettePercent, setup.cigarettePercent);
  transaction.Commit();
}

// The stored flag has the opposite sense: 1 hides the stock. A missing setting does not equal 1,
// so the stock is shown by default.
bool IsStockShown(db::Connection& db) { return common::ShopSettings(db).Integer(setting::kStockHidden) != 1; }

void SaveStockShown(db::Connection& db, bool shown) {
  db::Transaction transaction(db);
  WriteSetting(db, setting::kStockHidden, shown ? "0" : "1");
  // Runs before the commit, so the switch and the zeroing take effect together or not at all.
  ZeroSoldQuantities(db);
  transaction.Commit();
}

void ZeroSoldQuantities(db::Connection& db) { db.Execute("UPDATE TOVAR SET KOL=0"); }

bool DeleteGoodsByCode(db::Connection& db, int code) {
  return db.Execute("DELETE FROM TOVAR WHERE COD=?", {code}) > 0;
}

DiscountSetup ReadDiscountSetup(db::Connection& db) {
  // A missing value does not compare greater than 1, so only a stored number of 2 or more triggers
  // the repair. A stored 3, for instance, is replaced by 0, with 50 and 2 as the percentages.
  if (common::ShopSettings(db).Integer(setting::kBonusOn) > 1) {
    db::Transaction transaction(db);
    WriteSetting(db, setting::kBonusOn, "0");
    WriteSetting(db, setting::kBonusLimitPercent, "50");
    WriteSetting(db, setting::kBonusAccrualPercent, "2");
    transaction.Commit();
  }
  // Created after the repair, so that the values below are those just written.
  const common::ShopSettings shop(db);
  DiscountSetup setup;
  setup.autoOn = shop.Integer(setting::kAutoDiscountOn) == 1;
  setup.percent = shop.Integer(setting::kAutoDiscountPercent).value_or(0);
  setup.from = RoundToKopeck(shop.Number(setting::kAutoDiscountFrom).value_or(Decimal()));
  setup.bonusOn = shop.Integer(setting::kBonusOn) == 1;
  setup.bonusLimit = shop.Integer(setting::kBonusLimitPercent).value_or(setup.bonusLimit);
  setup.bonusAccrual = shop.Integer(setting::kBonusAccrualPercent).value_or(setup.bonusAccrual);
  return setup;
}

void SaveDiscountSetup(db::Connection& db, const DiscountSetup& setup) {
  // Both ends are allowed: 0 and 100 percent pass. The percentages are checked even when their
  // switch is off.
  for (const int percent : {setup.percent, setup.bonusLimit, setup.bonusAccrual})
    if (percent < 0 || percent > 100) throw OutOfRange();
  if (setup.from.IsNegative()) throw OutOfRange();
  db::Transaction transaction(db);
  WriteSetting(db, setting::kAutoDiscountOn, setup.autoOn ? "1" : "0");
  WriteSetting(db, setting::kAutoDiscountPercent, setup.percent);
  // Written with two decimals, the same precision to which ReadDiscountSetup rounds.
  WriteSetting(db, setting::kAutoDiscountFrom, FormatNum(setup.from, 2));
  WriteSetting(db, setting::kBonusOn, setup.bonusOn ? "1" : "0");
  WriteSetting(db, setting::kBonusLimitPercent, setup.bonusLimit);
  WriteSetting(db, setting::kBonusAccrualPercent, setup.bonusAccrual);
  transaction.Commit();
}

}  // namespace pos
