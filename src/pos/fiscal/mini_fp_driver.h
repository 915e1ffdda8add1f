// Driver type 7: the MINI-FP printers, which take text commands, and the log of the exchange with them.
#pragma once

#include "pos/fiscal/fiscal_driver.h"

namespace pos {

class MiniFpDriver : public FiscalDriver {
 public:
  using FiscalDriver::FiscalDriver;

  bool Start() override;
  void PrintSale(const FiscalSale& document) override;
  bool PrintReturn(const FiscalReturn& document) override;
  bool PrintCopy(bool copiedBefore) override;
  bool MoveCash(Money amount) override;
  bool CanPayOut(Money sum) override;
  bool PayOut(Money sum, const TerminalReply& reply) override;
  void ReportDrawerCash() override;
  bool XReport() override;
  void ZReport() override { SendAlone("execute_z_report;" + OperatorPassword() + ';'); }
  void PeriodReport(const QString& from, const QString& to, bool brief) override;
  void OpenDrawer() override { SendAlone("open_cashbox;"); }
  void PayOpenReceipt(bool byCard) override;
  void CancelOpenReceipt() override;

 private:
  enum class Logged { CommandOnly, WithAnswer };
  enum class CardOperation { CashOut = 1, Sale = 2 };

  QString OperatorPassword() const { return Password("minifp_operator"); }
  QString OpenPortCommand() const;
  /// Returns the answer, which is the command itself when the call was skipped.
  QString Send(const QString& command, Logged logged = Logged::WithAnswer);
  /// With the port opened for it, and closed again.
  void SendAlone(const QString& command);
  void ClosePort() { Send("close_port;", Logged::CommandOnly); }

  void SellLine(const ReceiptLine& line, const QString& articleGroup, int priceDecimals);
  void PayInCash(const FiscalSale& document);
  void PayByCard(const FiscalSale& document);
  QString SendCardPayment(const QString& amount, const TerminalReply& reply, CardOperation operation);
  bool RequireCash(Money sum);

  void Log(const QString& lead, QString text);

  bool tracing_ = false;  // only sales and card cash-outs are logged
  QString card_;
  QString authorisation_;
};

}  // namespace pos
