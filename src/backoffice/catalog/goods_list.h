// GoodsList, a view of the shared catalog list with its sort buttons and its search box.
#pragma once

#include <vector>

#include "backoffice/catalog/catalog.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

namespace backoffice {

class GoodsList : public forms::Panel {
  Q_OBJECT

 public:
  enum class View { Whole, CodeNamePrice };

  /// The owner gives `TextFind` its place.
  GoodsList(forms::Prompts& prompts, Catalog& catalog, View view);

  /// Shows the classification code in place of the barcode, or the other way round.
  void ShowUkt(bool ukt);

  forms::DataGrid* const DataGrid1;
  QLineEdit* const TextFind;

 signals:
  /// Enter or a double click on an item.
  void Chosen(int code);

 private:
  struct SortButton {
    QWidget* button;
    int column;
  };

  void AddSortButton(const QString& name, int column, GoodsOrder order);
  void PlaceSortButtons();
  void FormatGridTov();
  void Rebind();
  void Choose();

  Catalog& catalog_;
  View view_;
  bool ukt_ = false;
  std::vector<SortButton> sortButtons_;
};

}  // namespace backoffice
