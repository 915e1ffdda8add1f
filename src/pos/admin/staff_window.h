// Form3, the staff editor: who may log in at the cash desks, with what role, and their password cards. It
// never shows a password, and a card's text only when the card is issued.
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
  /// A new password card for the chosen staff member, whose text is shown only now.
  void IssueCard();

  forms::DataGrid* DataGrid6;
  QLineEdit* TextCod;
  QLineEdit* TextName;
  QLineEdit* TextPass;
  QComboBox* ComboRole;
  QLineEdit* TextCard;
  std::vector<StaffEntry> staff_;
};

}  // namespace pos
