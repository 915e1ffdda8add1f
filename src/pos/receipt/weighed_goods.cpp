/*
 * Turns a scale label's barcode into a receipt line. ReadWeighedLabel cuts out code and grams, the
 * goods are looked up and checked, and a bottle's weight is taken off where the settings ask for
 * it. The net weight is then priced and entered, and the bottle follows as a separate item.
 */
#include "pos/receipt/weighed_goods.h"

#include "platform/values/number_text.h"
#include "pos/receipt/goods_entry.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

// These characters are skipped without being compared with anything.
constexpr int kPrefixLength = 2;
constexpr int kWeightEnd = 12;  ///< the weight ends here whatever the length of the code
constexpr int kDisplayWidth = 20;
constexpr int kOnePiece = 1000;  ///< the portion of goods sold by the bottle

/// The bottle that a weight was poured into, and what it weighs.
struct Bottle {
  int code = 0;
  int grams = 0;
};

// `tara` holds the four bottle weights at 1 to 4 and their goods codes at 5 to 8. At 1100 g the
// second limit applies, giving code `tara[6]` and weight `tara[2]`. From 2250 g on there is no
// bottle.
std::optional<Bottle> BottleFor(const TareOptions& tara, int grams) {
  constexpr int kUpTo[] = {750, 1250, 1750, 2250};  // the 0.5, 1.0, 1.5 and 2.0 litre bottles
  for (size_t size = 0; size < std::size(kUpTo); ++size) {
    if (grams < kUpTo[size]) return Bottle{tara[5 + size], tara[1 + size]};
  }
  return std::nullopt;
}

// Signs and spaces are refused here, before ParseInteger sees the text.
std::optional<int> Digits(const QString& text) {
  for (const QChar c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return ParseInteger(text);
}

}  // namespace

std::optional<WeighedLabel> ReadWeighedLabel(const QString& barcode, int codeDigits) {
  const int weightDigits = kWeightEnd - kPrefixLength - codeDigits;
  // Both parts need at least one digit, so `codeDigits` may run from 1 to 9. With 5,
  // "230012301250" gives code 123 and 1250 g; characters after the twelfth are ignored.
  if (codeDigits < 1 || weightDigits < 1 || barcode.size() < kWeightEnd) return std::nullopt;
  const std::optional<int> code = Digits(barcode.mid(kPrefixLength, codeDigits));
  const std::optional<int> grams = Digits(barcode.mid(kPrefixLength + codeDigits, weightDigits));
  if (!code || !grams) return std::nullopt;
  return WeighedLabel{*code, *grams};
}

void AddWeighedItemByBarcode(Till& till, const QString& barcode) {
  Desk& desk = till.desk;
  till.view.BeginEntry();
  const std::optional<WeighedLabel> label = ReadWeighedLabel(barcode, desk.settings.VesFormat);
  if (!label) {
    desk.Alert("Некорректный штрихкод весового товара!");
    return till.view.FocusGoods();
  }
  const std::optional<Goods> goods = FindGoods(desk.db, label->code);
  if (!goods) {
    ReportUnknownCode(till);
    return till.view.FocusGoods();
  }
  if (!RequirePrice(till, *goods) || !RequireNoStamp(desk, *goods)) return;

  int grams = label->grams;
  std::optional<Bottle> bottle;
  if (desk.settings.Tara[0] == 1 && goods->portion == kOnePiece)
    bottle = BottleFor(desk.settings.Tara, grams);
  // The bottle is chosen by the gross weight, so its own weight comes off afterwards, and the
  // limits below are checked on the net.
  if (bottle) grams -= bottle->grams;
  const Decimal weight = Decimal::Scaled(grams, 3);
  if (IsTooLittle(desk, weight) || IsTooMuch(weight)) {
    desk.Alert("Введите числовое значение!");
    return till.view.FocusGoods();
  }

  const Money price = goods->Price(desk.receipt.OptMode);
  // 1.234 kg at 59.90 makes 73.9166, entered as 73.92.
  ReceiptLine line{*goods, Quantity::FromThousandths(grams), price, RoundToKopeck(weight * price.Exact())};
  EnterLine(till, line, Merge::Accumulate);
  till.fiscal.DisplayText(line.name.left(kDisplayWidth),
                          FormatNum(line.quantity, 3) + "  ЦЕНА " + FormatNum(line.price, 3), false);
  till.view.ShowGoods(line.code);
  till.view.FocusEntry();
  // A count sheet counts what was weighed, not the bottles.
  if (bottle && bottle->code != 0 && !desk.RevisMode) AddItemByCode(till, bottle->code, 1);
}

}  // namespace pos
