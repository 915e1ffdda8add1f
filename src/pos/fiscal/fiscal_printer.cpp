/*
 * Maps the desk's fiscal operations onto the driver of the configured type. Each operation gets a
 * new driver from DriverOf and does its work inside Run, which turns failures into a bool. The
 * component is owned here from OpenFiscalPrinter to Close and so outlives those drivers. Reports,
 * copies and cash movements stop at the first failed call, whereas receipts, display, drawer and
 * sounds go on past it. A failed article sync is kept in articlesSynced_ until the next receipt
 * reports it.
 */
#include "pos/fiscal/fiscal_printer.h"

#include <algorithm>
#include <utility>

#include "platform/values/number_text.h"
#include "pos/fiscal/exellio_driver.h"
#include "pos/fiscal/maria_driver.h"
#include "pos/fiscal/mini_fp_driver.h"
#include "pos/fiscal/opos_driver.h"
#include "pos/fiscal/underscore_drivers.h"

namespace pos {
namespace {

constexpr const char* kPrinterOff = "Фискальный принтер ОТКЛЮЧЕН!";

template <class Driver>
std::unique_ptr<FiscalDriver> Make(const FiscalDriver::Context& context) {
  return std::make_unique<Driver>(context);
}

// One row for each type that has a driver of its own. A type without a row, such as 2, gets the
// plain FiscalDriver and counts as printing no stamps.
constexpr struct DriverType {
  int FiskType;
  const char* identifier;
  std::unique_ptr<FiscalDriver> (*make)(const FiscalDriver::Context&);
  bool printsStamps = false;
} kDriverTypes[] = {
    {1, "OLE_MiniFP6.FP6", Make<Fp6Driver>},
    {4, "ArtSoft.ExellioFPU-550", Make<ExellioDriver>},
    {5, "OPOS.FiscalPrinter", Make<OposDriver>},
    {7, "ecrmini.t400", Make<MiniFpDriver>, true},
    {9, "ZVK_FiscalDll.ZVK_Fiscal", Make<ExternalDriver>, true},
    {10, "M304Manager.Application", Make<MariaDriver>, true},
};

const DriverType* FindType(int type) {
  const DriverType* found = std::ranges::find(kDriverTypes, type, &DriverType::FiskType);
  return found == std::end(kDriverTypes) ? nullptr : found;
}

}  // namespace

bool PrintsExciseStamps(int FiskType) {
  const DriverType* type = FindType(FiskType);
  return type && type->printsStamps;
}

std::unique_ptr<FiscalDriver> FiscalPrinter::DriverOf(int type) const {
  // A type that was chosen since the start has no component until the program is started again.
  const FiscalDriver::Context context{desk_, type == startedType_ ? FiskObj.get() : nullptr, FiskLog};
  const DriverType* known = FindType(type);
  // The base driver's printing does nothing and makes no component call, so without a printer Run
  // still returns true and no alert appears.
  return known ? known->make(context) : Make<FiscalDriver>(context);
}

bool FiscalPrinter::Run(OnFailure manner, const Work& work) {
  const std::unique_ptr<FiscalDriver> driver = DriverOf(desk_.settings.FiskType);
  bool succeeded = false;
  // Attempt returns an empty failure on success, hence the negation. The flag is set only once
  // Attempt has returned, so any other error that Guard stops leaves it false as well.
  desk_.prompts.Guard([&] { succeeded = !driver->Attempt(manner, [&] { work(*driver); }); });
  // Shown after the work is over, so that the message does not hold up an open document.
  if (const QString& trouble = driver->SideFailure(); !trouble.isEmpty()) desk_.prompts.Alert(trouble);
  return succeeded;
}

bool FiscalPrinter::RunOrReport(const Work& work) {
  const bool succeeded = Run(OnFailure::Stop, work);
  if (!succeeded) desk_.Alert(kPrinterOff);
  return succeeded;
}

bool FiscalPrinter::RequirePrinter() const {
  if (desk_.settings.FiskType == 0) desk_.Warn(kPrinterOff);
  return desk_.settings.FiskType != 0;
}

void FiscalPrinter::OpenFiscalPrinter() {
  // The type is tested first, so a call without a printer does not use up the single start. The
  // flag is set before the driver is tried, so a failed start is not repeated either.
  if (desk_.settings.FiskType < 1 || std::exchange(FiskOpened, true)) return;
  const DriverType* type = FindType(desk_.settings.FiskType);
  if (!type) return;

  bool connected = false;
  DriverLink::Failure failure;
  try {
    FiskObj = desk_.machine.components.Create(type->identifier);
    // Must precede DriverOf, which hands out the component only for the type that was started.
    startedType_ = type->FiskType;
    const std::unique_ptr<FiscalDriver> driver = DriverOf(startedType_);
    // Under GoOn a failed call does not end Start, so a driver can still report a connection. The
    // failure is then shown below as a connection error, and the component is kept.
    failure = driver->Attempt(OnFailure::GoOn, [&] { connected = driver->Start(); });
  } catch (const devices::ComponentError&) {
    connected = false;
  }

  if (!connected) {
    // Without the component every later driver call fails, which is how the operations come to
    // report the printer as off.
    FiskObj.reset();
    desk_.prompts.Alert(desk_.Translate("Нет связи с фискальным принтером") + "!\n\r" +
                        desk_.Translate("Перезапустите программу!"));
  } else if (failure) {
    desk_.prompts.Say(desk_.Translate("Ошибка подключения к фискальному принтеру") + "\n\r" +
                      ErrorLine(failure->Number(), failure->Text()));
  }
}

void FiscalPrinter::Close() {
  // Uses the started type, not the configured one, so that after a change of settings the port is
  // closed by the driver that opened it.
  const std::unique_ptr<FiscalDriver> driver = DriverOf(startedType_);
  driver->Attempt(OnFailure::GoOn, [&] { driver->Close(); });
  FiskObj.reset();
}

// A receipt goes on past a failed call, so that the printer is not left with it open.
void FiscalPrinter::PrintReceipt(const Work& work) {
  // Reading the flag also sets it back to true, so a failed sync counts against one receipt only.
  // If both the sync and the receipt fail, the cashier still sees a single alert.
  const bool synced = std::exchange(articlesSynced_, true);
  if (!Run(OnFailure::GoOn, work) || !synced) desk_.Alert(kPrinterOff);
}

void FiscalPrinter::SyncArticles(const Lines& lines) {
  // Stop breaks off at the first article that fails. Nothing is reported here, so each caller has
  // to be followed by a receipt or return that reads the flag.
  articlesSynced_ = Run(OnFailure::Stop, [&](FiscalDriver& driver) { driver.SyncArticles(lines); });
}

void FiscalPrinter::PrintChekFisk(const Sale& sale, const Lines& lines, bool last) {
  // The drawer comes before the NonFisk test, so it opens for a sale without a fiscal receipt too.
  OpenBoxFisk();
  if (sale.payment.NonFisk) return;
  // Syncs the goods of the whole sale, even when `lines` is only a part of it.
  SyncArticles(sale.receipt.lines);
  PrintReceipt([&](FiscalDriver& driver) { driver.PrintSale({sale, lines, last}); });
}

FiscalPrinter::ReturnPrint FiscalPrinter::PrintReturn(int cashier, int terminal) {
  bool completed = false;
  const bool synced = std::exchange(articlesSynced_, true);
  const bool ran = Run(OnFailure::GoOn, [&](FiscalDriver& driver) {
    completed = driver.PrintReturn({desk_.receipt.lines, desk_.ReceiptTotals().ChekSum, cashier, terminal});
  });
  if (!ran || !synced) desk_.Alert(kPrinterOff);
  // The driver's own answer comes first: a return it did not finish is Aborted. One that it
  // finished is Registered only if no call failed and the type has a row in the table. Type 0, for
  // example, completes in the base driver and gives NotRegistered.
  if (!completed) return ReturnPrint::Aborted;
  return ran && FindType(desk_.settings.FiskType) ? ReturnPrint::Registered : ReturnPrint::NotRegistered;
}

FiscalPrinter::ReturnPrint FiscalPrinter::PrintReturnFisk() {
  return PrintReturn(desk_.UserCode, desk_.TermNum);
}

void FiscalPrinter::BackFisk() {
  OpenBoxFisk();
  if (RequirePrinter()) static_cast<void>(PrintReturn(0, 0));
}

void FiscalPrinter::LastChkFisk() {
  if (desk_.ChekNo == 0) return desk_.prompts.Inform("Не найден чек для копирования!");
  RunOrReport([&](FiscalDriver& driver) {
    // The number is kept only when the driver reports success, so the next request for the same
    // receipt passes true as copiedBefore.
    if (driver.PrintCopy(desk_.ChekNo == LastChkCopied)) LastChkCopied = desk_.ChekNo;
  });
}

void FiscalPrinter::FiskInOut(Money amount) {
  if (!RequirePrinter()) return;
  bool moved = false;
  RunOrReport([&](FiscalDriver& driver) { moved = driver.MoveCash(RoundToKopeck(amount)); });
  // `moved` stays false after a refusal as well as after a failed call, so the drawer opens only
  // for a movement the printer accepted.
  if (moved) OpenBoxFisk();
}

FiscalPrinter::CashOut FiscalPrinter::CheckCashW(Money sum) {
  bool possible = false;
  // A failed call gives Failed, while Refused means that the driver ran and answered no.
  if (!RunOrReport([&](FiscalDriver& driver) { possible = driver.CanPayOut(RoundToKopeck(sum)); }))
    return CashOut::Failed;
  return possible ? CashOut::Done : CashOut::Refused;
}

FiscalPrinter::CashOut FiscalPrinter::FiskCashW(Money sum, const TerminalReply& reply) {
  bool paid = false;
  if (!RunOrReport([&](FiscalDriver& driver) { paid = driver.PayOut(RoundToKopeck(sum), reply); }))
    return CashOut::Failed;
  if (paid) OpenBoxFisk();
  return paid ? CashOut::Done : CashOut::Refused;
}

void FiscalPrinter::OpenBoxFisk() {
  // The result is dropped: a drawer call that fails neither alerts the cashier nor stops the
  // operation around it.
  if (desk_.config.IsOn(ResourceConfig::CashDrawer)) Run(OnFailure::GoOn, &FiscalDriver::OpenDrawer);
}

void FiscalPrinter::KassaFisk() { RunOrReport(&FiscalDriver::ReportDrawerCash); }

void FiscalPrinter::XReportFisk() {
  bool printed = false;
  RunOrReport([&](FiscalDriver& driver) { printed = driver.XReport(); });
  if (printed) OpenBoxFisk();
}

void FiscalPrinter::ZReportFisk() { RunOrReport(&FiscalDriver::ZReport); }

void FiscalPrinter::PeriodReportFisk(const QString& from, const QString& to, bool brief) {
  RunOrReport([&](FiscalDriver& driver) { driver.PeriodReport(from, to, brief); });
}

void FiscalPrinter::DisplayText(const QString& upper, const QString& lower, bool beep) {
  Run(OnFailure::GoOn, [&](FiscalDriver& driver) { driver.Display(upper, lower); });
  // The sound runs as a separate operation, so it is tried even if the display failed.
  if (beep) SoundFisk();
}

void FiscalPrinter::DisplayTotal(Money due) {
  DisplayText("ИТОГО:   " + FormatNumber(due), "СПАСИБО ЗА ПОКУПКУ!", false);
}

void FiscalPrinter::SoundFisk() { Run(OnFailure::GoOn, &FiscalDriver::Beep); }

void FiscalPrinter::Pay911(bool byCard) {
  // A type that does not override PayOpenReceipt, such as Exellio, leaves the open receipt as it
  // is.
  Run(OnFailure::GoOn, [&](FiscalDriver& driver) { driver.PayOpenReceipt(byCard); });
}

void FiscalPrinter::Annul911() { Run(OnFailure::GoOn, &FiscalDriver::CancelOpenReceipt); }

}  // namespace pos
