// FormTab, the window of the sales table by person, in both programs.
#pragma once

#include "common/person_pivot.h"
#include "common/report_window.h"

namespace common {

/// A pivot window whose lines are either the waiters or the cashiers.
class StaffPivotWindow : public PivotWindow {
 protected:
  StaffPivotWindow(ReportHost& host, const QString& name, const QString& caption, const QString& frameCaption,
                   const QString& buttonCaption);

 private:
  virtual DayPivot Read(const StaffQuery& query, const Progress& progress) const = 0;
};

class FormTab : public StaffPivotWindow {
 public:
  explicit FormTab(ReportHost& host);

 private:
  DayPivot Read(const StaffQuery& query, const Progress& progress) const override;
};

}  // namespace common
