// frmPLUdial, the dialog that asks for the quantity and the price of one known goods item.
#pragma once

#include "backoffice/stock/goods_choice.h"
#include "platform/forms/form.h"

namespace backoffice {

class QuantityEntry;

class frmPLUdial : public forms::Form {
 public:
  explicit frmPLUdial(forms::Prompts& prompts);

  void Open(GoodsRequest request, const GoodsProposal& proposal);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void SendDataToForm();

  GoodsRequest request_;
  GoodsProposal proposal_;
  QuantityEntry* entry_;
};

}  // namespace backoffice
