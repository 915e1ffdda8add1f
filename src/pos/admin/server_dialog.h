// Dialog5, the server settings ("Настройки кассового сервера"): the shop's own settings, the stock display
// and the deletion of goods and of old sales.
#pragma once

#include <array>

#include "pos/admin/settings_form.h"
#include "pos/admin/shop_setup.h"
#include "pos/receipt/till.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace pos {

class Dialog5 : public SettingsForm {
 public:
  explicit Dialog5(Till& till);

  /// Shows the settings as they are stored now, the number of goods and a purge date 31 days back.
  void Open(int goodsCount);

 private:
  QWidget* MakeReceiptFrame();
  QWidget* MakeTaxFrame();
  QWidget* MakeBarcodeFrame();
  QWidget* MakeGoodsFrame();
  QWidget* MakeSalesFrame();

  void SaveSettings();
  void SwitchStock();
  void ObnulKol();
  void DeleteGoods();
  void DeleteSales();

  Till& till_;
  std::array<QLineEdit*, 4> heads_{};
  QLineEdit* TextEnd = nullptr;
  QCheckBox* CheckSplit = nullptr;
  QCheckBox* CheckAkz = nullptr;
  QCheckBox* CheckTax = nullptr;
  std::array<QLineEdit*, 2> taxGroups_{};
  std::array<QLineEdit*, 2> taxPercents_{};
  std::array<QLineEdit*, 2> taxNames_{};
  QLineEdit* TextCard = nullptr;
  QLineEdit* TextVes = nullptr;
  QLineEdit* TextVesFormat = nullptr;
  QLineEdit* TextSig = nullptr;
  QCheckBox* CheckPrise = nullptr;
  QComboBox* ComboLng = nullptr;
  QCheckBox* CheckOst = nullptr;
  QLabel* LabelTov = nullptr;
  QPushButton* CmdObnul = nullptr;
  QLineEdit* TextCode = nullptr;
  QLineEdit* TextDate = nullptr;
};

}  // namespace pos
