// frmPLUpodb, the goods picker: the whole catalog, from which other windows take goods.
#pragma once

#include <optional>

#include "backoffice/catalog/picker_list.h"
#include "backoffice/core/office.h"
#include "backoffice/stock/goods_choice.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

class QBoxLayout;

namespace backoffice {

class Catalog;
class QuantityEntry;

class frmPLUpodb : public forms::Form {
 public:
  frmPLUpodb(Office& office, Catalog& catalog);

  void Open(GoodsRequest request);

 private:
  void OnActivate() override { SortBy(PickerColumn::Name); }
  void OnDeactivate() override { ClearForm(false); }

  QWidget* BuildSortButtons();
  QBoxLayout* BuildSearchRow();
  QBoxLayout* BuildCardButtons();

  /// Reads the list again; the current item stays current, where it is on the screen.
  void SortBy(PickerColumn column);
  std::optional<CatalogItem> Current() const;
  void Pick(const std::optional<CatalogItem>& item);
  void SendDataToForm();
  void ClearForm(bool focusList);

  Office& office_;
  Catalog& catalog_;
  GoodsRequest request_;
  std::optional<int> picked_;
  PickerColumn order_ = PickerColumn::Name;
  QuantityEntry* entry_;
  forms::DataGrid* DataGrid01;
};

}  // namespace backoffice
