// Driver type 10: the Мария-304Т, which counts in kopecks and has a mode key to be turned.
#pragma once

#include "pos/fiscal/fiscal_driver.h"

namespace pos {

class MariaDriver : public FiscalDriver {
 public:
  using FiscalDriver::FiscalDriver;

  bool Start() override;
  void Close() override { Call("Done"); }
  void PrintSale(const FiscalSale& document) override;
  bool PrintReturn(const FiscalReturn& document) override;
  bool PrintCopy(bool copiedBefore) override;
  bool MoveCash(Money amount) override;
  bool XReport() override;
  void ZReport() override { Report(Key::ZReport, "ZReport"); }
  void PeriodReport(const QString& from, const QString& to, bool brief) override;
  void OpenDrawer() override { Call("OpenCashBox"); }
  void CancelOpenReceipt() override { Call("AbortCheck"); }

 private:
  enum class Key { Registration = 1, XReport = 2, ZReport = 3 };

  void TurnKey(Key position) { Call("SetVirtualPrinterKeyPosition", {static_cast<int>(position)}); }
  void Report(Key position, const QString& method);
  void OpenReceipt(const QString& method);
  /// Readies the printer for the line's taxes and returns the arguments that every line has.
  devices::Arguments BeginLine(const ReceiptLine& line);
  /// Returns what the line comes to after its discount.
  Money SellLine(const ReceiptLine& line);
  void Pay(const FiscalSale& document, Money total);
};

}  // namespace pos
