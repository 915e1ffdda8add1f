// Form6, the cash desk's editor of the touch panels: which goods lie on each key, the panels' names, and the
// switch of the sale window's touch mode.
#pragma once

#include <QCheckBox>
#include <QPushButton>

#include "common/panel_keys.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "pos/core/desk.h"

class QButtonGroup;

namespace common {
class KeyBlock;
}

namespace pos {

/// Every change is written at once, key by key.
class Form6 : public forms::Form {
  Q_OBJECT

 public:
  explicit Form6(Desk& desk);

  /// Sets the check box of the touch mode without counting as the user's choice.
  void ShowTouchMode(bool on);

 signals:
  /// The user ticked or cleared the touch mode: 1 on, 0 off.
  void TouchModeChosen(int state);
  /// A panel's name was saved; Desk::settings has it.
  void PanelNamesChanged();

 private:
  QWidget* BuildChoice();
  QWidget* BuildGoods();
  QLayout* BuildEntry();

  void ReqveryRS11f(common::PanelLevel keys, int keyRow);
  void ShowPlace();
  void ShowPanelNames();
  void ChoosePanel(int panel);
  void ChooseLevel(int level);
  void SaveName();
  void SelectKey(int key);
  void OpenCodeBox(const QString& code);
  void EnableWriting(bool enabled);
  bool WriteTypedCode();
  bool WriteCode(int code);
  void CloseCodeBox();
  void AskToMove(int source, int target);
  void AskToClearAll();
  void FindTovPanel(const QString& text);
  void PickGoods();

  Desk& desk_;
  common::PanelLevel place_;
  QButtonGroup* Option1;
  QButtonGroup* Option2;
  QLabel *Label5, *Label2;
  QLineEdit* TextName;
  common::KeyBlock* keys_;
  forms::DataGrid* DataGrid11;
  forms::DataGrid* DataGrid1;
  QLineEdit* TextFind;
  QLineEdit* Text6;
  QPushButton *CmdOk1, *CmdClr;
  QCheckBox* Check1;
};

}  // namespace pos
