// FormTabRun, the window of the goods movement reports.
#pragma once

#include "common/report_window.h"

namespace backoffice {

class GoodsPickers;

class FormTabRun : public common::PivotWindow {
 public:
  FormTabRun(common::ReportHost& host, GoodsPickers& pickers);

 private:
  void BroadcastReciever(int cod);
  void RunForItem();

  std::optional<int> code_;
  QLabel* LblCod;
  QLabel* LblTov;
  QPushButton* CmdRun;
};

}  // namespace backoffice
