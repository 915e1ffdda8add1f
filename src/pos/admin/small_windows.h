// The small windows of the sale window's menus: the annulment log frmSpion, the bonus dialog DialogBonus, the
// cash counter Trivella and the label-scales window frmVes.
#pragma once

#include <array>

#include "platform/forms/data_grid.h"
#include "pos/admin/cash_count.h"
#include "pos/admin/settings_form.h"

class QComboBox;

namespace pos {

class frmSpion : public SettingsForm {
 public:
  explicit frmSpion(Desk& desk);

 private:
  void OnActivate() override;
  void ClearLog();

  forms::DataGrid* DataGrid1;
};

class DialogBonus : public SettingsForm {
 public:
  explicit DialogBonus(Desk& desk);

 private:
  void OnActivate() override;
  void CreateVoucher();

  QLineEdit* TextCard;
  QLineEdit* TextSum;
  QPushButton* OKButton;
};

class Trivella : public SettingsForm {
 public:
  explicit Trivella(Desk& desk);

 private:
  void OnActivate() override;
  void Recount();

  std::array<QLineEdit*, kDenominations.size()> counts_{};
  std::array<QLabel*, kDenominations.size()> sums_{};
  QLabel* LabelTotal;
};

class frmVes : public SettingsForm {
 public:
  explicit frmVes(Desk& desk);

 private:
  void OnActivate() override;
  void SaveScales();

  forms::DataGrid* DataGrid1;
  QComboBox* ComboModel;
  QLineEdit* TextOption;
  QLineEdit* TextIP;
};

}  // namespace pos
