// QuantityEntry, the item line with the quantity and price boxes that the goods picker and its dialog share.
#pragma once

#include <optional>

#include "backoffice/stock/goods_choice.h"
#include "platform/forms/form.h"

class QPushButton;

namespace backoffice {

class QuantityEntry : public forms::Panel {
  Q_OBJECT

 public:
  explicit QuantityEntry(forms::Prompts& prompts, const QString& name);

  /// Shows the item, and puts the focus where the target's first number is typed.
  void Show(Target target, const GoodsProposal& proposal);
  void ClearLine() { LbllName->clear(); }
  void ClearBoxes();
  /// What was typed. A box that the target needs and that holds no number gets the focus instead.
  std::optional<PickedGoods> Read(int code);

 signals:
  void Confirmed();
  void Escaped();

 private:
  void LeaveQuantity();

  Target target_ = Target::GoodsMovement;
  QLabel* LbllName;
  QLineEdit* TextKol;
  QLineEdit* TextPrice;
  QPushButton* OKButton;
};

}  // namespace backoffice
