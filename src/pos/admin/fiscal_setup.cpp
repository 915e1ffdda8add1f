/*
 * Loads and stores one terminal's fiscal printer settings along with the shop's stamp rule, and
 * works out a report period. Reading replaces unusable stored values with defaults, while saving
 * refuses them with OutOfRange before anything is written.
 */
#include "pos/admin/fiscal_setup.h"

#include <algorithm>

#include "common/schema.h"
#include "common/shop_settings.h"
#include "platform/values/number_text.h"
#include "pos/admin/terminal_setup.h"

namespace pos {
namespace {

namespace setting = common::setting;

constexpr int kDaysBack = 30;

}  // namespace

FiscalSetup ReadFiscalSetup(db::Connection& db, int terminal) {
  const common::ShopSettings shop(db);
  FiscalSetup setup;
  const int type = shop.Integer(setting::FiscalType(terminal)).value_or(0);
  // A type not in the list is read as 0, no fiscal printer.
  setup.type = std::ranges::count(kFiscalTypes, type) ? type : 0;
  // The port is stored as text and its last character is the number: "COM3" gives 3. A missing or
  // unreadable value gives 1.
  setup.port = std::clamp(ParseInteger(shop.Text(setting::PrinterPort(terminal)).right(1)).value_or(1), 1,
                          kLastComPort);
  // A missing setting compares unequal to 1 and so means off.
  setup.cardTerminal = shop.Integer(setting::CardTerminalOn(terminal)) == 1;
  const int rule = shop.Integer(setting::kStampRule).value_or(0);
  setup.stampRule = std::ranges::count(kStampRules, rule) ? rule : 0;
  return setup;
}

void SaveFiscalSetup(db::Connection& db, int terminal, const FiscalSetup& setup) {
  if (!std::ranges::count(kFiscalTypes, setup.type) || !std::ranges::count(kStampRules, setup.stampRule) ||
      setup.port < 1 || setup.port > kLastComPort) {
    throw OutOfRange();
  }
  // A definition commits by itself, so it comes before the settings and not among them.
  if (setup.stampRule != 0) common::CreateStampTable(db);
  // The four settings are committed together, so a failure halfway does not leave a new type with
  // an old port.
  db::Transaction transaction(db);
  common::WriteSetting(db, setting::FiscalType(terminal), setup.type);
  common::WriteSetting(db, setting::PrinterPort(terminal), QString("COM%1").arg(setup.port));
  common::WriteSetting(db, setting::CardTerminalOn(terminal), setup.cardTerminal ? 1 : 0);
  common::WriteSetting(db, setting::kStampRule, setup.stampRule);
  transaction.Commit();
}

DayRange ProposedReportPeriod(QDate today) {
  // On 15 March this lands in February and proposes all of it; on 31 March it lands on 1 March and
  // proposes March itself.
  const QDate day = today.addDays(-kDaysBack);
  const QDate first(day.year(), day.month(), 1);
  return {first, first.addDays(first.daysInMonth() - 1)};
}

}  // namespace pos
