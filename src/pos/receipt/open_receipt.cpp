#include "pos/receipt/open_receipt.h"

#include <algorithm>

#include "common/shop_settings.h"
#include "platform/values/dates.h"

namespace pos {
namespace {

/// The automatic discount's percent when it is on and the receipt reaches its threshold.
std::optional<int> AutomaticPercent(Desk& desk, const Receipt& receipt) {
  if (receipt.lines.empty()) return std::nullopt;
  namespace setting = common::setting;
  const common::ShopSettings shop(desk.db);
  const std::optional<Decimal> percent = shop.Number(setting::kAutoDiscountPercent);
  const std::optional<Decimal> from = shop.Number(setting::kAutoDiscountFrom);
  if (shop.Integer(setting::kAutoDiscountOn) != 1 || !from || !percent || *percent < 0 || *percent > 100) {
    return std::nullopt;
  }
  const Money sum = TotalsOf(receipt.lines, false, desk.settings.taxes).ChekSum;
  if (!sum.IsPositive() || sum.Exact() < *from) return std::nullopt;
  return percent->ToInt(Rounding::HalfEven);
}

void SettleDiscount(Desk& desk, ReceiptTable& table, Receipt& receipt) {
  const std::optional<int> automatic = desk.RevisMode ? std::nullopt : AutomaticPercent(desk, receipt);
  if (automatic && (receipt.OptMode || receipt.KlientSel != 0)) {
    // A wholesale receipt gets no automatic discount, and one that reaches the threshold keeps what it has.
    if (receipt.discount) {
      if (receipt.discount->card) receipt.discount->card->sumShown = false;
      return;
    }
    // Without a discount its lines carry no percent, not even one brought back from the reserve: the
    // fiscal printer would take it for a discount that the receipt does not charge.
  } else {
    receipt.discount = automatic ? std::optional(Discount{*automatic}) : std::nullopt;
  }
  const int percent = receipt.discount ? receipt.discount->SkidProz : 0;
  bool changed = false;
  for (ReceiptLine& line : receipt.lines) changed |= std::exchange(line.discountPercent, percent) != percent;
  if (changed) table.SetDiscount(percent);
}

/// Reading a long receipt is most of the work of a change, so the lines are taken from what the desk last saw
/// unless the table has changed since.
void Change(Till& till, const ReceiptChange& change, bool exact) {
  Desk& desk = till.desk;
  ReceiptTable table = desk.OpenReceiptTable();
  Receipt receipt = desk.receipt;

  db::Transaction transaction(desk.db);
  const QString digest = table.Digest(true);
  const bool unchanged = !desk.receiptSeen.digest.isEmpty() && digest == desk.receiptSeen.digest;
  // The back office may have removed some.
  receipt.lines = unchanged ? desk.receiptSeen.lines : table.ReadForUpdate();
  change(table, receipt);
  if (!exact) receipt.lines = table.Read();
  SettleDiscount(desk, table, receipt);
  ReceiptSnapshot seen{table.Digest(false), receipt.lines};
  transaction.Commit();

  desk.receiptSeen = std::move(seen);
  desk.receipt = std::move(receipt);
  till.view.ShowReceipt();
}

}  // namespace

void ChangeReceipt(Till& till, const ReceiptChange& change) { Change(till, change, false); }

void ChangeReceiptExactly(Till& till, const ReceiptChange& change) { Change(till, change, true); }

void RecalcReceiptTotals(Till& till) {
  ChangeReceipt(till, [](ReceiptTable&, Receipt&) {});
}

void EnterLine(Till& till, ReceiptLine line, Merge merge) {
  const Desk& desk = till.desk;
  if (desk.RevisMode) line.note = FormatTime(desk.machine.clock.Now().time());
  ChangeReceiptExactly(till, [&](ReceiptTable& table, Receipt& receipt) {
    const auto same = std::ranges::find(receipt.lines, line.code, &ReceiptLine::code);
    if (desk.RevisMode || receipt.PriseTyped || same == receipt.lines.end()) {
      table.Insert(line);
      receipt.lines.push_back(ReceiptTable::AsStored(line));
      return;
    }
    same->quantity += line.quantity;
    same->cost = merge == Merge::Accumulate && same->price == line.price
                     ? same->cost + line.cost
                     : RoundToKopeck(same->quantity * same->price);
    table.UpdateFirst(*same);
  });
  till.view.LineEntered(line.code);
}

Quantity SumQtyInReceipt(const Lines& lines, int code) {
  Quantity sum;
  for (const ReceiptLine& line : lines) {
    if (line.code == code) sum += line.quantity;
  }
  return sum;
}

void OptOff(Till& till) {
  till.desk.receipt.OptMode = false;
  till.view.ShowReceipt();
  till.view.FocusGoods();
}

bool RequireLines(const Desk& desk) {
  if (desk.receipt.lines.empty()) desk.Warn("Чек не набран!");
  return !desk.receipt.lines.empty();
}

}  // namespace pos
