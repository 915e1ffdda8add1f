// CatalogPickers: the goods picker and the quantity dialog, as other windows ask for them.
#pragma once

#include "backoffice/core/office.h"
#include "backoffice/stock/goods_choice.h"
#include "platform/forms/form.h"

namespace backoffice {

class Catalog;
class frmPLUdial;
class frmPLUpodb;

/// Each of the two windows goes away with the window that asked for it.
class CatalogPickers : public GoodsPickers {
 public:
  CatalogPickers(Office& office, Catalog& catalog);
  ~CatalogPickers() override;

  void ShowPicker(GoodsRequest request) override;
  void ShowDialog(GoodsRequest request, const GoodsProposal& proposal) override;

 private:
  forms::FormSlot<frmPLUpodb> picker_;
  forms::FormSlot<frmPLUdial> dialog_;
  QMetaObject::Connection pickerLeaves_;
};

}  // namespace backoffice
