// The windows of the back office's own sales pivots: FormTabChk, FormTabDk and FormTabTim.
#pragma once

#include "common/person_pivot_window.h"

namespace backoffice {

/// The average check.
class FormTabChk : public common::StaffPivotWindow {
 public:
  explicit FormTabChk(common::ReportHost& host);

 private:
  common::DayPivot Read(const common::StaffQuery& query, const Progress& progress) const override;
};

/// Sales by discount card.
class FormTabDk : public common::PivotWindow {
 public:
  explicit FormTabDk(common::ReportHost& host);
};

/// Sales by hour.
class FormTabTim : public common::PivotWindow {
 public:
  explicit FormTabTim(common::ReportHost& host);
};

}  // namespace backoffice
