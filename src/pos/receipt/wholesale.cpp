/*
 * Switches the open receipt between retail and wholesale prices, refusing while it has lines.
 */
#include "pos/receipt/wholesale.h"

#include "pos/receipt/open_receipt.h"

namespace pos {

void OptOn(Till& till) {
  till.desk.receipt.OptMode = true;
  till.view.ShowReceipt();
  till.view.FocusGoods();
}

bool SwitchPriceMode(Till& till) {
  Desk& desk = till.desk;
  if (!desk.receipt.lines.empty()) {
    desk.Warn("Чек не пустой!");
    return false;
  }
  if (desk.receipt.OptMode) {
    OptOff(till);
    return false;
  }
  OptOn(till);
  // 0 in `KlientSel` means that no client is chosen yet.
  return desk.receipt.KlientSel == 0;
}

}  // namespace pos
