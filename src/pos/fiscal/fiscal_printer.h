// The terminal's fiscal printer with its customer display, whatever its driver type.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "pos/core/desk.h"

namespace pos {

class FiscalDriver;
enum class OnFailure;

/// Whether the fiscal sale of this driver type hands the lines' excise stamps to the printer. The stamps that
/// it does are recorded as sold when the sale is booked.
bool PrintsExciseStamps(int FiskType);

/// No operation throws: a failure that the cashier must know of is reported here. Unless its comment says
/// otherwise, an operation does nothing on a terminal without a fiscal printer.
class FiscalPrinter {
 public:
  /// What became of a return on the fiscal printer.
  enum class ReturnPrint {
    Registered,
    NotRegistered,  ///< the printer is off, or the type has no driver: the return goes on without it
    Aborted,        ///< the driver broke it off, so nothing may be booked
  };
  enum class CashOut {
    Done,
    Refused,  ///< the printer has no such document, or the drawer too little cash
    Failed,   ///< the printer is off
  };

  explicit FiscalPrinter(Desk& desk) : desk_(desk) {}

  /// Starts the driver; only the first call of a run does anything.
  void OpenFiscalPrinter();
  void Close();

  // Receipts

  /// Registers `lines`, which are all or part of the sale. `last` says that this document carries the
  /// payment.
  void PrintChekFisk(const Sale& sale, const Lines& lines, bool last);
  /// Programs the open receipt's goods into a printer that sells by article; to be called before a return.
  /// A driver that is off is reported by the fiscal return that follows.
  void ArticleSync() { SyncArticles(desk_.receipt.lines); }
  /// Registers the open receipt as the return that the user is booking, and leaves the drawer shut.
  [[nodiscard]] ReturnPrint PrintReturnFisk();
  /// Opens the drawer and registers the open receipt as a return that is booked nowhere else. Says so when
  /// there is no fiscal printer.
  void BackFisk();
  /// A copy of the receipt Desk::ChekNo.
  void LastChkFisk();

  // Cash

  /// More than 0 is a deposit, anything else a withdrawal. Says so when there is no fiscal printer.
  void FiskInOut(Money amount);
  /// Whether FiskCashW can be expected to succeed; the cashier is told why not.
  CashOut CheckCashW(Money sum);
  /// Pays out cash against a bank card. `reply` is empty unless the card terminal was asked.
  CashOut FiskCashW(Money sum, const TerminalReply& reply);
  void OpenBoxFisk();
  /// Prints or shows the cash in the drawer as the printer counts it.
  void KassaFisk();

  // Reports

  void XReportFisk();
  void ZReportFisk();
  /// The dates are texts of the form "31.12.2010".
  void PeriodReportFisk(const QString& from, const QString& to, bool brief);

  // The customer display and the buzzer

  void DisplayText(const QString& upper, const QString& lower, bool beep);
  void DisplayTotal(Money due);
  void SoundFisk();

  // A receipt that was left open in the printer

  void Pay911(bool byCard);
  void Annul911();

  /// Sales and card cash-outs of the MINI-FP driver are traced in ZVKfpLog.txt. Not kept between runs.
  bool FiskLog = false;

 private:
  using Work = std::function<void(FiscalDriver&)>;

  std::unique_ptr<FiscalDriver> DriverOf(int type) const;
  /// These two are true when no call failed. RunOrReport stops at a failure and reports it.
  bool Run(OnFailure manner, const Work& work);
  bool RunOrReport(const Work& work);
  void PrintReceipt(const Work& work);
  void SyncArticles(const Lines& lines);
  ReturnPrint PrintReturn(int cashier, int terminal);
  bool RequirePrinter() const;

  Desk& desk_;
  std::unique_ptr<devices::Component> FiskObj;
  int startedType_ = 0;
  bool FiskOpened = false;
  bool articlesSynced_ = true;
  int LastChkCopied = 0;
};

}  // namespace pos
