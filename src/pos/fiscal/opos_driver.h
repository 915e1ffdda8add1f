// Driver type 5: the Datecs printers, through a UnifiedPOS fiscal printer control.
#pragma once

#include "pos/fiscal/fiscal_driver.h"

namespace pos {

class OposDriver : public FiscalDriver {
 public:
  using FiscalDriver::FiscalDriver;

  bool Start() override;
  void Close() override;
  void PrintSale(const FiscalSale& document) override;
  bool PrintReturn(const FiscalReturn& document) override;
  bool PrintCopy(bool) override { return Checked("PrintDuplicateReceipt"); }
  bool MoveCash(Money amount) override;
  void ReportDrawerCash() override;
  bool XReport() override { return Checked("PrintXReport"); }
  void ZReport() override { Checked("PrintZReport"); }
  void PeriodReport(const QString& from, const QString& to, bool brief) override;
  void OpenDrawer() override;
  void Beep() override;
  void CancelOpenReceipt() override { Call("ResetPrinter"); }

 private:
  enum class ReceiptType { CashIn = 1, CashOut = 2, Sales = 4, Refund = 7 };

  /// False, after showing the printer's error, when it refused the last call.
  bool Succeeded();
  bool Checked(const QString& method, const devices::Arguments& arguments = {});
  void DirectIO(int command, const QString& fields);
  bool BeginReceipt(ReceiptType type);
  void PrintItem(const ReceiptLine& line);
  void EndReceipt(Money payment, const devices::Variant& description);
  /// Nothing when the cashier gives no transaction code for a card payment.
  std::optional<QString> AskPaymentDescription(const FiscalSale& document);
};

}  // namespace pos
