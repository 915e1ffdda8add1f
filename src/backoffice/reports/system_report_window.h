// Form9, the window of the fixed-width text reports.
#pragma once

#include "backoffice/reports/kitchen_names_panel.h"
#include "backoffice/reports/text_layout.h"
#include "common/report_window.h"

namespace backoffice {

// Declares the window that runs a text report for a chosen period and keeps the width of the
// report on show, so that printing can split the lines in the right place.
class ReportList;
struct TextReportJob;

class Form9 : public forms::Form {
 public:
  explicit Form9(common::ReportHost& host);

 private:
  // Narrow shows the list alone, WideList stretches it, and Names opens the panel beside it.
  enum class Layout { Narrow, WideList, Names };

  // Activation returns the window to its narrow form, whatever was open at its right; the lines in
  // the list are left alone.
  void OnActivate() override { Arrange(Layout::Narrow); }

  void PlacePeriod();
  void AddReportChoices();
  void AddSideButtons();
  void Arrange(Layout layout);

  void Run(const std::function<QStringList(const TextReportJob&)>& report,
           LineWidth width = LineWidth::Standard);

  common::ReportHost& host_;
  common::PeriodControls period_;
  ReportList* List1;
  KitchenNamesPanel names_;
  QPushButton* CmdBack;
  QProgressBar* ProgressBar1;
  LineWidth shownWidth_ = LineWidth::Standard;  // of the report in the list
};

}  // namespace backoffice
