/*
 * Asks the trade scales for a weight and reports the result as an outcome. Both public functions
 * end in Weigh and differ in where the unit price comes from.
 */
#include "pos/receipt/weighing.h"

#include "pos/receipt/goods_entry.h"

namespace pos {
namespace {

using enum Weighing::Outcome;

Weighing Weigh(Till& till, std::optional<Money> unitPrice) {
  const Desk& desk = till.desk;
  const std::optional<Quantity> weight = till.scales.ReadWeight(unitPrice);
  if (!weight) {
    desk.Inform("Ошибка связи с весами...");
    return {NoAnswer};
  }
  // A negative weight is reported as Zero too.
  if (!weight->IsPositive()) {
    desk.prompts.Show({desk.Translate("Вес равен НУЛЮ?"), forms::Icon::Question});
    return {Zero};
  }
  return {Weighed, *weight};
}

}  // namespace

Weighing ReadWeightToEntry(Till& till, Money unitPrice) { return Weigh(till, unitPrice); }

Weighing ReadWeightToDialog(Till& till, int code) {
  if (!till.scales.NeedPrice()) return Weigh(till, std::nullopt);
  // The scales get the retail price even when the receipt is in wholesale mode.
  if (const std::optional<Goods> goods = FindGoods(till.desk.db, code)) return Weigh(till, goods->retail);
  ReportUnknownCode(till, forms::Icon::Critical);
  return {UnknownCode};
}

}  // namespace pos
