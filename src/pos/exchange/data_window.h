// frmData, the exchange window. While the desk counts stock it writes the count sheet to a file.
#pragma once

#include "platform/forms/form.h"
#include "pos/receipt/till.h"

class QPushButton;

namespace pos {

class frmData : public forms::Form {
 public:
  frmData(Till& till, QWidget& saleWindow);

 private:
  void OnActivate() override;
  void ExportRevis();

  Till& till_;
  QLineEdit* TextPath;
  QPushButton* CmdRevis;
};

}  // namespace pos
