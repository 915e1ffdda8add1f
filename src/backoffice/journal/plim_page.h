// FrameKassaPlim, the sales journal of Plim mode: receipts without their lines.
#pragma once

#include "backoffice/core/page.h"
#include "backoffice/journal/sales_filter.h"

namespace forms {
class DataGrid;
}

namespace backoffice {

class PeriodBar;
class SummaryBar;

class FrameKassaPlim : public Page {
 public:
  /// `showPurge` opens the dialog that deletes old sales.
  FrameKassaPlim(Office& office, forms::Handler showPurge);

  void Open() override;
  void OnSelected() override;

 private:
  QWidget* MakeFilters();
  void ApplyByNumber(GridKey key, QLineEdit* box);
  void ApplyInPeriod(GridKey key, int number = 0);
  void Apply(const SalesFilter& filter);

  PeriodBar* period_;
  SummaryBar* summary_;
  forms::DataGrid* DataGrid7 = nullptr;
  QLineEdit* Text4 = nullptr;  // terminal
  QLineEdit* Text8 = nullptr;  // cashier
  QLineEdit* Text9 = nullptr;  // discount card
};

}  // namespace backoffice
