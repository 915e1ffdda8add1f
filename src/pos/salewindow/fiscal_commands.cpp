/*
 * Binds the fiscal printer's menu commands: cash in and out, returns, the last receipt, the X and
 * Z reports and the card cash-out. Most of the handlers are short calls to `till_.fiscal`, with a
 * question or a check before them where one is needed.
 */
#include "pos/salewindow/fiscal_commands.h"

#include "platform/values/number_text.h"
#include "pos/receipt/open_receipt.h"
#include "pos/salewindow/cash_out_dialog.h"
#include "pos/salewindow/sale_menus.h"

namespace pos {

FiscalCommands::FiscalCommands(Till& till, SaleMenus& menus, CardTerminal& terminal, QWidget& saleWindow)
    : till_(till), desk_(till.desk), terminal_(terminal), saleWindow_(saleWindow) {
  using enum Command;
  // Wraps a command so that the goods grid gets the focus back when the work is done.
  const auto bind = [&](Command command, forms::Handler work) {
    menus.Bind(command, [this, work = std::move(work)] {
      work();
      till_.view.FocusGoods();
    });
  };
  bind(mnuInFisk, [this] { MoveCash("Аванс", 1); });
  bind(mnuOutFisk, [this] { MoveCash("Инкассация", -1); });
  bind(mnuBackFisk, [this] { Return(); });
  bind(mnuLastChk, [this] { till_.fiscal.LastChkFisk(); });
  bind(mnuXFisk, [this] { till_.fiscal.XReportFisk(); });
  bind(mnuZFisk, [this] { ZReport(); });
  // Bound without the wrapper, which would take the focus from the dialog just shown.
  menus.Bind(mnuCashW, [this] { OpenCashOut(); });
}

// Defined here, where DialogCash is a complete type, as deleting it through `cashOut_` requires.
FiscalCommands::~FiscalCommands() = default;

void FiscalCommands::MoveCash(const char* prompt, int sign) {
  const std::optional<Decimal> amount = ParseNumber(desk_.prompts.Ask(
      {.text = desk_.Translate(prompt), .title = desk_.Translate("Фискальный регистратор")}));
  if (!amount) return desk_.Warn("Введите числовое значение!");
  // The sign gives the direction: 100 typed for a collection is passed on as -100.
  till_.fiscal.FiskInOut(RoundToKopeck(*amount) * sign);
}

void FiscalCommands::Return() {
  if (!RequireLines(desk_)) return;
  till_.fiscal.ArticleSync();
  till_.fiscal.BackFisk();
}

void FiscalCommands::OpenCashOut() {
  // Asks the receipt's table rather than the lines held in memory.
  if (desk_.OpenReceiptTable().Count() > 0) return desk_.Warn("Сначала необходимо очистить чек!");
  // Created at the first use and then kept, since a waiting card request calls back into this
  // dialog.
  if (!cashOut_) cashOut_ = std::make_unique<DialogCash>(till_, terminal_, saleWindow_);
  cashOut_->Show();
}

void FiscalCommands::ZReport() {
  if (desk_.prompts.Confirm(desk_.Translate("Сделать Z-отчёт на фискальном регистраторе") + " ?"))
    till_.fiscal.ZReportFisk();
}

}  // namespace pos
