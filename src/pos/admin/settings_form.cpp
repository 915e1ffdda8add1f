/*
 * Supplies the widgets and the checked saving from which the settings windows are assembled. A
 * window builds its frames with the helpers here, then passes its work to Save, which turns a
 * Refusal into a warning and a selected box. Captions given to the helpers for frames, rows and
 * wide buttons are translated here, so callers pass them untranslated.
 */
#include "pos/admin/settings_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include "pos/admin/field_checks.h"

namespace pos {

// The base class is initialised before desk_, so its arguments have to come from the parameter.
SettingsForm::SettingsForm(Desk& desk, const QString& name, const QString& caption)
    : Form(desk.prompts, name, desk.Translate(caption)), desk_(desk) {
  OnEscape(this, [this] { hide(); });
}

bool SettingsForm::Save(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Refusal& refusal) {
    desk_.Warn(refusal.Text());
    // The refusal carries an object name, which must equal the name the box was made with. If no
    // line edit has it, the warning alone remains. The focus is set after the warning, once the
    // message has been shown.
    if (auto* box = findChild<QLineEdit*>(refusal.control)) forms::FocusAndSelect(box);
    return false;
  }
}

void SettingsForm::SayRestart() const {
  desk_.prompts.Inform(desk_.Translate("Параметры программы изменены!") + '\n' +
                       desk_.Translate("Перезапустите программу!"));
}

QLineEdit* SettingsForm::MakeNumberBox(const QString& name, int digits) {
  auto* box = Make<QLineEdit>(name);
  box->setMaxLength(digits);
  box->setAlignment(Qt::AlignRight);
  // The width leaves room for two more digits than allowed, and never for fewer than six: a
  // 1-digit box is six zeros wide, a 10-digit date box twelve.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(std::max(digits, 4) + 2, '0')) + 12);
  return box;
}

QGroupBox* SettingsForm::MakeFrame(const QString& name, const QString& caption) {
  return Make<QGroupBox>(name, desk_.Translate(caption));
}

QBoxLayout* SettingsForm::MakeButtonRow(std::initializer_list<QWidget*> buttons, const QString& closeName) {
  auto* row = new QHBoxLayout;
  for (QWidget* button : buttons) row->addWidget(button);
  // The stretch takes up the spare width and so pushes the closing button to the right edge.
  row->addStretch();
  row->addWidget(MakeButton(closeName, desk_.Translate("Закрыть"), [this] { hide(); }));
  return row;
}

void SettingsForm::AddRow(QGridLayout* grid, int row, const QString& name, const QString& caption,
                          QWidget* control, Qt::Alignment alignment) {
  grid->addWidget(Make<QLabel>(name, desk_.Translate(caption)), row, 0);
  grid->addWidget(control, row, 1, alignment);
}

void SettingsForm::AddWideButton(QGridLayout* grid, int row, const QString& name, const QString& caption,
                                 forms::Handler handler) {
  grid->addWidget(MakeButton(name, desk_.Translate(caption), std::move(handler)), row, 0, 1, 2);
}

}  // namespace pos
