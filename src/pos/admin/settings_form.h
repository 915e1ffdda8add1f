// What every settings window of the cash desk shares: checked saving and the plain way out.
#pragma once

#include "platform/forms/form.h"
#include "pos/core/desk.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;

namespace pos {

class SettingsForm : public forms::Form {
 public:
  /// Esc hides the window.
  SettingsForm(Desk& desk, const QString& name, const QString& caption);

 protected:
  /// Runs `work`. A box that it refuses is named, selected and given the focus; other failures go to the
  /// error boundary. True when it ran to its end.
  bool Save(const std::function<void()>& work);
  /// The message that follows a change that the cash desk applies only at its next start.
  void SayRestart() const;
  /// A box for a number of at most `digits` digits.
  QLineEdit* MakeNumberBox(const QString& name, int digits);
  QGroupBox* MakeFrame(const QString& name, const QString& caption);
  /// A row of `buttons` on the left and the button that hides the window, named `closeName`, on the right.
  QBoxLayout* MakeButtonRow(std::initializer_list<QWidget*> buttons, const QString& closeName = "CmdClose");
  /// Row `row` of `grid`: the caption's label, named `name`, and then `control`.
  void AddRow(QGridLayout* grid, int row, const QString& name, const QString& caption, QWidget* control,
              Qt::Alignment alignment = {});
  /// A push button that spans both columns of row `row`.
  void AddWideButton(QGridLayout* grid, int row, const QString& name, const QString& caption,
                     forms::Handler handler);

  Desk& desk_;
};

}  // namespace pos
