// The two windows that show the register: frmRegistr for one document, FormJrnl for all of it.
#pragma once

#include <optional>

#include "backoffice/core/office.h"
#include "backoffice/stock/goods_choice.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

class QCheckBox;

namespace backoffice {

class frmRegistr : public forms::Form {
 public:
  explicit frmRegistr(Office& office);

  void Open(int DocNum, const QString& DocCaption);

 private:
  Office& office_;
  forms::DataGrid* DataGrid8;
};

class FormJrnl : public forms::Form {
 public:
  FormJrnl(Office& office, GoodsPickers& pickers);

 private:
  void OnActivate() override { LoadJrnl(); }

  void BroadcastReciever(const PickedGoods& goods);
  void LoadJrnl();

  Office& office_;
  std::optional<int> code_;
  QLabel* LblCod;
  QLabel* LblTov;
  QCheckBox* CheckRun;
  forms::DataGrid* DataGrid88;
};

}  // namespace backoffice
