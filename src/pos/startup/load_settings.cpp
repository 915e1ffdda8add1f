/*
 * Copies the shop's stored settings into desk.settings. LoadSettings first fills gaps in the
 * database through StoreDefaults, then lets three readers work on a copy of the settings, which
 * replaces the running ones only when nothing has thrown. LoadMonitor stands apart and writes its
 * two fields directly. Many fields are stored per terminal, so TermNum and RezervNum must be set
 * before either is called.
 */
#include "pos/startup/load_settings.h"

#include <algorithm>

#include "common/shop_settings.h"
#include "platform/values/number_text.h"
#include "pos/core/install_files.h"

namespace pos {
namespace {

namespace setting = common::setting;
using common::Setting;
using common::ShopSettings;

constexpr int kLastScalesModel = 5;
constexpr int kFactoryScannerSpeed = 9600;
constexpr int kTaxNameLength = 20;

// An empty optional compares less than any number, so the first test already rejects a missing
// field. 255 passes, while 256 and -1 come back as nullopt.
std::optional<int> Byte(const ShopSettings& shop, Setting field) {
  const std::optional<int> number = shop.Integer(field);
  return number >= 0 && number <= 0xFF ? number : std::nullopt;
}

// Needs TermNum, because some of the fields belong to one terminal. Good values are left as they
// are, and a single commit at the end covers all the writes.
void StoreDefaults(Desk& desk) {
  const ShopSettings shop(desk.db);
  const BuiltInConfig& config = desk.config;
  const std::pair<Setting, int> numbers[] = {
      {setting::kStockHidden, 0},
      {setting::kCardPrefix, config.Number(ResourceConfig::CardPrefix)},
      {setting::kWeighedPrefix, config.Number(ResourceConfig::WeighedPrefix)},
      {setting::kWeighedCodeDigits, config.Number(ResourceConfig::WeighedCodeDigits)},
      {setting::kLanguage, 0},
      {setting::kPriceEditAllowed, 0},
      {setting::kCigarettePercent, 0},
      {setting::kStampRule, 0},
      {setting::ScalesModel(desk.TermNum), 0},
      {setting::CardTerminalOn(desk.TermNum), 0},
  };

  db::Transaction transaction(desk.db);
  const auto store = [&](Setting field, const db::Value& value) {
    common::WriteSetting(desk.db, field, value);
  };
  // Each of these is read as a byte, so one outside a byte is nonsense too.
  for (const auto& [field, value] : numbers) {
    if (!Byte(shop, field)) store(field, value);
  }
  // In this text the port is the first character and the speed starts at the third: ReadDevices
  // reads "0_9600" as port 0 and speed 9600.
  if (shop.Text(setting::Scanner(desk.TermNum)).isEmpty()) store(setting::Scanner(desk.TermNum), "0_9600");
  // A missing switch is not greater than 1, so it stays missing and ReadTaxes takes it as off. A
  // stored 2 resets the switch and both tax texts together.
  if (shop.Integer(setting::kTaxesOn) > 1) {
    store(setting::kTaxesOn, 0);
    store(setting::kTax1, "105Tax 1");
    store(setting::kTax2, "210Tax 2");
  }
  if (config.IsOn(ResourceConfig::Plim)) store(setting::kOfficeMode, 1);
  transaction.Commit();
}

Taxes ReadTaxes(const ShopSettings& shop) {
  Taxes taxes{.TaxOn = shop.Integer(setting::kTaxesOn) == 1};
  // With taxes off the loop never starts and the kinds keep their default values.
  for (size_t i = 0; taxes.TaxOn && i < taxes.kinds.size(); ++i) {
    const QString text = shop.Text(i == 0 ? setting::kTax1 : setting::kTax2);
    // The text is one digit of group, two of percent, then the name: "105Tax 1" gives group 1, 5
    // percent and "Tax 1". If either number cannot be read, that kind stays at its default.
    const std::optional<int> group = ParseInteger(text.left(1));
    const std::optional<int> percent = ParseInteger(text.mid(1, 2));
    if (group && percent >= 0) taxes.kinds[i] = {*group, *percent, text.mid(3, kTaxNameLength)};
  }
  return taxes;
}

// settings arrives holding the values of the previous login, and the fields set with |= or under a
// condition depend on that.
void ReadSelling(const ShopSettings& shop, const BuiltInConfig& config, Settings& settings) {
  const int inputMode = shop.Integer(setting::kInputMode).value_or(0);
  // Wholesale access hides the touch keys, but leaves the touch mode as an earlier login or its switch left
  // it: the layouts settle the two.
  if (inputMode != setting::kWholesaleAccess) settings.TouchMode = inputMode == setting::kTouchMode;
  settings.touchKeys = inputMode == setting::kTouchMode;
  settings.OptAccess = inputMode == setting::kWholesaleAccess;
  settings.PlimMode = config.IsOn(ResourceConfig::Plim);
  // These three are only ever set here: one that a login found on stays on until the program restarts, as
  // the settings window that changes them asks.
  settings.OstHide |= settings.PlimMode || shop.Integer(setting::kStockHidden) == 1;
  // An empty optional is unequal to 0, so a missing field counts as on in these two lines.
  // StoreDefaults has already filled in the price field; bonus cards need an exact 1.
  settings.PriseEdit = shop.Integer(setting::kPriceEditAllowed) != 0;
  settings.autoRefresh = shop.Integer(setting::kAutoRefresh) != 0;
  settings.bonusCards = shop.Integer(setting::kBonusOn) == 1;
  for (int panel = 1; QString & name : settings.panelNames) name = shop.Text(setting::PanelName(panel++));

  settings.DkPrefix = Byte(shop, setting::kCardPrefix).value_or(config.Number(ResourceConfig::CardPrefix));
  settings.VesPrefix =
      Byte(shop, setting::kWeighedPrefix).value_or(config.Number(ResourceConfig::WeighedPrefix));
  settings.VesFormat =
      Byte(shop, setting::kWeighedCodeDigits).value_or(config.Number(ResourceConfig::WeighedCodeDigits));
  settings.SigProz = Byte(shop, setting::kCigarettePercent).value_or(0);
  settings.AkzRule = Byte(shop, setting::kStampRule).value_or(0);
  const QString split = shop.Text(setting::kReceiptSplit);
  // Only a text of exactly four characters counts. "2100" turns on ChekSplit by its first
  // character and leaves AkzInNF alone, since the second is not '2'.
  settings.ChekSplit |= split.size() == 4 && split[0] == '2';
  settings.AkzInNF |= split.size() == 4 && split[1] == '2';
  settings.taxes = ReadTaxes(shop);
}

void ReadPlainPrinter(const ShopSettings& shop, int terminal, Settings& settings) {
  const int width = shop.Integer(setting::PrintWidth(terminal)).value_or(0);
  // Just 24, 30 and 36 are possible widths: a stored 32 or a missing value becomes 24. It must be
  // set before the receipt lines below, which are cut to it.
  settings.PrnWidth = width == 30 || width == 36 ? width : 24;
  settings.PrnMode = static_cast<PrintMode>(
      Byte(shop, setting::PrintMode(terminal)).value_or(static_cast<int>(PrintMode::None)));
  settings.PrnFeed = Byte(shop, setting::FeedLines(terminal)).value_or(0);
  settings.PrnPath = shop.Text(setting::PrinterPort(terminal));
  const auto line = [&](Setting field) { return shop.Text(field).left(settings.PrnWidth); };
  std::ranges::transform(setting::kReceiptHead, settings.ChekHead.begin(), line);
  settings.ChekEnd = line(setting::kReceiptEnd);
  // Two characters for each repeat: width 24 gives 12 repeats and fills the line exactly, as all
  // three widths are even.
  settings.ChekSep = QString("- ").repeated(settings.PrnWidth / 2);
}

void ReadDevices(const ShopSettings& shop, const Desk& desk, Settings& settings) {
  const int terminal = desk.TermNum;
  // The port is the last character of the stored text, so "COM3" gives 3; a text that does not end
  // in a digit gives 0.
  const auto portNumber = [&](Setting field) { return ParseInteger(shop.Text(field).right(1)).value_or(0); };
  settings.FiskType = Byte(shop, setting::FiscalType(terminal)).value_or(0);
  settings.FiskPort = portNumber(setting::PrinterPort(terminal));
  const int model = Byte(shop, setting::ScalesModel(terminal)).value_or(0);
  settings.ScaleType = model <= kLastScalesModel ? model : 0;
  // Looked up by the reserve number, unlike the scales model above, which goes by the terminal
  // number.
  settings.ScalePort = portNumber(setting::ScalesPort(desk.RezervNum));
  settings.TermMode = Byte(shop, setting::CardTerminalOn(terminal)).value_or(0);
  const QString scanner = shop.Text(setting::Scanner(terminal));
  // The second character is skipped as a separator. A speed that is missing, unreadable or not
  // positive becomes 9600 below.
  const int speed = ParseInteger(scanner.mid(2, 6)).value_or(0);
  settings.scannerPort = ParseInteger(scanner.left(1)).value_or(0);
  settings.scannerSpeed = speed > 0 ? speed : kFactoryScannerSpeed;
}

}  // namespace

void LoadMonitor(Desk& desk) {
  const ShopSettings shop(desk.db);
  if (shop.IsNull(setting::MonitorType(desk.TermNum))) throw db::Error("Не выбран монитор терминала");
  desk.settings.MonType = shop.Integer(setting::MonitorType(desk.TermNum)).value_or(0);
  desk.settings.HiDensity = shop.Integer(setting::HighDensity(desk.TermNum)) == 1;
}

void LoadSettings(Desk& desk) {
  StoreDefaults(desk);
  const ShopSettings shop(desk.db);
  // Starts from the running settings, so that the monitor fields from LoadMonitor and the switches
  // that only turn on are carried over.
  Settings settings = desk.settings;
  ReadSelling(shop, desk.config, settings);
  ReadPlainPrinter(shop, desk.TermNum, settings);
  ReadDevices(shop, desk, settings);
  settings.PrnOpt = ReadPrinterOptions(desk.machine.home);
  settings.Tara = ReadTareOptions(desk.machine.home);
  desk.settings = std::move(settings);

  desk.Lng = Byte(shop, setting::kLanguage).value_or(0);
  // A translation file that cannot be imported is no reason to keep the shop from selling.
  if (desk.Lng > 0) desk.prompts.Guard([&] { SetupTranslations(desk.db, desk.machine); });
  // Built after the import above, so that it can pick up texts which that has just stored.
  desk.UiText = Dictionary(desk.db, desk.Lng);
}

}  // namespace pos
