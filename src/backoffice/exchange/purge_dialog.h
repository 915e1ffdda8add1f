// frmClear and frmClearPlim, the dialogs that delete the sales up to a chosen day.
#pragma once

#include "backoffice/core/office.h"
#include "platform/forms/form.h"

class QCheckBox;

namespace backoffice {

class PurgeDialog : public forms::Form {
 protected:
  /// In the Plim mode the desks record only cash operations, so only they are counted and deleted.
  PurgeDialog(Office& office, const QString& name, bool isPlim);

 private:
  QLayout* MakeDateRow();
  void ClearProdTable();
  void ShowCount(bool afterPurge);

  Office& office_;
  bool isPlim_;
  QLabel* LabelProd;
  QLineEdit* Text4;
  QCheckBox* Check2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QAbstractButton* CmdDel;
};

class frmClear : public PurgeDialog {
 public:
  explicit frmClear(Office& office) : PurgeDialog(office, "frmClear", false) {}
};

class frmClearPlim : public PurgeDialog {
 public:
  explicit frmClearPlim(Office& office) : PurgeDialog(office, "frmClearPlim", true) {}
};

}  // namespace backoffice
