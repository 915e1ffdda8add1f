// The sale window's commands of the shift: cash in and out, returns, the drawer, the plain X and Z reports,
// receipt copies and the operations journal.
#pragma once

#include <functional>

#include "platform/forms/form.h"
#include "pos/receipt/till.h"
#include "pos/salewindow/operations_journal.h"
#include "pos/salewindow/payment_dialog.h"
#include "pos/salewindow/receipt_copy_dialog.h"

namespace pos {

class SaleMenus;

class ShiftCommands {
 public:
  /// `beginScan` gives the sale window's scanner box the rest of a scan that began in one of these windows.
  ShiftCommands(Till& till, SaleMenus& menus, forms::FormSlot<Dialog1>& payment, forms::Form& saleWindow,
                std::function<void()> beginScan);

 private:
  void Return();
  void CopyLastReceipt();
  void ListReceipts();
  void OpenJournal();

  Till& till_;
  Desk& desk_;
  forms::FormSlot<Dialog1>& payment_;
  forms::Form& saleWindow_;
  std::function<void()> beginScan_;
  forms::FormSlot<Dialog2> copies_;
  forms::FormSlot<Form2> journal_;
};

}  // namespace pos
