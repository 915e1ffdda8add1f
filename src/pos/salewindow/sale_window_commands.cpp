// What the sale window's menu items and touch keys do.

#include "pos/completion/closing.h"
#include "pos/receipt/annulment.h"
#include "pos/receipt/open_receipt.h"
#include "pos/salewindow/sale_window.h"

namespace pos {

void Form1::BindCommands() {
  using enum Command;
  menus_->Bind(mnuEnter, [this] { PayCash(false, false); });
  menus_->Bind(mnuNonFisk, [this] { PayCash(true, false); });
  menus_->Bind(mnuEnterTerm, [this] { PayByCard(); });
  menus_->Bind(mnuChekDelete, [this] { AskToClear(WhenEmpty::PriceMode); });
  menus_->Bind(mnuReg, [this] { emit LoginRequested({}); });
  menus_->Bind(mnuAbout, [this] { about_.Show(); });
  BindTillCommands();
  menus_->Bind(mnuTabel, [this] { shared_.ShowPersonPivot(); });
  menus_->Bind(mnuImpTov, [this] { shared_.ShowCatalogImport(); });

  // The keys ask the rights themselves, whatever pressed them.
  On(c_.CmdEnter, &CmdKey::clicked, [this] {
    if (menus_->CanRun(mnuEnter)) PayCash(false, true);
  });
  On(c_.CmdEnterTerm, &CmdKey::clicked, [this] { Run(mnuEnterTerm); });
  On(c_.CmdEsc, &CmdKey::clicked, [this] {
    if (menus_->CanRun(mnuChekDelete) && !desk_.shiftClosed) AskToClear(WhenEmpty::PriceModeAndClient);
  });
  On(c_.CmdRez, &CmdKey::clicked, [this] { Run(mnuRezerv); });
  OnClick(c_.CmdOPT, [this] { Run(mnuPer); });
}

void Form1::PayCash(bool nonFiscal, bool keypad) {
  // Even on an empty receipt: the cashier has chosen cash, so a card answer must not close anything now.
  terminal_.DropPayment();
  if (!RequireLines(desk_)) return;
  if (keypad) payment_->ShowKeypad(true);
  payment_->OpenForCash(nonFiscal);
  till_.fiscal.DisplayTotal(desk_.ReceiptTotals().due);
}

void Form1::PayByCard() {
  // Whatever would refuse the sale must do so before the card is charged.
  if (!RequireLines(desk_) || (terminal_.InUse() && !RequireSale(desk_))) return;
  payment_->OpenForCard();
  till_.fiscal.DisplayTotal(desk_.ReceiptTotals().due);
  terminal_.RequestPayment([this] { payment_->Finish(); });
}

void Form1::AskToClear(WhenEmpty reset) {
  if (desk_.RevisMode) {
    prompts_.Alert(desk_.Translate("Включен режим ИНВЕНТАРИЗАЦИЯ!") + "\n\r" +
                   desk_.Translate("можно только выгрузить данные!"));
  } else if (!RequireLines(desk_)) {
    if (reset == WhenEmpty::PriceModeAndClient) desk_.receipt.KlientSel = 0;
    if (reset != WhenEmpty::Nothing) OptOff(till_);
  } else if (!menus_->CanRun(Command::mnuChekDelete)) {
    // Whichever key or gesture asks, clearing has the rights of its menu item, refused before anything is
    // asked or logged.
    desk_.Alert("У Вас нет доступа к удалению чека!");
  } else if (desk_.Confirm("Очистить ЧЕК?")) {
    ClearReceipt(till_);
  }
}

void Form1::AnnulCurrentLine(bool askWhileCounting) {
  const int row = c_.DataGrid2->CurrentRow();
  if (row < 0) return;
  const int code = desk_.receipt.lines.at(static_cast<size_t>(row)).code;
  if (desk_.RevisMode && askWhileCounting) {
    const QString ofTheSheet =
        ' ' + QString::number(code) + ' ' + desk_.Translate("из инвентаризационной ведомости");
    if (!prompts_.Confirm(desk_.Translate("Вы действительно хотите УДАЛИТЬ ВЕСЬ ТОВАР с кодом") + ofTheSheet +
                          '?'))
      return;
    prompts_.Warn(desk_.Translate("Удаляю ВСЕ строки с кодом") + ofTheSheet + '!');
  }
  AnnulReceiptLine(till_, code);
}

}  // namespace pos
