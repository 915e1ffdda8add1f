// frmLogin, the login window.
#pragma once

#include <QComboBox>
#include <QPushButton>

#include "platform/forms/form.h"
#include "pos/core/desk.h"

namespace pos {

class frmLogin : public forms::Form {
  Q_OBJECT

 public:
  explicit frmLogin(const Desk& desk);

  enum class Ways { OkOrCancel, OkOnly, CancelOnly };
  /// Shows the window with the first of the names chosen.
  void AskName(const QStringList& names, Ways ways);
  /// Shows the window with a scanned password card, which only needs confirming.
  void AskCard(const QString& card);
  void AskAgain();

  /// Empty for a login by card.
  QString Name() const { return Combo1->currentText(); }
  QString Password() const { return TxtPassword->text(); }
  void ForgetPassword() { TxtPassword->clear(); }

 signals:
  /// OK was pressed, and the window has hidden itself.
  void Submitted();

 private:
  void Open(Ways ways, QWidget* focus);

  const Desk& desk_;
  QLabel *nameLabel_, *passwordLabel_;
  QComboBox* Combo1;
  QLineEdit* TxtPassword;
  QPushButton *CmdOK, *cmdCancel;
};

}  // namespace pos
