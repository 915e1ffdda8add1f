// FormCopy, the window that copies one page of touch keys onto another and exchanges the layout with a file.
#pragma once

#include <cstdint>
#include <map>

#include "backoffice/core/office.h"
#include "common/panel_keys.h"
#include "platform/forms/button_drag.h"
#include "platform/forms/form.h"

namespace forms {
class Canvas;
}

namespace backoffice {

/// A page's index is its level times 100 plus its panel.
class FormCopy : public forms::Form {
 public:
  explicit FormCopy(Office& office);

 private:
  void OnActivate() override;

  void BuildMenuBlock(forms::Canvas& canvas, int menuNo);
  QLayout* BuildLegend();
  QWidget* BuildFileFrame();

  void PaintPageOccupancy();
  bool StartDrag(int source);
  void Drop(int source, int target);
  QString Describe(int page) const;
  void ExportMenu();
  void ImportMenu();

  Office& office_;
  const QString path_;
  forms::ButtonDrag drag_;
  std::map<int, QAbstractButton*> CmdPan;
  std::map<int, QLabel*> LabelPan;   // by panel
  std::map<int, QLabel*> LabelMenu;  // by menu number
  QPushButton* CmdImportMenu = nullptr;
};

}  // namespace backoffice
