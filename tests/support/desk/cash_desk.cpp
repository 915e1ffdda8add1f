/*
 * Plays the person at a cash desk for the tests: it starts the program on a simulated machine,
 * logs people in and presses the keys for scanning and paying. Start builds a new program and
 * shows the login, SubmitLogin answers it once, and LogIn does whatever is needed to get someone
 * to work. window_ is the link between them: it is null until a login has brought up Form1, and
 * the scanning and paying methods activate it, so they need a login first.
 */
#include "support/desk/cash_desk.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/system/text_file.h"
#include "pos/core/install_files.h"

namespace support {
namespace {

/// Spares the test the wait for one of the splash window's timers, unless that has fired by itself.
void Hurry(QWidget* splash, const QString& timer) {
  // A timer that is no longer active has already done its work, and a second tick would do it
  // twice.
  if (Child<QTimer>(splash, timer)->isActive()) Tick(splash, timer);
}

}  // namespace

CashDesk::CashDesk(const QString& connectionString, const QString& config)
    : machine(pos::kProgramTitle, connectionString),
      connectionString_(connectionString),
      config_("103=0," + config) {}

CashDesk::~CashDesk() = default;

void CashDesk::Start() {
  // Destroys the old program before the new one is built, since two at once on one machine count
  // as a second copy.
  program_.reset();
  window_ = nullptr;
  ended_ = false;
  program_ =
      std::make_unique<pos::Dorvano>(machine.Get(), pos::BuiltInConfig(config_), [this] { ended_ = true; });
  ASSERT_TRUE(program_->Start());
  splash_ = support::Window("frmSplash1");
  Hurry(splash_, "Timer1");
}

void CashDesk::SubmitLogin(const QString& name, const QString& password) {
  QWidget* const login = support::Window("frmLogin");
  Fill(login, "Combo1", name);
  Fill(login, "TxtPassword", password);
  Press(Qt::Key_Return);
  Hurry(splash_, "Timer2");
  // Form1 appears with the first successful login and stays for later ones, so it is looked up
  // just once per start.
  if (!window_) window_ = FindWindow("Form1");
}

void CashDesk::LogIn(const QString& name, const QString& password) {
  // A login window that asks again after a failed login waits for the name already.
  if (!window_) {
    Start();
  } else if (!FindWindow("frmLogin")) {
    Choose("mnuReg");
  }
  SubmitLogin(name, password);
  // A login that failed asks again, or ends the program: then nobody works at the desk.
  if (!window_ || ended_ || FindWindow("frmLogin")) throw Error("the login failed: " + prompts.TakeMessage());
  // Takes out the greeting in the current language and puts the other messages back for the test
  // to check.
  for (const QString& message : prompts.TakeMessages()) {
    if (!message.startsWith(State().Translate("Привет"))) prompts.Say(message);
  }
}

void CashDesk::LogInAs(pos::Role role) {
  const int number = static_cast<int>(role);
  const QString name = QString("Кассир%1").arg(number);
  // Uses a connection of its own, as the desk may not have been started yet. REPLACE resets the
  // person at every call, with the plain password 1 even if a login has hashed it since; role 3
  // gives person 13.
  db::Connection(connectionString_)
      .Execute("REPLACE INTO PERSON (COD,NAME,PASS,ROLE) VALUES (?,?,'1',?)", {10 + number, name, number});
  LogIn(name);
}

void CashDesk::UseTerminal(int terminal, int reserve) {
  sys::WriteLines(machine.home.Path(pos::kTerminalFile), {QString("%1,%2").arg(terminal).arg(reserve)});
}

QStringList CashDesk::PrintFile() const { return sys::ReadLines(machine.home.Path("Print")); }

void CashDesk::Scan(const QString& text) {
  Activate(window_);
  Press(Qt::Key_B, Qt::ControlModifier);
  Type(text);
  Press(Qt::Key_Return);
}

void CashDesk::Enter(int code, const QString& quantity) {
  Activate(window_);
  TypeOnPad(QString::number(code));
  Press(Qt::Key_Enter);
  Press(Qt::Key_Enter);
  Type(quantity);
  Press(Qt::Key_Enter);
}

void CashDesk::PayCash(const QString& amount) {
  Activate(window_);
  Press(Qt::Key_F2);
  // No dialog means that the payment was refused; the reason is left in prompts for the test.
  if (!FindWindow("Dialog1")) return;
  Type(amount);
  Press(Qt::Key_Return);
}

void CashDesk::PayByCard(const std::optional<QString>& amount) {
  Activate(window_);
  Press(Qt::Key_F2, Qt::ControlModifier);
  QWidget* const dialog = FindWindow("Dialog1");
  if (!dialog) return;
  // Without an amount, the one the dialog offers is accepted as it stands.
  if (amount) Fill(dialog, "TxtCash", *amount);
  Press(Qt::Key_Return);
}

}  // namespace support
