/*
 * Reads the settings of one terminal and stores them again, one group at a time. Reading is
 * lenient: a missing or unusable value is replaced by a fallback or moved into its range, so a
 * damaged setting still gives a complete TerminalSetup. Saving is strict: each function checks its
 * values first and throws before it writes anything. The formats are shared by the two directions,
 * so the text that a save function builds and the positions that ReadTerminalSetup picks out must
 * change together.
 */
#include "pos/admin/terminal_setup.h"

#include <algorithm>

#include "platform/system/text_file.h"
#include "platform/values/number_text.h"

namespace pos {
namespace {

namespace setting = common::setting;

constexpr int kMaxFeedLines = 20;
constexpr int kLongestReceiptNumber = 999'999'999;

/// The bytes that follow the code-page choice in the printer's options file, as the printer expects them.
constexpr int kPrinterCommandTail[] = {29, 86, 1, 27, 33, 16, 0, 0, 29, 107, 3, 0, 0};

// Only the last character counts, so "COM3" gives 3, and text that does not end in a digit gives
// 1. One digit is enough while kLastComPort is below 10.
int PortNumber(const QString& name) { return ParseInteger(name.right(1)).value_or(1); }

}  // namespace

TerminalSetup ReadTerminalSetup(db::Connection& db, const sys::InstallFolder& home, int terminal,
                                int reserve) {
  const common::ShopSettings shop(db);
  TerminalSetup setup;
  setup.receiptNumber = shop.Integer(setting::ReceiptCounter(terminal)).value_or(0);
  const int monitor = shop.Integer(setting::MonitorType(terminal)).value_or(1);
  // A layout that kMonitorOrder does not list is read as 1, the same as a missing one, so the
  // window can always select a button for it.
  setup.monitor = {std::ranges::count(kMonitorOrder, monitor) ? monitor : 1,
                   shop.Integer(setting::HighDensity(terminal)) == 1};

  const QString scanner = shop.Text(setting::Scanner(terminal));
  // The text has fixed positions: one digit of port, a separator, then up to six digits of speed.
  // "3_19200" gives port 3 and speed 19200. A port outside 1 to 8 becomes 0, the keyboard scanner,
  // and an unlisted speed becomes 9600.
  const int port = ParseInteger(scanner.left(1)).value_or(0);
  const int speed = ParseInteger(scanner.mid(2, 6)).value_or(0);
  setup.scanner = {port >= 1 && port <= kLastComPort ? port : 0,
                   std::ranges::count(kScannerSpeeds, speed) ? speed : 9600};

  PlainPrinterChoice& printer = setup.printer;
  const int mode = shop.Integer(setting::PrintMode(terminal)).value_or(2);
  // Only 0 and 1 are taken over from the stored number. The 2 that stands in for a missing value
  // therefore ends as None, like any other number.
  printer.mode = mode == 0 || mode == 1 ? static_cast<PrintMode>(mode) : PrintMode::None;
  if (const QString port = shop.Text(setting::PrinterPort(terminal)); !port.isEmpty()) printer.port = port;
  const int width = shop.Integer(setting::PrintWidth(terminal)).value_or(30);
  // A missing width has already become 30 here, while a stored width that is not offered, such as
  // 40, becomes 24.
  printer.width = width == 24 || width == 30 || width == 36 ? width : 24;
  printer.feed = std::clamp(shop.Integer(setting::FeedLines(terminal)).value_or(0), 0, kMaxFeedLines);
  const PrinterOptions options = ReadPrinterOptions(home);
  // Positions 0 and 3 are where SavePlainPrinter puts the 866 switch and the code page; 27 and 116
  // lie between them.
  printer.dosCodePage = options[0] == 1;
  printer.codePage = options[3];

  const int model = shop.Integer(setting::ScalesModel(terminal)).value_or(0);
  // The port is looked up under the reserve number, the model under the terminal's own. A stored
  // "COM9" is clamped to 8 and "COM0" to 1.
  setup.scales = {model >= 0 && model <= kLastScalesModel ? model : 0,
                  std::clamp(PortNumber(shop.Text(setting::ScalesPort(reserve))), 1, kLastComPort)};
  return setup;
}

void SaveReceiptNumber(db::Connection& db, int terminal, int number) {
  if (number < 0 || number > kLongestReceiptNumber) throw OutOfRange();
  common::WriteSetting(db, setting::ReceiptCounter(terminal), number);
}

void SaveMonitor(db::Connection& db, int terminal, MonitorChoice choice) {
  if (!std::ranges::count(kMonitorOrder, choice.type)) throw OutOfRange();
  // Both values belong to one choice, so they are stored together or not at all.
  db::Transaction transaction(db);
  common::WriteSetting(db, setting::MonitorType(terminal), choice.type);
  common::WriteSetting(db, setting::HighDensity(terminal), choice.hiDensity ? 1 : 0);
  transaction.Commit();
}

void SaveScanner(db::Connection& db, int terminal, ScannerChoice choice) {
  if (choice.port < 0 || choice.port > kLastComPort || !std::ranges::count(kScannerSpeeds, choice.speed))
    throw OutOfRange();
  // ReadTerminalSetup relies on the port being a single digit here, which the check above ensures.
  // A single write needs no transaction of its own.
  common::WriteSetting(db, setting::Scanner(terminal), QString("%1_%2").arg(choice.port).arg(choice.speed));
}

void SavePlainPrinter(db::Connection& db, const common::Machine& machine, int terminal,
                      const PlainPrinterChoice& choice) {
  // The settings file is consulted before the transaction starts, so an undescribed port changes
  // neither the database nor the options file.
  if (machine.settings.Text("ports/" + choice.port).isEmpty())
    throw Error("Порт " + choice.port + " не описан в файле настроек!");
  if (choice.width != 24 && choice.width != 30 && choice.width != 36) throw OutOfRange();
  if (choice.feed < 0 || choice.feed > kMaxFeedLines || choice.codePage < 0 || choice.codePage > 0xFF)
    throw OutOfRange();

  db::Transaction transaction(db);
  common::WriteSetting(db, setting::PrintMode(terminal), static_cast<int>(choice.mode));
  common::WriteSetting(db, setting::PrinterPort(terminal), choice.port);
  common::WriteSetting(db, setting::PrintWidth(terminal), choice.width);
  common::WriteSetting(db, setting::FeedLines(terminal), choice.feed);
  // Last before the commit, so that a file that cannot be written leaves the database as it was.
  QStringList options{choice.dosCodePage ? "1" : "0", "27", "116", QString::number(choice.codePage)};
  for (const int byte : kPrinterCommandTail) options << QString::number(byte);
  sys::WriteLines(machine.home.Path(kPrinterOptionsFile), {options.join(',')});
  transaction.Commit();
}

void SaveScales(db::Connection& db, int terminal, int reserve, ScalesChoice choice) {
  // The lowest port is 1, unlike the scanner's, where 0 has a meaning of its own.
  if (choice.model < 0 || choice.model > kLastScalesModel || choice.port < 1 || choice.port > kLastComPort)
    throw OutOfRange();
  db::Transaction transaction(db);
  common::WriteSetting(db, setting::ScalesModel(terminal), choice.model);
  common::WriteSetting(db, setting::ScalesPort(reserve), QString("COM%1").arg(choice.port));
  transaction.Commit();
}

void SaveTerminalNumbers(const sys::InstallFolder& home, TerminalNumbers numbers) {
  if (!numbers.Valid()) throw Error("Номера терминала и резервного чека должны быть разными, от 1 до 24!");
  sys::WriteLines(home.Path(kTerminalFile), {QString("%1,%2").arg(numbers.terminal).arg(numbers.reserve)});
}

void SaveTare(db::Connection& db, const sys::InstallFolder& home, const TareOptions& tare) {
  // The first number is the on/off switch, the next four are weights and the last four are goods
  // codes. Everything is checked before the file is written, so a refused entry leaves the old
  // file in place.
  if (tare[0] != 0 && tare[0] != 1) throw OutOfRange();
  for (size_t bottle = 1; bottle <= 4; ++bottle) {
    // A weighed-goods barcode carries at most 32767 grams, so a heavier bottle could never be taken off.
    if (tare[bottle] < 0 || tare[bottle] > 0x7FFF) throw OutOfRange();
    // A bottle's code lies four places after its weight: bottle 2 has its weight at 2 and its code
    // at 6. Code 0 skips the catalog query.
    const int code = tare[bottle + 4];
    if (code < 0) throw OutOfRange();
    if (code != 0 && db.Query("SELECT COD FROM TOVAR WHERE COD=? AND COD1=1", {code}).Empty())
      throw Error(QString("Товара с кодом %1 нет в базе данных!").arg(code));
  }
  QStringList numbers;
  for (const int number : tare) numbers << QString::number(number);
  sys::WriteLines(home.Path(kTareFile), {numbers.join(',')});
}

}  // namespace pos
