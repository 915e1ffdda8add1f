// DialogCash, in which a customer draws cash from a bank card.
#pragma once

#include "platform/forms/form.h"
#include "pos/receipt/till.h"

namespace pos {

class CardTerminal;

class DialogCash : public forms::Form {
 public:
  DialogCash(Till& till, CardTerminal& terminal, QWidget& saleWindow);

 private:
  void OnActivate() override;
  void StartFileTerm();
  bool PayOut(Money amount, const TerminalReply& reply);
  /// Only a printer that is off leaves the dialog on the screen, for another try.
  void End(FiscalPrinter::CashOut outcome);

  Till& till_;
  CardTerminal& terminal_;
  QLabel* Label1;
  QLineEdit* Text1;
};

}  // namespace pos
