/*
 * Builds a text box for each kitchen and workshop name and carries the names between these boxes
 * and the settings. AddKitchen records every box in boxes_ with its kitchen and workshop, and Show
 * and Save find the name for a box through that list alone. Open reads the settings afresh, while
 * Save takes the names from the boxes, completes them, shows them again and then stores them.
 */
#include "backoffice/reports/kitchen_names_panel.h"

#include <QPushButton>

#include "platform/forms/twips.h"

namespace backoffice {
namespace {

// Twips.
constexpr int kFirstTop = 360;
constexpr int kKitchenStep = 2040;
constexpr int kWorkshopStep = 480;
constexpr int kRowHeight = 372;

// Kitchen 2, workshop 3 lies at 360 + 2040 + 3 * 480 = 3840. A kitchen's four rows take 4 * 480 =
// 1920 of its step of 2040, which leaves 120 for the dividing line.
int Top(int kitchen, int workshop) {
  return kFirstTop + (kitchen - 1) * kKitchenStep + workshop * kWorkshopStep;
}

}  // namespace

KitchenNamesPanel::KitchenNamesPanel(forms::Panel& window, forms::Prompts& prompts, db::Connection& db)
    : Frame2(window.Make<QGroupBox>("Frame2", "переименование категорий")), prompts_(prompts), db_(db) {
  for (int kitchen = 1; kitchen <= KitchenNames::kKitchens; ++kitchen) AddKitchen(window, kitchen);
  auto* CmdSave = window.Make<QPushButton>("CmdSave", "записать");
  forms::Place(CmdSave, Frame2, {120, 6600, 2532, kRowHeight});
  // The handler keeps the address of this panel, which must therefore live for as long as the
  // button can be clicked.
  window.OnClick(CmdSave, [this] { Save(); });
}

void KitchenNamesPanel::AddKitchen(forms::Panel& window, int kitchen) {
  constexpr int kFirstLabelNumber = 4;
  if (kitchen > 1) {
    auto* line = window.Make<QFrame>(QString("Line%1").arg(kitchen - 1));
    line->setFrameShape(QFrame::HLine);
    line->setForegroundRole(QPalette::Mid);
    forms::Place(line, Frame2, {120, Top(kitchen, 0) - 120, 2532, 15});
  }
  for (int workshop = 0; workshop <= KitchenNames::kWorkshops; ++workshop) {
    QString caption = QString("Кухня%1").arg(kitchen);
    QString name = QString("Text%1").arg(kitchen);
    if (workshop > 0) {
      caption += QString(" Цех№%1").arg(workshop);
      name += QString::number(workshop);
    }
    // The number follows from the boxes made so far, so the label has to be made before its box is
    // added to the list. The labels of kitchen 1 are Label4 to Label7, and kitchen 2 begins with
    // Label8.
    auto* label =
        window.Make<QLabel>(QString("Label%1").arg(kFirstLabelNumber + std::ssize(boxes_)), caption);
    auto* text = window.Make<QLineEdit>(name);
    forms::Place(label, Frame2, {120, Top(kitchen, workshop), 1320, kRowHeight});
    forms::Place(text, Frame2, {1440, Top(kitchen, workshop), 1212, kRowHeight});
    boxes_.push_back({kitchen, workshop, text});
  }
}

void KitchenNamesPanel::Open() {
  Show(KitchenNames(common::ShopSettings(db_)));
  Frame2->show();
}

void KitchenNamesPanel::Show(const KitchenNames& names) {
  for (const auto& [kitchen, workshop, text] : boxes_) {
    text->setText(names.At(kitchen, workshop));
    text->setCursorPosition(0);  // or the padding would be all that shows
  }
}

void KitchenNamesPanel::Save() {
  KitchenNames names;
  for (const auto& [kitchen, workshop, text] : boxes_) names.At(kitchen, workshop) = text->text();
  // A kitchen whose boxes are all empty stays unnamed, but a single filled box brings the usual
  // names into the other three.
  names.Complete();
  Show(names);
  names.Save(db_);
  prompts_.Say("настройки сохранены", "Системный отчёт");
}

}  // namespace backoffice
