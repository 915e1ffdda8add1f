// A dialog's boxes as one struct of texts, which a rule can check without knowing the dialog.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <utility>
#include <vector>

#include "backoffice/catalog/refusal.h"
#include "platform/forms/form.h"
#include "platform/values/code_pages.h"

namespace backoffice {

/// A dialog without the buttons that minimise and maximise.
inline constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// A drop-down list that also takes typed text, exactly as it is typed.
inline QComboBox* MakeCombo(forms::Panel& panel, const QString& name, const QStringList& items) {
  auto* combo = panel.Make<QComboBox>(name);
  combo->setEditable(true);
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(items);
  combo->setMaxVisibleItems(12);
  return combo;
}

/// "first" to "last".
inline QStringList NumberItems(int first, int last) {
  QStringList items;
  for (int number = first; number <= last; ++number) items << QString::number(number);
  return items;
}

template <class Texts>
class EntryBoxes {
 public:
  using Field = QString Texts::*;

  QLineEdit* Add(Field field, QLineEdit* box) { return boxes_.emplace_back(field, box).second; }
  QComboBox* Add(Field field, QComboBox* combo) {
    Add(field, combo->lineEdit());
    return combo;
  }

  void Show(const Texts& texts) const {
    for (const auto& [field, box] : boxes_) box->setText(texts.*field);
  }

  void SetEnabled(bool enabled) const {
    for (const auto& [field, box] : boxes_) {
      auto* const combo = qobject_cast<QComboBox*>(box->parent());
      (combo ? static_cast<QWidget*>(combo) : box)->setEnabled(enabled);
    }
  }

  Texts Read() const {
    Texts texts;
    for (const auto& [field, box] : boxes_) texts.*field = box->text();
    return texts;
  }

  /// Runs `save`. When that refuses a box, says why, selects the box's text and returns false. So does a box
  /// that holds text the tables cannot hold.
  bool Accepts(forms::Prompts& prompts, const forms::Handler& save, const QString& title = {}) const {
    try {
      for (const auto& [field, box] : boxes_) {
        if (!FitsCp1251(box->text())) throw Refusal<Texts>(field, UnstorableText().Text());
      }
      save();
      return true;
    } catch (const Refusal<Texts>& refusal) {
      prompts.Alert(refusal.Text(), title);
      for (const auto& [field, box] : boxes_) {
        if (field != refusal.field) continue;
        if (refusal.proposal) box->setText(*refusal.proposal);
        forms::FocusAndSelect(box);
      }
      return false;
    }
  }

 private:
  std::vector<std::pair<Field, QLineEdit*>> boxes_;
};

}  // namespace backoffice
