/*
 * Drives a fiscal printer control by calling methods, setting properties and reading its result
 * code after the calls that matter. Checked joins a call with that reading and shows a refusal to
 * the cashier, so most operations are a chain of checked calls. Every receipt starts in
 * BeginReceipt, which sets the receipt type first, and ends with EndFiscalReceipt. What the
 * control has no method for goes through DirectIO.
 */
#include "pos/fiscal/opos_driver.h"

namespace pos {
namespace {

// The printer's own commands, which DirectIO passes on.
constexpr int kSignal = 130;
constexpr int kOpenDrawer = 131;
constexpr int kReadCash = 224;

constexpr int kClaimTimeLimit = 20;
constexpr int kUntaxed = 4;
constexpr int kPercentageDiscount = 3;
constexpr int kReceiptStation = 2;
constexpr int kReportByDate = 2;
constexpr const char* kInCash = "0";

}  // namespace

// A result code that cannot be read gives false as well, but no message, since there is no error
// to show.
bool OposDriver::Succeeded() {
  const std::optional<int> code = Code("ResultCode");
  if (code && code != 0) {
    desk_.prompts.Say(ErrorLine(*code, Get("ErrorString").Text()));
    ForgetFailure();
  }
  return code == 0;
}

// A refusal is returned, not thrown. A caller that ignores the result goes on to its next call.
bool OposDriver::Checked(const QString& method, const devices::Arguments& arguments) {
  Call(method, arguments);
  return Succeeded();
}

void OposDriver::DirectIO(int command, const QString& fields) {
  Call("DirectIO", {command, 0, Password("datecs_device") + ';' + fields});
}

bool OposDriver::Start() {
  // The order is fixed: a control is opened, then claimed, and only then enabled. Start returns
  // true even after a refusal, which the cashier has been shown by then; the beep tells that the
  // printer is ready.
  if (!Checked("Open", {"FiscPrinter"})) return true;
  Call("Claim", {kClaimTimeLimit});
  Set("DeviceEnabled", true);
  if (Succeeded()) Beep();
  return true;
}

// Undoes Start in reverse order: disable, release, close.
void OposDriver::Close() {
  Set("DeviceEnabled", false);
  Call("ReleaseDevice");
  Call("CloseService");
}

bool OposDriver::BeginReceipt(ReceiptType type) {
  Call("ClearError");
  // The type has to be set before the receipt begins, as BeginFiscalReceipt takes it from this
  // property.
  Set("FiscalReceiptType", static_cast<int>(type));
  return Checked("BeginFiscalReceipt", {true});
}

// Tax groups count from 1 in the till and from 0 here, so group 2 is sent as 1, while group 0 is
// sent as kUntaxed. A quantity of 1.250 goes as 1250.
void OposDriver::PrintItem(const ReceiptLine& line) {
  Checked("PrintRecItem",
          {Ref(GoodsText(line, 50)), 0, Ref(Long(line.quantity.Thousandths())),
           Long(line.taxGroup < 1 ? kUntaxed : line.taxGroup - 1), Ref(Currency(line.price)), ""});
}

void OposDriver::EndReceipt(Money payment, const devices::Variant& description) {
  Checked("PrintRecTotal", {0, Ref(Currency(RoundToKopeck(payment))), description});
  Checked("EndFiscalReceipt", {true});
}

std::optional<QString> OposDriver::AskPaymentDescription(const FiscalSale& document) {
  if (!document.ByCard()) return kInCash;
  QString code = desk_.prompts.Ask({.text = "Введите код трансакции платёжного терминала...",
                                    .title = "DATECS",
                                    .position = kQuestionPlace});
  if (code.isEmpty()) return std::nullopt;
  // The semicolon separates the payment kind from the code, so one typed by the cashier becomes a
  // space: "12;34" gives "3;12 34".
  return "3;" + code.replace(';', ' ');
}

void OposDriver::PrintSale(const FiscalSale& document) {
  // Asked before the receipt begins, so that a cashier who gives no code leaves nothing half
  // printed.
  const std::optional<QString> description = AskPaymentDescription(document);
  if (!description || !BeginReceipt(ReceiptType::Sales)) return;
  for (const ReceiptLine& line : document.lines) {
    PrintItem(line);
    if (line.discountPercent > 0)
      Checked("PrintRecItemAdjustment", {kPercentageDiscount, "", Ref(Currency(line.discountPercent)), 0});
  }
  EndReceipt(document.sale.payment.tendered.value_or(document.sale.totals.due), Ref(*description));
}

bool OposDriver::PrintReturn(const FiscalReturn& document) {
  if (!BeginReceipt(ReceiptType::Refund)) return false;
  for (const ReceiptLine& line : document.lines) PrintItem(line);
  EndReceipt(document.total, kInCash);
  return true;
}

bool OposDriver::MoveCash(Money amount) {
  // Zero counts as cash out, and the amount is sent without its sign because the receipt type
  // already gives the direction.
  if (!BeginReceipt(amount.IsPositive() ? ReceiptType::CashIn : ReceiptType::CashOut)) return false;
  Checked("PrintRecCash", {Currency(Absolute(amount))});
  Checked("EndFiscalReceipt", {true});
  return true;
}

void OposDriver::ReportDrawerCash() {
  DirectIO(kReadCash, "3;0;0;");
  // The answer to DirectIO is left in this property and is read before the printing calls follow.
  const QString cash = Get("ReservedWord").Text();
  const QString rule = "======================";
  Attempt(OnFailure::GoOn, [&] {
    Call("BeginNonFiscal");
    for (const QString& line : {rule, "СУММА В КАССЕ = " + cash, rule})
      Call("PrintNormal", {kReceiptStation, line});
    Call("EndNonFiscal");
  });
}

void OposDriver::PeriodReport(const QString& from, const QString& to, bool brief) {
  // From the first minute of the first day to the last minute of the last: dd.mm.yyyy becomes
  // ddmmyyyy0000 and ddmmyyyy2359.
  const QString first = QString(from).remove('.') + "0000";
  const QString last = QString(to).remove('.') + "2359";
  Call("BeginNonFiscal");
  brief ? Call("PrintReport", {kReportByDate, first, last})
        : Call("PrintPeriodicTotalsReport", {first, last});
  Call("EndNonFiscal");
}

void OposDriver::OpenDrawer() { DirectIO(kOpenDrawer, ""); }

void OposDriver::Beep() {
  DirectIO(kSignal, "1;");
  // Keeps the two signals apart.
  Pause(std::chrono::milliseconds(200));
  DirectIO(kSignal, "1;");
}

}  // namespace pos
