// Form7, the fiscal printer settings: the driver and its port, the card terminal and the excise-stamp rule,
// with the period report, the emergency closing of a receipt left open and the exchange log.
#pragma once

#include "pos/admin/settings_form.h"
#include "pos/receipt/till.h"

class QCheckBox;
class QComboBox;

namespace pos {

class Form7 : public SettingsForm {
 public:
  explicit Form7(Till& till);

 private:
  void OnActivate() override;
  QWidget* MakeDriverFrame();
  QWidget* MakePeriodFrame();
  QWidget* MakeEmergencyFrame();
  void SaveDriver();
  void RunPeriodReport();

  Till& till_;
  QComboBox* ComboType = nullptr;
  QComboBox* ComboPort = nullptr;
  QCheckBox* CheckTerm = nullptr;
  QComboBox* ComboAkz = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* CheckLog = nullptr;
};

}  // namespace pos
