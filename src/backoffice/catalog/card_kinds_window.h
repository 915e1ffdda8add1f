// frmVDk, the window in which the conditions of the card kinds are kept.
#pragma once

#include "backoffice/catalog/card_kinds.h"
#include "backoffice/catalog/entry.h"
#include "backoffice/core/office.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

class QPushButton;

namespace backoffice {

class frmVDk : public forms::Form {
 public:
  explicit frmVDk(Office& office);

 private:
  void OnActivate() override;

  QWidget* BuildConditionFrame();
  void Requery();
  void Enter(const Condition& condition);
  void Browse(const ConditionTexts& shown);
  void Edit();
  void Delete();
  void Save();

  Office& office_;
  // What Enter last put into the boxes. Save passes it on with the typed texts, and its isNew
  // decides whether an ID is claimed.
  Condition condition_;
  // Must stay ahead of the box pointers: members are initialized in this order, and each box is
  // added here as its pointer is set.
  EntryBoxes<ConditionTexts> boxes_;
  QLabel* LabelCod;
  QLineEdit* Text1;
  QComboBox* Combo1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  forms::DataGrid* DataGrid05;
  QPushButton* CmdNew;
  QPushButton* CmdOk;
  QPushButton* CmdDel;
  QPushButton* CmdEdit;
};

}  // namespace backoffice
