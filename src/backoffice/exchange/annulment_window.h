// frmDelChek, the window in which a manager removes lines from a cash desk's open receipt.
#pragma once

#include <vector>

#include "backoffice/core/office.h"
#include "platform/forms/timer.h"

namespace forms {
class DataGrid;
}

namespace backoffice {

class frmDelChek : public forms::Form {
 public:
  explicit frmDelChek(Office& office);

 private:
  QWidget* MakeTerminalButtons();
  /// Shows that terminal's receipt; 0 shows none.
  void RequeryCheck(int terminal);
  void RemoveCurrentLine();

  Office& office_;
  int KasNum = 0;  ///< whose receipt the grid shows
  std::vector<QAbstractButton*> CmdKas;
  QLabel* gridCaption_;
  forms::DataGrid* DataGrid1;
  forms::Timer Timer1;  ///< takes a receipt off the screen before it gets too stale to act on
};

}  // namespace backoffice
