// The sale window's commands that change how the till works: the price mode and its clients, the reserve
// receipt, inventory mode, the refresh of what the window shows, and the exchange window.

#include "common/passwords.h"
#include "common/shop_settings.h"
#include "pos/completion/closing.h"
#include "pos/receipt/open_receipt.h"
#include "pos/receipt/reserve.h"
#include "pos/receipt/wholesale.h"
#include "pos/salewindow/sale_window.h"

namespace pos {
namespace {

namespace setting = common::setting;

}  // namespace

void Form1::BindTillCommands() {
  using enum Command;
  menus_->Bind(mnuPer, [this] { SwitchPrice(); });
  menus_->Bind(mnuRezerv, [this] {
    ToggleReserve(till_);
    // A receipt put aside at wholesale prices before a client was chosen still wants one.
    if (desk_.receipt.OptMode && desk_.receipt.KlientSel == 0) clients_.Show();
  });
  menus_->Bind(mnuRefresh, [this] { RefreshAll(); });
  menus_->Bind(mnuAutoNew, [this] { ToggleAutoRefresh(); });
  menus_->Bind(mnuOpt, [this] { ToggleWholesaleAccess(); });
  menus_->Bind(mnuRevis, [this] { ToggleInventory(); });
  menus_->Bind(mnuKlient, [this] { clients_.Show(); });
  menus_->Bind(mnuChangeData, [this] { data_.Show(); });
}

void Form1::SwitchPrice() {
  if (desk_.receipt.lines.empty()) ClearItemEntry();
  if (SwitchPriceMode(till_)) return void(clients_.Show());
  if (!desk_.receipt.OptMode) clients_.Hide();
}

void Form1::ToggleAutoRefresh() {
  const bool on = !desk_.settings.autoRefresh;
  common::WriteSetting(desk_.db, setting::kAutoRefresh, on ? 1 : 0);
  desk_.settings.autoRefresh = on;
  on ? Timer2.Start() : Timer2.Stop();
  menus_->Update();
}

void Form1::ToggleWholesaleAccess() {
  QAction* const item = menus_->Item(Command::mnuOpt);
  // The click has turned the mark already; only the right password lets it stay turned. The mark, not the
  // stored field, says what to store, as the other desks share the field.
  const bool checked = item->isChecked();
  item->setChecked(!checked);
  const common::AdminAnswer answer = common::AskAdminPassword(
      desk_.machine,
      {.title = desk_.Translate("пароль системного администратора"), .position = kQuestionPlace});
  if (answer == common::AdminAnswer::Cancelled) return;
  if (answer == common::AdminAnswer::Wrong) return desk_.Alert("Пароль неверный!");
  common::WriteSetting(desk_.db, setting::kInputMode,
                       checked ? setting::kWholesaleAccess : setting::kKeyboardMode);
  item->setChecked(checked);
  prompts_.Inform(desk_.Translate("Параметры программы изменены!") + "\n\r" +
                  desk_.Translate("Перезапустите программу!"));
}

void Form1::ToggleInventory() {
  const bool empty = desk_.receipt.lines.empty();
  if (!desk_.RevisMode) {
    if (!empty) {
      desk_.Warn("Сначала необходимо очистить чек!");
    } else if (desk_.Confirm("Включить режим ИНВЕНТАРИЗАЦИЯ?")) {
      desk_.RevisMode = true;
      RecalcReceiptTotals(till_);
    }
  } else if (!empty) {
    desk_.Warn("Сначала необходимо выгрузить инвентаризацию!");
  } else if (desk_.Confirm("Включить режим КАССА?")) {
    desk_.RevisMode = false;
    RecalcReceiptTotals(till_);
    KassaSum(till_);
    c_.TxtXGT->show();  // whoever counted sees what the drawer should hold now
  }
  ShowDesk();  // the check mark, and the commands that counting forbids or gives back
  FocusGoods();
}

void Form1::RefreshAll() {
  c_.DataGrid1->Reload();
  desk_.reservedLines = ReceiptTable(desk_.db, desk_.RezervNum).Count();
  RecalcReceiptTotals(till_);
  ClearItemEntry();
  FocusGoods();
}

}  // namespace pos
