// Form3, the staff editor: who may log in at the cash desks, with what role. It never shows a password.
#pragma once

#include "platform/forms/data_grid.h"
#include "pos/admin/settings_form.h"
#include "pos/admin/staff_list.h"

class QComboBox;

namespace pos {

class Form3 : public SettingsForm {
 public:
  explicit Form3(Desk& desk);

  /// Reads the staff anew and shows them.
  void Open();

 private:
  void ShowStaff(int currentCode);
  void AddMember();
  void DeleteMember();

  forms::DataGrid* DataGrid6;
  QLineEdit* TextCod;
  QLineEdit* TextName;
  QLineEdit* TextPass;
  QComboBox* ComboRole;
  std::vector<StaffEntry> staff_;
};

}  // namespace pos
