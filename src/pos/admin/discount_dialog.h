// Dialog3, the discount settings: the automatic discount by receipt sum and the bonus cards.
#pragma once

#include "pos/admin/settings_form.h"

class QCheckBox;

namespace pos {

class Dialog3 : public SettingsForm {
 public:
  explicit Dialog3(Desk& desk);

 private:
  void OnActivate() override;
  void SaveDiscounts();

  QCheckBox* Check1;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QCheckBox* Check2;
  QLineEdit* Text3;
  QLineEdit* Text4;
};

}  // namespace pos
