// FormTabOst, the window of the stock balances at the end of a shift.
#pragma once

#include "common/report_window.h"

class QButtonGroup;

namespace backoffice {

class FormTabOst : public common::ReportWindow {
 public:
  explicit FormTabOst(common::ReportHost& host);

 private:
  QWidget* MakeOrderFrame();
  void Run();

  common::HourControls hour_;
  common::DateControls shift_;
  QButtonGroup* Option1;
  QCheckBox* Check1;
};

}  // namespace backoffice
