// The sale window's menu "Фиск. принтер".
#pragma once

#include <memory>

#include "pos/receipt/till.h"

class QWidget;

namespace pos {

class CardTerminal;
class DialogCash;
class SaleMenus;

class FiscalCommands {
 public:
  FiscalCommands(Till& till, SaleMenus& menus, CardTerminal& terminal, QWidget& saleWindow);
  ~FiscalCommands();

 private:
  /// `sign` is 1 for a deposit and -1 for a withdrawal.
  void MoveCash(const char* prompt, int sign);
  void Return();
  void OpenCashOut();
  void ZReport();

  Till& till_;
  Desk& desk_;
  CardTerminal& terminal_;
  QWidget& saleWindow_;
  std::unique_ptr<DialogCash> cashOut_;  // kept when it is closed, for the terminal may still answer
};

}  // namespace pos
