/*
 * Prints a greeting after login, with the bottle weights if they are switched on, and turns a
 * printing error into a message so that the login can go on.
 */
#include "pos/completion/login_slip.h"

#include "platform/devices/device_error.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "pos/completion/plain_printer.h"

namespace pos {
namespace {

QStringList SlipLines(const Desk& desk) {
  const Settings& settings = desk.settings;
  QStringList lines{desk.Translate("Привет") + ", " + desk.userName, settings.ChekSep,
                    FormatDate(desk.machine.clock.Today())};
  // The first number is the switch that SaveTare restricts to 0 or 1.
  if (settings.Tara[0] != 1) return lines;

  lines << settings.ChekSep;
  // Incremented before each use, so the four sizes take the weights at 1 to 4 and skip the switch
  // at 0. A weight of 350 is shown as 0.35 of a unit.
  size_t bottle = 0;
  for (const char* size : {" 0.5L = ", " 1.0L = ", " 1.5L = ", " 2.0L = "})
    lines << desk.Translate("Тара") + size +
                 FormatGeneral(Quantity::FromThousandths(settings.Tara[++bottle]));
  return lines << settings.ChekSep << desk.Translate("Взвешивать только ОДНУ бутылку!");
}

}  // namespace

void PrintLoginSlip(const Desk& desk) {
  const PrintMode mode = desk.settings.PrnMode;
  if (mode == PrintMode::None) return;
  try {
    PrintDocument(desk, Drawer::StaysShut, [&](PrintMode) { return SlipLines(desk); });
  } catch (const Error& error) {
    const QString trouble = mode == PrintMode::Page
                                ? desk.Translate("не могу найти принтер") + '!'
                                : desk.Translate("не могу отрыть порт") + ' ' + desk.settings.PrnPath;
    // Only device errors carry a number; for any other error the cast gives null and the message
    // shows 0.
    const auto* const device = dynamic_cast<const devices::DeviceError*>(&error);
    desk.prompts.Alert(trouble + "\r\nError: " + QString::number(device ? device->Number() : 0) + ' ' +
                       error.Text());
  }
}

}  // namespace pos
