// Form4, the digit hot keys: which goods each top-row digit key of the sale window takes into the receipt.
#pragma once

#include <QPushButton>

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "pos/core/desk.h"

namespace pos {

class Form4 : public forms::Form {
 public:
  explicit Form4(Desk& desk);

 private:
  void Requery();
  void Edit();
  void Save();
  void CloseEditing();

  Desk& desk_;
  forms::DataGrid* DataGrid8;
  QPushButton* CmdEdit;
  QLineEdit* Text1;
  QPushButton* CmdOK;
};

}  // namespace pos
