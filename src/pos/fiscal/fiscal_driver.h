// FiscalDriver, the fiscal operations as each type of driver must be asked for them, and what the types
// share.
#pragma once

#include <optional>

#include "pos/core/desk.h"
#include "pos/fiscal/driver_link.h"

namespace pos {

using devices::Byte, devices::Currency, devices::Double, devices::Long, devices::Ref, devices::Single;

/// The part of a sale that goes on one fiscal receipt.
struct FiscalSale {
  const Sale& sale;
  const Lines& lines;
  bool last = false;  ///< it carries the payment

  bool ByCard() const { return sale.payment.ByCard(); }
  /// What was typed in the payment dialog, if it belongs to this receipt.
  std::optional<Money> Tendered() const { return last ? sale.payment.tendered : std::nullopt; }
};

struct FiscalReturn {
  const Lines& lines;
  Money total;
  /// Both 0 for a return that is not booked.
  int cashier = 0;
  int terminal = 0;
};

/// Lives for one operation. By itself it is the driver of a terminal without a fiscal printer; each type
/// overrides what its printers can do.
class FiscalDriver : protected DriverLink {
 public:
  struct Context {
    Desk& desk;
    devices::Component* component;
    bool logged;
  };

  explicit FiscalDriver(const Context& context)
      : DriverLink(context.component), desk_(context.desk), logged_(context.logged) {}
  virtual ~FiscalDriver() = default;

  using DriverLink::Attempt;
  /// What went wrong beside the printer's work, with the log; empty when nothing did.
  const QString& SideFailure() const { return sideFailure_; }

  /// False when there is no connection to the printer.
  virtual bool Start() { return true; }
  virtual void Close() {}

  virtual void SyncArticles(const Lines&) {}
  virtual void PrintSale(const FiscalSale&) {}
  virtual void ReportDrawerCash() {}
  virtual void ZReport() {}
  virtual void PeriodReport(const QString& /*from*/, const QString& /*to*/, bool /*brief*/) {}

  // These are false when the printer refused, which the cashier has then been told.
  virtual bool PrintReturn(const FiscalReturn&) { return true; }
  virtual bool PrintCopy(bool /*copiedBefore*/) { return true; }
  virtual bool MoveCash(Money) { return true; }
  virtual bool XReport() { return true; }
  virtual bool CanPayOut(Money);
  /// True when the cash-out was registered.
  virtual bool PayOut(Money, const TerminalReply&) { return false; }

  virtual void OpenDrawer() {}
  virtual void Display(const QString& /*upper*/, const QString& /*lower*/) {}
  virtual void Beep() {}
  virtual void PayOpenReceipt(bool /*byCard*/) {}
  virtual void CancelOpenReceipt() {}

 protected:
  devices::Variant Port() const { return Ref(desk_.settings.FiskPort); }
  /// From the settings file's [passwords] section.
  QString Password(const QString& name) const { return desk_.machine.settings.Text("passwords/" + name); }

  /// The excise stamp that must be printed with the line; empty when there is none. The sale's booking has
  /// recorded it as sold (PrintsExciseStamps).
  QString StampOf(const ReceiptLine& line) const;
  /// Runs `work` so that its failure does not break off the printer's document.
  void OnTheSide(const std::function<void()>& work);

  Desk& desk_;
  const bool logged_;

 private:
  QString sideFailure_;
};

/// The name with the classification code, if there is one, and `joint` in front; at most `length` characters.
QString GoodsText(const Article& goods, int length, const QString& joint = "# ");
/// Whether the card terminal has confirmed a payment with this reply.
bool HasTransaction(const TerminalReply& reply);
/// `amount` rounded to the kopeck, in kopecks.
inline std::int64_t Kopecks(const Decimal& amount) { return amount.ToScaled(2, Rounding::HalfAway); }
inline Money Absolute(Money amount) { return amount.IsNegative() ? -amount : amount; }

}  // namespace pos
