// frmExpTov, the window that writes the open inventory's counts to a count file.
#pragma once

#include "backoffice/core/office.h"
#include "platform/forms/form.h"

class QProgressBar;

namespace backoffice {

class StockWindows;

class frmExpTov : public forms::Form {
 public:
  frmExpTov(Office& office, const StockWindows& stock);

 private:
  void Vygruzka();

  Office& office_;
  const StockWindows& stock_;
  QLineEdit* TextPath;
  QProgressBar* ProgressBar1;
};

}  // namespace backoffice
