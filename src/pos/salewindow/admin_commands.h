// The sale window's settings and service commands: the windows of the menus "Настройка" and "Сервис", the
// annulment log, the bonus cards, the label scales and the outside programs.
#pragma once

#include "platform/forms/form.h"
#include "pos/admin/discount_dialog.h"
#include "pos/admin/fiscal_window.h"
#include "pos/admin/server_dialog.h"
#include "pos/admin/small_windows.h"
#include "pos/admin/staff_window.h"
#include "pos/admin/terminal_dialog.h"
#include "pos/receipt/till.h"

namespace pos {

class SaleMenus;

class AdminCommands {
 public:
  /// `goodsCount` tells how many rows the sale window's goods list holds.
  AdminCommands(Till& till, SaleMenus& menus, std::function<int()> goodsCount);

  /// After a login: hides the windows that the new user may not open, so that none is left to them open.
  void HideForbidden();

 private:
  /// Starts the program that the settings file calls `program`, or says which file to put where.
  void StartOutside(const QString& program, const QStringList& arguments, const QString& file,
                    const QString& folder);

  Till& till_;
  Desk& desk_;
  SaleMenus& menus_;
  std::function<int()> goodsCount_;
  forms::FormSlot<Form3> staff_{desk_};
  forms::FormSlot<Dialog3> discounts_{desk_};
  forms::FormSlot<Dialog5> server_{till_};
  forms::FormSlot<Dialog4> terminal_{desk_};
  forms::FormSlot<Form7> fiscal_{till_};
  forms::FormSlot<Trivella> counter_{desk_};
  forms::FormSlot<frmSpion> annulments_{desk_};
  forms::FormSlot<DialogBonus> bonus_{desk_};
  forms::FormSlot<frmVes> labelScales_{desk_};
};

}  // namespace pos
