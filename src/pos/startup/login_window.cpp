/*
 * Collects a name and password, or a scanned card, and leaves the checking to whoever listens to
 * Submitted and Closed. AskName and AskCard fill the boxes and share Open, which sets texts,
 * buttons and position. AskAgain shows the window with its contents kept. Hiding does not clear
 * the boxes, so Name and Password can still be read after Submitted.
 */
#include "pos/startup/login_window.h"

#include <QFormLayout>
#include <QScreen>

namespace pos {

frmLogin::frmLogin(const Desk& desk)
    : Form(desk.prompts, "frmLogin", {}),
      desk_(desk),
      nameLabel_(Make<QLabel>("lblLabels0")),
      passwordLabel_(Make<QLabel>("lblLabels1")),
      Combo1(Make<QComboBox>("Combo1")),
      TxtPassword(Make<QLineEdit>("TxtPassword")),
      CmdOK(Make<QPushButton>("CmdOK", "OK")),
      cmdCancel(Make<QPushButton>("cmdCancel", "Cancel")) {
  QFont large = font();
  large.setPixelSize(16);
  setFont(large);
  Combo1->setEditable(true);
  // Names may be typed, but a typed one is not added to the list.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setMinimumWidth(240);
  TxtPassword->setEchoMode(QLineEdit::Password);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QFormLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(18, 18, 18, 14);
  layout->setSpacing(10);
  layout->addRow(nameLabel_, Combo1);
  layout->addRow(passwordLabel_, TxtPassword);
  layout->addRow("", buttons);

  On(Combo1, &QComboBox::activated, [this] { TxtPassword->setFocus(); });
  OnClick(CmdOK, [this] {
    hide();
    emit Submitted();
  });
  OnClick(cmdCancel, [this] { close(); });
  // Enter and Escape go through click(), which does nothing on a disabled button, so they obey the
  // choice made in Ways.
  for (QWidget* box : std::initializer_list<QWidget*>{Combo1, TxtPassword})
    OnEnter(box, [this] { CmdOK->click(); });
  OnEscape(this, [this] { cmdCancel->click(); });
  // The name can be chosen with the arrows without leaving the password box.
  OnKey(TxtPassword, [this](const forms::Key& key) {
    const int step = key.Is(Qt::Key_Up) ? -1 : key.Is(Qt::Key_Down) ? 1 : 0;
    // std::clamp needs an upper bound not below the lower one, hence the count check. With three
    // names, Down at index 2 stays at 2.
    if (step != 0 && Combo1->count() > 0)
      Combo1->setCurrentIndex(std::clamp(Combo1->currentIndex() + step, 0, Combo1->count() - 1));
    return step != 0;
  });
}

void frmLogin::AskName(const QStringList& names, Ways ways) {
  Combo1->clear();
  Combo1->addItems(names);
  TxtPassword->clear();
  Open(ways, ways == Ways::CancelOnly ? static_cast<QWidget*>(cmdCancel) : TxtPassword);
}

void frmLogin::AskCard(const QString& card) {
  // No selection leaves the name empty, and Dorvano::Identify takes that as a login by card.
  Combo1->setCurrentIndex(-1);
  TxtPassword->setText(card);
  Open(Ways::OkOnly, CmdOK);
}

void frmLogin::AskAgain() {
  Show();
  forms::FocusAndSelect(TxtPassword);
}

void frmLogin::Open(Ways ways, QWidget* focus) {
  // Texts are set at each opening, since the dictionary in desk_ can change between logins.
  setWindowTitle(QString(kProgramTitle) + " - " + desk_.Translate("Регистрация"));
  nameLabel_->setText(desk_.Translate("Пользователь:"));
  passwordLabel_->setText(desk_.Translate("Пароль:"));
  CmdOK->setEnabled(ways != Ways::CancelOnly);
  cmdCancel->setEnabled(ways != Ways::OkOnly);
  // The size must be settled before the centre is computed from rect() below.
  adjustSize();
  constexpr QPoint kBelowSplashTitle(0, 150);
  move(screen()->availableGeometry().center() - rect().center() + kBelowSplashTitle);
  Show();
  focus->setFocus();
}

}  // namespace pos
