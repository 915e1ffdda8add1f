// FrameSensor, the main window's page on which the touch panels are laid out.
#pragma once

#include <optional>

#include "backoffice/catalog/catalog.h"
#include "backoffice/core/page.h"
#include "common/panel_keys.h"

class QButtonGroup;

namespace common {
class KeyBlock;
class ShopSettings;
}  // namespace common

namespace forms {
class DataGrid;
}

namespace backoffice {

class CmdKeyTrigg;
class FormCopy;
class GoodsList;

class FrameSensor : public Page {
 public:
  FrameSensor(Office& office, Catalog& catalog);
  ~FrameSensor() override;

  void Open() override;
  void OnSelected() override;

 private:
  struct Place {
    int MenuNo = 1;
    int CurPanel = 1;  ///< 1 to 12 in either menu
    int CurLevel = 1;

    common::PanelLevel Keys() const;
  };

  // panel_editor_layout.cpp
  QLayout* BuildPanelColumn();
  QLayout* BuildMenuRow();
  QWidget* BuildChoiceFrame();
  QLayout* BuildNameRows();
  QWidget* BuildKeysFrame();
  QLayout* BuildKeyListColumn();
  QLayout* BuildGoodsColumn(Catalog& catalog);

  /// Reads and paints the keys of `place`, with the list of keys on row `keyRow`.
  void ShowSensorPanel(Place place, int keyRow);
  void Repaint();
  void ShowPlace();
  void ShowNames(const common::ShopSettings& settings);
  void ShowPanelName(const common::ShopSettings& settings);
  void ChooseMenu(int menuNo);
  void ChoosePanel(int panel);
  void ChooseLevel(int level);
  void SaveTypedNames();

  void SelectKey(int key);
  void OpenCodeBox(const QString& code);
  void EnableWriting(bool enabled);
  /// Enabled, the code box takes the highlight-text colour; disabled, that of a button's face.
  void EnableCodeBox(bool enabled);
  bool WriteTypedCode();
  bool WriteCode(int code);
  void CloseCodeBox();
  void AskToMoveKey(int source, int target);
  void AskToClearAll();
  void OpenCopyWindow();

  Catalog& catalog_;
  Place place_;
  forms::FormSlot<FormCopy> copyWindow_;
  CmdKeyTrigg* CmdMenu = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label2 = nullptr;
  QButtonGroup* Option1 = nullptr;
  QButtonGroup* Option2 = nullptr;
  QLineEdit* TextMenu = nullptr;
  QLineEdit* TextName = nullptr;
  common::KeyBlock* keys_ = nullptr;
  QLabel* keyListCaption_ = nullptr;
  forms::DataGrid* DataGrid12 = nullptr;
  QLineEdit* Text6 = nullptr;
  QPushButton* CmdOk1 = nullptr;
  QPushButton* CmdClr = nullptr;
  GoodsList* goods_ = nullptr;
};

}  // namespace backoffice
