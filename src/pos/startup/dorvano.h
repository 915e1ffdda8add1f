// The cash-desk program from its start to its end: connection, login, the sale window and shutdown.
#pragma once

#include <QLockFile>

#include <functional>
#include <memory>

#include "common/splash.h"
#include "platform/forms/timer.h"
#include "pos/core/desk.h"
#include "pos/fiscal/fiscal_printer.h"
#include "pos/fiscal/trade_scales.h"
#include "pos/startup/staff.h"

namespace pos {

class Form1;
class frmLogin;

class Dorvano {
 public:
  /// `ended` is called once, when the program has nothing left to do.
  Dorvano(common::Machine& machine, BuiltInConfig config, std::function<void()> ended);
  ~Dorvano();

  /// Shows the splash window; timers and windows drive the rest. False when another copy runs already.
  bool Start();

  Desk& GetDesk() { return desk_; }

 private:
  void ConnectDatabase();
  bool PrepareDesk();
  void AskToLogIn(const QString& card);
  void CheckLogin();
  std::optional<StaffMember> Identify();
  void OpenDeskFor(const StaffMember& user);
  void Greet();
  void AppClose();

  std::function<void()> ended_;
  QLockFile onlyCopy_;
  Desk desk_;
  FiscalPrinter fiscal_{desk_};
  TradeScales scales_{desk_};
  common::frmSplash1 splash_;
  forms::Timer connectTimer_;  // each lets a window paint before the slow step that follows it
  forms::Timer loginTimer_;
  std::unique_ptr<frmLogin> login_;
  std::unique_ptr<Form1> saleWindow_;
  bool StartupDone = false;
};

}  // namespace pos
