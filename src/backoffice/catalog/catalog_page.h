// FrameSprav, the main window's page of goods, discount cards and waiters.
#pragma once

#include "backoffice/catalog/catalog.h"
#include "backoffice/core/page.h"

class QProgressBar;
class QPushButton;

namespace forms {
class DataGrid;
}

namespace backoffice {

class CardList;
class GoodsList;

class FrameSprav : public Page {
 public:
  /// `importGoods` opens the import of the catalog from a spreadsheet; without it that button is disabled.
  FrameSprav(Office& office, Catalog& catalog, const forms::Handler& importGoods);

  void Open() override;
  void OnSelected() override;

 private:
  QWidget* BuildGoodsFrame(const forms::Handler& importGoods);
  QLayout* BuildSearchRow();
  QWidget* BuildWaitersFrame();
  QWidget* BuildDeletionFrame();
  /// A button that acts on the current item, and does nothing without one.
  QPushButton* ItemButton(const QString& name, const QString& caption,
                          std::function<void(int code, const QString& name)> action);

  void RefreshStock();
  void DeleteCatalog();

  Catalog& catalog_;
  GoodsList* goods_;
  CardList* cards_;
  QProgressBar* ProgressBar1;
  forms::DataGrid* DataGrid9;
};

}  // namespace backoffice
