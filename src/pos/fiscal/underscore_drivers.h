// The two drivers whose members end in an underscore and take the port first: types 1 and 9.
#pragma once

#include "pos/fiscal/fiscal_driver.h"

namespace pos {

class UnderscoreDriver : public FiscalDriver {
 public:
  using FiscalDriver::FiscalDriver;

  bool PrintReturn(const FiscalReturn& document) override;
  bool PrintCopy(bool copiedBefore) override;
  bool MoveCash(Money amount) override;
  bool XReport() override;
  void ZReport() override { Send("DayClrReport_"); }
  void OpenDrawer() override { Send("OpenBox_"); }
  void CancelOpenReceipt() override { Send("AnnulCheck_"); }

 protected:
  /// Calls the member with the port, `arguments` and then `more`.
  devices::Variant Send(const QString& member, const devices::Arguments& arguments = {},
                        const devices::Arguments& more = {});
  devices::Arguments SoldLine(const ReceiptLine& line) const;
  Decimal DrawerCash() { return Send("GetSumBox_").Number(); }

 private:
  virtual QString NameOf(const ReceiptLine& line) const = 0;
  devices::Arguments Line(const ReceiptLine& line, int taxGroup) const;
};

/// Type 1: the MINI-FP6.
class Fp6Driver : public UnderscoreDriver {
 public:
  using UnderscoreDriver::UnderscoreDriver;

  bool Start() override;
  void PrintSale(const FiscalSale& document) override;
  void ReportDrawerCash() override;
  void PeriodReport(const QString& from, const QString& to, bool brief) override;
  void Display(const QString& upper, const QString& lower) override;

 private:
  QString NameOf(const ReceiptLine& line) const override;
  void PrintMessage(const QString& text);
};

/// Type 9: any printer behind a component of the shop's own.
class ExternalDriver : public UnderscoreDriver {
 public:
  using UnderscoreDriver::UnderscoreDriver;

  bool Start() override;
  void PrintSale(const FiscalSale& document) override;
  bool PrintReturn(const FiscalReturn& document) override;
  void ReportDrawerCash() override;

 private:
  QString NameOf(const ReceiptLine& line) const override;
};

}  // namespace pos
