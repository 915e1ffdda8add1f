/*
 * Ties menu commands to the service windows and outside programs. The constructor binds the
 * handlers, which open a window or start a program when the command is run. HideForbidden goes
 * over the same windows and asks the menus whether each command may still run.
 */
#include "pos/salewindow/admin_commands.h"

#include "pos/admin/cashier_guide.h"
#include "pos/salewindow/sale_menus.h"

namespace pos {

// The handlers capture `this`, so the object must stay at its address for as long as the menus can
// call them.
AdminCommands::AdminCommands(Till& till, SaleMenus& menus, std::function<int()> goodsCount)
    : till_(till), desk_(till.desk), menus_(menus), goodsCount_(std::move(goodsCount)) {
  using enum Command;
  menus.Bind(mnuPers, [this] { staff_->Open(); });
  menus.Bind(mnuSkid, [this] { discounts_.Show(); });
  // The count is asked for at the click, so the dialog gets the current number of rows.
  menus.Bind(mnuSkvis, [this] { server_->Open(goodsCount_()); });
  menus.Bind(mnuChange, [this] { terminal_->Open(); });
  menus.Bind(mnuFP, [this] { fiscal_.Show(); });
  menus.Bind(mnuTriv, [this] { counter_.Show(); });
  menus.Bind(mnuSpion, [this] { annulments_.Show(); });
  menus.Bind(mnuBonus, [this] { bonus_.Show(); });
  menus.Bind(mnuVesy, [this] { labelScales_.Show(); });
  menus.Bind(mnuCalkul, [this] { StartOutside("calculator", {}, "CALC.exe", "C:\\WINDOWS"); });
  menus.Bind(mnuBar, [this] { StartOutside("barcode", {}, "BARCODE.exe", "C:\\"); });
  menus.Bind(mnuReadme, [this] {
    StartOutside("viewer", {CashierGuide(desk_.machine.home)}, kCashierGuideFile, "C:\\");
  });
}

void AdminCommands::HideForbidden() {
  using enum Command;
  // `auto&` lets one lambda take slots of different form types.
  const auto hide = [this](Command command, auto& window) {
    if (!menus_.CanRun(command)) window.Hide();
  };
  // These pairs must match the bindings in the constructor; a window bound there but left out here
  // would stay open for the new user.
  hide(mnuPers, staff_);
  hide(mnuSkid, discounts_);
  hide(mnuSkvis, server_);
  hide(mnuChange, terminal_);
  hide(mnuFP, fiscal_);
  hide(mnuTriv, counter_);
  hide(mnuSpion, annulments_);
  hide(mnuBonus, bonus_);
  hide(mnuVesy, labelScales_);
}

void AdminCommands::StartOutside(const QString& program, const QStringList& arguments, const QString& file,
                                 const QString& folder) {
  // The message below names the file and folder to the cashier when the program did not start.
  if (desk_.machine.programs.Start(program, arguments)) return;
  desk_.prompts.Inform(desk_.Translate("Пожалуйста поместите файл") + ' ' + file + ' ' +
                       desk_.Translate("в каталог") + ' ' + folder + "\n\r" + desk_.Translate("СПАСИБО") +
                       '!');
}

}  // namespace pos
