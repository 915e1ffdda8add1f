// The real cash-desk program on a shop's database, worked as a cashier would.
#pragma once

#include <memory>

#include "pos/startup/dorvano.h"
#include "support/shop.h"
#include "support/user.h"

namespace support {

class CashDesk {
 public:
  /// `config` holds changes to the built-in values; the full edition unless it says otherwise. Nothing runs
  /// yet, so a test can first change the shop's settings and the install folder's files.
  explicit CashDesk(const QString& connectionString, const QString& config = {});
  explicit CashDesk(Shop& shop, const QString& config = {}) : CashDesk(shop.ConnectionString(), config) {}
  ~CashDesk();

  /// Starts the program, or starts it anew, and waits for its login window.
  void Start();
  /// Fills the login window in and confirms it.
  void SubmitLogin(const QString& name, const QString& password);
  /// Starts the program, or asks for a change of user, and logs in. Takes the greeting and leaves other
  /// messages. Throws when the login fails: the login window asks again, or the program has ended.
  void LogIn(const QString& name, const QString& password = "1");
  /// Logs in as a new staff member with that role, named "Кассир" and the role, with code 10 + the role.
  void LogInAs(pos::Role role = pos::Role::Manager);
  void UseTerminal(int terminal, int reserve);

  /// The sale window.
  QWidget* Window() const { return window_; }
  QString Text(const QString& control) const { return TextOf(window_, control); }
  QString Total() const { return Text("TextSumma"); }
  /// The receipt grid's rows: "code|name|quantity|price|sum".
  QStringList Lines() const { return GridRows(window_, "DataGrid2"); }
  QStringList PrintFile() const;

  /// As a scanner that types like a keyboard does it: Ctrl+B, the text, Enter.
  void Scan(const QString& text);
  /// Finds the goods by typing the code on the numeric pad, takes them and types the quantity.
  void Enter(int code, const QString& quantity);
  /// F2, the amount, Enter.
  void PayCash(const QString& amount = {});
  /// Ctrl+F2, then Enter for the amount proposed, or another amount first.
  void PayByCard(const std::optional<QString>& amount = {});
  void Choose(const QString& item) { support::Choose(window_, item); }

  pos::Desk& State() { return program_->GetDesk(); }
  bool Ended() const { return ended_; }

  TestMachine machine;
  ScriptedPrompts& prompts = machine.prompts;

 private:
  QString connectionString_;
  QString config_;
  std::unique_ptr<pos::Dorvano> program_;
  QWidget* splash_ = nullptr;
  QWidget* window_ = nullptr;
  bool ended_ = false;
};

}  // namespace support
