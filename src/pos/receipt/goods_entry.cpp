/*
 * Builds a receipt line from a scan, a code or the entry boxes and hands it to EnterLine, which
 * writes it. Each way first runs its lookups, checks and questions and gives up at the first
 * refusal, so the table is untouched until the line is complete. A scan asks for a price, parts
 * and a stamp as needed; the other two ways turn away goods that need a stamp. A count sheet
 * (RevisMode) skips the price checks and these questions.
 */
#include "pos/receipt/goods_entry.h"

#include "platform/values/number_text.h"
#include "pos/core/excise_stamps.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

constexpr int kDisplayWidth = 20;

Quantity ToQuantity(const Decimal& exact) { return Quantity::Round(exact, 3, Rounding::HalfAway); }

bool NeedsStamp(const Desk& desk, const Article& goods) {
  return !desk.RevisMode && IsExciseStampRequired(desk.settings.AkzRule, goods);
}

void ReportNoPrice(Till& till, bool wholesale) {
  till.fiscal.DisplayText("НЕ УСТАНОВЛЕНА", wholesale ? "ОПТОВАЯ ЦЕНА!" : "РОЗНИЧНАЯ ЦЕНА!", true);
  till.desk.Alert(wholesale ? "НА выбранный товар НЕТ ОПТОВОЙ ЦЕНЫ!"
                            : "НА выбранный товар НЕТ РОЗНИЧНОЙ ЦЕНЫ!");
}

/// The unrounded price of one unit of goods from the catalog. Nothing when it cannot be sold.
std::optional<Decimal> UnitPrice(Till& till, const Goods& goods) {
  // The price on the pack replaces the catalog's, whose retail price is only the proposal.
  if (NeedsPackPrice(till.desk, goods)) return AskPackPrice(till.desk, goods, goods.retail);
  return goods.Price(till.desk.receipt.OptMode);
}

/// `sold` of the `parts` that one unit has.
struct Share {
  Decimal sold = 1;
  int parts = 1;
};

ReceiptLine MakeLine(const Desk& desk, const Goods& goods, const Decimal& unitPrice, const Share& share) {
  // The cost comes from the exact share, not from the rounded quantity: 1 part of 3 at 100.00 is
  // 0.333 units but costs 33.33, not 33.30. The number of parts must not be zero.
  return {goods, ToQuantity(share.sold.DividedBy(share.parts, 3, Rounding::HalfAway)),
          Money::Round(unitPrice, NeedsPackPrice(desk, goods) ? 2 : 3, Rounding::HalfAway),
          RoundToKopeck((share.sold * unitPrice).DividedBy(share.parts, 2, Rounding::HalfAway))};
}

void DisplayPrice(Till& till, const ReceiptLine& line) {
  till.fiscal.DisplayText(line.name.left(kDisplayWidth),
                          "ЦЕНА " + FormatNum(line.price, NeedsPackPrice(till.desk, line) ? 2 : 3), false);
}

// Cancelling sells the whole unit, as the question says. Nothing comes back only for an answer
// that cannot be used, and then the entry is dropped.
std::optional<Share> AskShare(const Desk& desk, const Goods& goods) {
  if (desk.RevisMode || goods.parts < 2) return Share();
  const QString answer =
      desk.prompts
          .Ask({.text = desk.Translate("Дробный Товар состоит из") + ' ' + QString::number(goods.parts) +
                        ' ' + desk.Translate("частей") + "\n\r\r" +
                        desk.Translate("ВВЕДИТЕ КОЛИЧЕСТВО ЧАСТЕЙ:") + "\n\r\r" + "'ESC', 'Cancel', '0' - " +
                        desk.Translate("в чек попадёт ЦЕЛАЯ ЕДЕНИЦА Дробного Товара"),
                .title =
                    desk.Translate("ДРОБНЫЙ ТОВАР") + ": " + goods.name + " = " + FormatNumber(goods.retail),
                .proposal = "0",
                .position = kQuestionPlace})
          .trimmed();
  if (answer.isEmpty() || answer == "0") return Share();
  // The answer counts whole parts, so "0,6" is one; what rounds to no part would make a line of nothing.
  const std::optional<Decimal> sold = ParseNumber(answer);
  // Half a part goes to the even number, so "0,5" is refused and "1,5" means 2. More parts than
  // one unit has are accepted: 15 of 10 is 1.5 units.
  const Decimal parts = sold ? sold->Rounded(0, Rounding::HalfEven) : Decimal();
  if (parts >= 1 && !IsTooMuch(parts)) return Share{parts, goods.parts};
  desk.Alert("Неверно введено количество! Отсканируйте товар снова...");
  return std::nullopt;
}

// The form is checked first, then whether the stamp is used already, for which the receipt's lines
// are read afresh from the table.
std::optional<QString> AskStamp(Desk& desk) {
  const QString title = desk.Translate("АКЦИЗНАЯ МАРКА");
  const QString stamp = desk.prompts.Ask({.text = desk.Translate("Отсканируйте штрихкод Акцизной марки!"),
                                          .title = title,
                                          .entry = forms::Question::Entry::LatinKeys,
                                          .position = kQuestionPlace});
  QString refusal;
  if (!IsWellFormedStamp(stamp)) {
    refusal = desk.Translate("Некорректный штрихкод акцизной марки!");
  } else if (!IsExciseStampUnused(desk.db, desk.OpenReceiptTable().Read(), stamp)) {
    refusal = title + ' ' + stamp + ' ' + desk.Translate("уже была добавлена в фискальный чек!");
  } else {
    return stamp;
  }
  desk.prompts.Alert(desk.Translate("ОТМЕНА!") + "\r\n" + refusal, title);
  return std::nullopt;
}

std::optional<ReceiptLine> ScannedLine(Till& till, const QString& barcode) {
  Desk& desk = till.desk;
  const std::optional<Goods> goods = FindGoodsByBarcode(desk.db, barcode);
  if (!goods) {
    till.fiscal.DisplayText("ТАКОГО ШТРИХКОДА", "В БАЗЕ ДАННЫХ НЕТ!", true);
    desk.Warn("ТАКОГО ШТРИХКОДА В БАЗЕ ДАННЫХ НЕТ!");
    return std::nullopt;
  }
  // Cigarettes too need a catalog price in the receipt's mode before the pack price is asked for.
  if (!RequirePrice(till, *goods)) return std::nullopt;
  const std::optional<Decimal> price = UnitPrice(till, *goods);
  if (!price) return std::nullopt;
  const std::optional<Share> share = AskShare(desk, *goods);
  if (!share) return std::nullopt;

  ReceiptLine line = MakeLine(desk, *goods, *price, *share);
  if (NeedsStamp(desk, *goods)) {
    const std::optional<QString> stamp = AskStamp(desk);
    if (!stamp) return std::nullopt;
    line.note = *stamp + '@' + barcode;
    // Makes EnterLine give the goods a line of their own; merged into an earlier one, the new
    // stamp would be lost with its note.
    desk.receipt.PriseTyped = true;
  }
  return line;
}

}  // namespace

void AddItemByBarcode(Till& till, const QString& barcode) {
  till.view.BeginEntry();
  const std::optional<ReceiptLine> line = ScannedLine(till, barcode);
  if (!line) return till.view.FocusGoods();
  // Adds up the costs already charged: three scans of 1 part in 3 at 100.00 come to 99.99, whereas
  // 0.999 units at the price would make 99.90.
  EnterLine(till, *line, Merge::Accumulate);
  DisplayPrice(till, *line);
  till.view.ShowGoods(line->code);
  till.view.FocusEntry();
}

bool AddItemByCode(Till& till, int code, const Decimal& quantity) {
  Desk& desk = till.desk;
  till.view.BeginEntry();
  // The bounds apply to the number as given, in portions where the goods have them, before
  // PortionQty converts it.
  if (IsTooLittle(desk, quantity) || IsTooMuch(quantity)) {
    desk.Alert("Введите числовое значение!");
    return false;
  }
  const std::optional<Goods> goods = FindGoods(desk.db, code);
  if (!goods) ReportUnknownCode(till, forms::Icon::Critical);
  // The tests stop at the first failure, so goods that were not found are never read.
  if (!goods || !RequirePrice(till, *goods) || !RequireNoStamp(desk, *goods)) return false;
  const std::optional<Decimal> price = UnitPrice(till, *goods);
  if (!price) return false;

  const ReceiptLine line = MakeLine(desk, *goods, *price, {PortionQty(quantity, goods->portion)});
  EnterLine(till, line, Merge::Recompute);
  DisplayPrice(till, line);
  return true;
}

bool AddEnteredItem(Till& till, const Article& goods, const Decimal& quantity, const Decimal& price) {
  const Desk& desk = till.desk;
  if (price <= 0 && !desk.RevisMode) {
    ReportNoPrice(till, false);
    return false;
  }
  if (!RequireNoStamp(desk, goods)) return false;

  ReceiptLine line{goods, ToQuantity(quantity),
                   Money::Round(price, desk.settings.PriceDecimals(), Rounding::HalfAway)};
  // Here the price is rounded first and the cost follows from it, unlike in MakeLine: 10 units at
  // 1.239 with two decimals cost 12.40, not 12.39.
  line.cost = RoundToKopeck(quantity * line.price.Exact());
  EnterLine(till, line, Merge::Recompute);
  till.fiscal.DisplayText(line.name.left(kDisplayWidth),
                          FormatNum(line.quantity, 3) + "  ЦЕНА " + FormatNum(line.price, 3), false);
  return true;
}

// The bound is 0.001, the least that a quantity of three decimals can hold.
bool IsTooLittle(const Desk& desk, const Decimal& quantity) {
  return !desk.RevisMode && quantity < Decimal::Scaled(1, 3);
}

bool IsTooMuch(const Decimal& quantity) {
  constexpr int kMostUnits = 9999;
  return quantity > kMostUnits;
}

bool RequirePrice(Till& till, const Goods& goods) {
  const bool wholesale = till.desk.receipt.OptMode;
  if (till.desk.RevisMode || goods.Price(wholesale).IsPositive()) return true;
  ReportNoPrice(till, wholesale);
  return false;
}

// A scan does not come through here, as ScannedLine asks for the stamp itself.
bool RequireNoStamp(const Desk& desk, const Article& goods) {
  if (!NeedsStamp(desk, goods)) return true;
  desk.prompts.Alert(desk.Translate("Для этого товара необходимо сканирование кода акцизной марки!") +
                     "\n\r" +
                     desk.Translate("Добавить товар в чек можно только через сканер штрих-кодов..."));
  return false;
}

// Also decides the decimals: MakeLine and DisplayPrice give such prices two, others three.
bool NeedsPackPrice(const Desk& desk, const Article& goods) {
  return goods.excise == ExciseKind::Cigarettes && !desk.RevisMode;
}

std::optional<Decimal> AskPackPrice(Desk& desk, const Article& goods, Money proposal) {
  // Stops EnterLine from merging, so packs with different printed prices stay on lines of their
  // own.
  desk.receipt.PriseTyped = true;
  const QString answer = desk.prompts.Ask({.text = desk.Translate("Введите цену, указанную на пачке сигарет"),
                                           .title = desk.Translate("СИГАРЕТЫ") + ": " + goods.name,
                                           .proposal = FormatNumber(proposal),
                                           .position = kQuestionPlace});
  if (answer.isEmpty()) return std::nullopt;
  const std::optional<Decimal> printed = ParseNumber(answer);
  // The rounding only tests that the price does not come to zero. The surcharge goes on the price
  // as typed, so 100 with a SigProz of 5 gives 105, and MakeLine rounds the result.
  if (printed && printed->Rounded(2, Rounding::HalfAway) > 0)
    return printed->Percent(100 + desk.settings.SigProz);
  desk.Alert("Неверно введена цена! Выберите товар снова...");
  return std::nullopt;
}

void ReportUnknownCode(Till& till, forms::Icon icon) {
  till.fiscal.DisplayText("ТАКОГО ТОВАРА", "В БАЗЕ ДАННЫХ НЕТ!", true);
  till.desk.prompts.Show({till.desk.Translate("ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!"), icon});
}

}  // namespace pos
