// A cash desk without its windows, with a fiscal printer behind the scripted driver.
#pragma once

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "pos/fiscal/fiscal_printer.h"
#include "support/test_machine.h"

namespace support {

inline constexpr int kFiscalTypes[] = {1, 4, 5, 7, 9, 10};
inline const QString kPrinterOff = "Фискальный принтер ОТКЛЮЧЕН!";

class FiscalTest : public testing::Test {
 protected:
  explicit FiscalTest(const QString& builtIn = "133=0") : desk(pc.Get(), pos::BuiltInConfig(builtIn)) {
    desk.TermNum = 2;
    desk.UserCode = 17;
    desk.userName = "Ольга";
    desk.settings.FiskPort = 3;
  }

  /// A new run of the program with that driver type, up to the login.
  void Choose(int type) {
    desk.settings.FiskType = type;
    fiscal.emplace(desk);
  }
  /// The same past the login, with a driver that has no script yet.
  void Start(int type) {
    driver.ForgetScript();
    Choose(type);
    fiscal->OpenFiscalPrinter();
    driver.TakeCalls();
  }

  /// The calls since the last time, joined by blanks. A MINI-FP command stands for its call, and "?" for the
  /// reading of the driver's error code.
  QString Calls() {
    static const QRegularExpression command(R"(\At400me\(&'(.*)'\)\z)");
    static const QRegularExpression code(R"(\A(LastError|ResultCode)\?\z)");
    return driver.TakeCalls().replaceInStrings(command, "\\1").replaceInStrings(code, "?").join(' ');
  }
  void Answers(const QString& command, const QString& answer) { driver.Writes(command, 0, answer); }
  QString Told() { return pc.prompts.TakeMessage(); }

  /// 2 × 12,50 in tax group 2, and half a kilogram at 110,00 without tax.
  static pos::Lines TwoLines() {
    return {{{.code = 7, .name = "Чай", .taxGroup = 2}, Units("2"), Sum("12,5"), Sum("25")},
            {{.code = 1234, .name = "Сыр", .ukt = "0406 10"}, Units("0,5"), Sum("110"), Sum("55")}};
  }
  static pos::TerminalReply Reply() {
    return {"4711", "VISA", "4444333322221111", "A1B2C3", "72.00", "Банк", "POS-9"};
  }

  TestMachine pc{pos::kProgramTitle, ""};
  ScriptedComponents& driver = pc.components;
  pos::Desk desk;
  std::optional<pos::FiscalPrinter> fiscal;
};

}  // namespace support
