/*
 * Takes one code or everything out of the open receipt, once the user's role allows it. The role
 * is checked before ChangeReceipt opens its transaction; the deletion and the SPION rows are then
 * written inside its callback, so they commit or fail together. Afterwards ChangeReceipt reads the
 * lines back and settles the discount anew.
 */
#include "pos/receipt/annulment.h"

#include <algorithm>
#include <iterator>

#include "platform/values/dates.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

// Has to be called from within a ChangeReceipt callback to share its transaction. The time is
// taken once, so that all rows of one removal carry the same stamp.
void SpionChek(Desk& desk, const Lines& removed) {
  if (!desk.config.IsOn(ResourceConfig::AnnulmentLog)) return;
  const QString whenAndWho = FormatDateTimeWithZero(desk.machine.clock.Now()) + ": " + desk.userName;
  std::vector<db::Values> rows;
  for (const ReceiptLine& line : removed) {
    rows.push_back({line.code, line.name, line.quantity.Exact(), line.price.Exact(), whenAndWho, desk.TermNum,
                    desk.UserCode, 0});
  }
  desk.db.InsertRows("SPION", "COD,NAME,KOL,PRISE,DATETIME,TER,KAS,REZ", rows);
}

bool MayRemove(const Desk& desk, const char* refusal) {
  if (desk.UserRole < Role::Cashier) desk.Alert(refusal);
  return desk.UserRole >= Role::Cashier;
}

}  // namespace

std::optional<ReceiptLine> RemoveFromReceipt(Till& till, int code) {
  if (!MayRemove(till.desk, "У Вас нет доступа к аннуляции товара!")) return std::nullopt;
  std::optional<ReceiptLine> removed;
  ChangeReceipt(till, [&](ReceiptTable& table, const Receipt& receipt) {
    Lines lines;
    std::ranges::copy_if(receipt.lines, std::back_inserter(lines),
                         [code](const ReceiptLine& line) { return line.code == code; });
    if (lines.empty()) return;
    // In a sale the caller gets the first line as it stood: of two lines with 2 and 3 units it
    // sees 2, on a count sheet 5.
    removed = lines.front();
    // A count sheet's goods come back with all that was counted of them.
    if (till.desk.RevisMode) removed->quantity = SumQtyInReceipt(lines, code);
    table.Remove(code);
    // Each line as it was, so that the log shows all that left the receipt and at which prices.
    SpionChek(till.desk, lines);
  });
  return removed;
}

void AnnulReceiptLine(Till& till, int code) {
  const std::optional<ReceiptLine> removed = RemoveFromReceipt(till, code);
  removed ? till.view.ShowAnnulled(*removed) : till.view.FocusGoods();
}

void ClearReceipt(Till& till) {
  if (MayRemove(till.desk, "У Вас нет доступа к удалению чека!")) {
    ChangeReceipt(till, [&](ReceiptTable& table, Receipt& receipt) {
      // Logged first, because the reset below empties receipt.lines too.
      SpionChek(till.desk, receipt.lines);
      table.Clear();
      receipt = {};
    });
    till.fiscal.DisplayText({}, {}, false);
  }
  till.desk.TouchGroup = 0;
  till.view.FocusGoods();
}

}  // namespace pos
