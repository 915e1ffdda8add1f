// frmDocDO, the window of the daily sales report.
#pragma once

#include "backoffice/stock/daily_report.h"
#include "backoffice/stock/document_window.h"
#include "common/period_controls.h"

namespace backoffice {

/// Its lines cannot be edited: they are filled in one go from the sales of a shift.
class frmDocDO : public DocForm {
 public:
  frmDocDO(Office& office, GoodsPickers& pickers, const JournalEntry& entry);

 private:
  Document& Doc() override { return report_; }
  void SumRefresh() override;
  void RunIndicator() override;
  void SetDay(QDate day) override;
  QDateTime DefaultDate() override;

  void BuildFillFrame();
  void ShowDay(QDate day);
  void Fill();

  DailyReport report_;
  const common::Wording wording_;
  common::HourControls hour_;
  QDate day_;
  QWidget* FrameNew = nullptr;
  QLabel* TextDate = nullptr;
  QPushButton* CmdDat = nullptr;
  QLabel* LblSum = nullptr;
};

}  // namespace backoffice
