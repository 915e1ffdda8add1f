// FrameProd, the main window's page of the sales journal.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "backoffice/core/page.h"
#include "backoffice/journal/sales_queries.h"

class QBoxLayout;
class QComboBox;
class QPushButton;
class QStackedWidget;

namespace forms {
class DataGrid;
class FolderList;
}  // namespace forms

namespace backoffice {

class FrameF;
class PeriodBar;
class SummaryBar;

/// One of three detail views above the receipt totals. A filter fills the detail view on show, the receipt
/// totals and the summary.
class FrameProd : public Page {
 public:
  explicit FrameProd(Office& office);

  void Open() override;
  void OnSelected() override;

 private:
  enum Detail { kSoldLines, kAnnulments, kOrders };

  struct View {
    forms::DataGrid* grid = nullptr;
    QPushButton* button = nullptr;
    std::optional<SalesFilter> filter;  ///< the one that filled the grid; none while it is unfilled
    std::shared_ptr<PagedRows> rows;
  };

  // Building the page
  QBoxLayout* MakeTopRow();
  QWidget* MakeFolderPicker();
  void MakeGrids();
  void ConnectDrillDown();

  // Filtering
  void DG_Swith(Detail index, bool rerun);
  void ApplyPeriod(const std::optional<Shift>& shift);
  void ApplyNarrowing(SalesFilter filter);
  void Apply(const SalesFilter& filter);
  PagedRows ReadDetail(const SalesFilter& filter);
  void Fill(View& view, const SalesFilter& filter, PagedRows rows);
  void Requery();
  void FindReceipt(const QString& terminal, const QString& number);

  // Saving
  void ShowFolderPicker();
  void ExportView();

  Detail GridIndex = kSoldLines;
  std::array<View, 3> details_;
  View receipts_;
  PeriodBar* period_;
  SummaryBar* summary_;
  FrameF* filters_;
  QStackedWidget* detailStack_;
  QComboBox* Combo2 = nullptr;
  QWidget* picker_ = nullptr;
  forms::FolderList* Dir1 = nullptr;
};

}  // namespace backoffice
