// Driver type 4: the Exellio printers, which sell by article and show their own error messages.
#pragma once

#include "pos/fiscal/fiscal_driver.h"

namespace pos {

class ExellioDriver : public FiscalDriver {
 public:
  using FiscalDriver::FiscalDriver;

  bool Start() override;
  void Close() override { Call("ClosePort"); }
  void SyncArticles(const Lines& lines) override;
  void PrintSale(const FiscalSale& document) override;
  bool PrintReturn(const FiscalReturn& document) override;
  bool PrintCopy(bool copiedBefore) override;
  bool MoveCash(Money amount) override;
  bool XReport() override;
  void ZReport() override;
  void PeriodReport(const QString& from, const QString& to, bool brief) override;
  void OpenDrawer() override { Call("OpenDrawer"); }
  void Display(const QString& upper, const QString& lower) override;
  void Beep() override { SoundTwice(2000, 300); }
  void CancelOpenReceipt() override;

 private:
  struct Step {
    QString method;
    devices::Arguments arguments;
  };

  QString OperatorPassword() const { return Password("exellio_operator"); }
  /// False, after having the driver show why, when the printer refused the call.
  bool Checked(const QString& method, const devices::Arguments& arguments = {});
  /// Cancels the receipt at the first step that is refused.
  bool PrintReceipt(std::vector<Step> opening, const devices::Arguments& payment);
  void ArticleSet(const ReceiptLine& line);
  void SoundTwice(int frequency, int milliseconds);
};

}  // namespace pos
