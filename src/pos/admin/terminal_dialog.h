// Dialog4, the terminal settings ("Настройки кассового терминала"), with the two dialogs that it opens:
// Dialog8 for the terminal's table numbers and DialogTara for the bottles of draught drinks.
#pragma once

#include <array>

#include "pos/admin/settings_form.h"
#include "pos/admin/terminal_setup.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace pos {

class Dialog8 : public SettingsForm {
 public:
  explicit Dialog8(Desk& desk);

 private:
  void OnActivate() override;
  void SaveNumbers();

  QLineEdit* Text1;
  QLineEdit* Text2;
};

class DialogTara : public SettingsForm {
 public:
  explicit DialogTara(Desk& desk);

 private:
  void OnActivate() override;
  void SaveTare();

  QCheckBox* Check1;
  std::array<QLineEdit*, 4> weights_{};
  std::array<QLineEdit*, 4> codes_{};
};

class Dialog4 : public SettingsForm {
 public:
  explicit Dialog4(Desk& desk);

  /// Shows the terminal's settings as they are stored now, with the receipt number selected.
  void Open();

 protected:
  /// Its two dialogs go with it.
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* MakeReceiptFrame();
  QWidget* MakeMonitorFrame();
  QWidget* MakeScannerFrame();
  QWidget* MakePrinterFrame();
  QWidget* MakeScalesFrame();
  void ShowScanner(const ScannerChoice& scanner);

  void SaveNumber();
  void SaveMonitor();
  void SaveScanner();
  void SavePrinter();
  void SaveScales();

  QLineEdit* Text1 = nullptr;
  std::array<QRadioButton*, 5> OptMon{};
  QCheckBox* Check2 = nullptr;
  std::array<QRadioButton*, 2> OptSkan{};
  QLineEdit* Text5 = nullptr;
  QComboBox* Text6 = nullptr;
  std::array<QRadioButton*, 3> OptPrn{};
  QComboBox* ComboPort = nullptr;
  QComboBox* ComboWidth = nullptr;
  QLineEdit* TextFeed = nullptr;
  QCheckBox* CheckDos = nullptr;
  QLineEdit* TextCodePage = nullptr;
  QComboBox* ComboScales = nullptr;
  QComboBox* ComboScalesPort = nullptr;
  forms::FormSlot<Dialog8> constants_;
  forms::FormSlot<DialogTara> tare_;
};

}  // namespace pos
