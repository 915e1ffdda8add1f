/*
 * Drives a printer that takes money in kopecks and quantities in thousandths, through named
 * component calls. Each receipt turns the mode key to registration, opens, sends its lines and
 * closes. A sale also adds up what the lines come to after their rounded discounts, and Pay
 * settles that sum instead of the till's own total.
 */
#include "pos/fiscal/maria_driver.h"

#include "platform/values/dates.h"

namespace pos {
namespace {

constexpr int kInCash = 0;
constexpr int kByCard = 1;

}  // namespace

bool MariaDriver::Start() {
  return !Attempt(OnFailure::Stop, [this] {
    Call("Init", {Port(), Ref(desk_.userName), Password("maria_access")});
    TurnKey(Key::Registration);
    Call("NullCheck");
  });
}

void MariaDriver::OpenReceipt(const QString& method) {
  TurnKey(Key::Registration);
  Call(method, {Ref("Касса № " + QString::number(desk_.TermNum))});
}

// A two-digit tax group holds two taxes: 12 gives first 1 and second 2, and the mode call takes
// them in reverse, 2 then 1. Group 5 gives 5 and 0 and needs no mode call.
devices::Arguments MariaDriver::BeginLine(const ReceiptLine& line) {
  const QString digits = QString::number(line.taxGroup);
  const bool doubled = line.taxGroup >= 10;
  const devices::Variant first = Ref(doubled ? digits.front().digitValue() : line.taxGroup);
  const devices::Variant second = Ref(doubled ? digits.back().digitValue() : 0);
  if (doubled) Call("SetDoubledTaxCalcMode", {second, first});
  return {Ref(GoodsText(line, 50)),
          Ref(Long(line.quantity.Thousandths())),
          Ref(Long(Kopecks(line.price))),
          1,
          first,
          second,
          Ref(Long(line.code))};
}

Money MariaDriver::SellLine(const ReceiptLine& line) {
  // Half-even rounding to the kopeck: 5% of 10.50 is 0.525, which becomes 0.52, so the line comes
  // to 9.98.
  const Money discount = Money::Round(line.cost.Exact().Percent(line.discountPercent), 2, Rounding::HalfEven);
  const QString stamp = StampOf(line);
  devices::Arguments arguments = BeginLine(line);
  // Arguments go by position. A stamped line without a discount still needs these three fillers,
  // so that the note's part stays the eleventh argument.
  if (!discount.IsZero() || !stamp.isEmpty())
    arguments.insert(arguments.end(), {0, "", discount.IsZero() ? 0 : Ref(Long(Kopecks(discount)))});
  if (!stamp.isEmpty()) {
    Call("AddExciseStamp", {Ref(stamp)});
    arguments.push_back(Ref(line.note.section('@', 1, 1)));
  }
  Call("FiscalLineEx", arguments);
  return line.cost - discount;
}

void MariaDriver::Pay(const FiscalSale& document, Money total) {
  const auto addPayment = [this](Money amount, int kind) {
    Call("AddPayment", {Ref(Long(Kopecks(amount))), kind});
  };
  const Sale& sale = document.sale;
  // Two lines of 10.50 at 5% come to 19.96 here, but to 19.95 when only the sum is rounded. A
  // tender of 19.95 is therefore raised to 19.96.
  Money amount = document.Tendered().value_or(total);
  // The printer rounds each line's discount, the till only the sum: a sale paid in full leaves no odd kopeck.
  if (amount >= sale.totals.due) amount = std::max(amount, total);
  if (!document.ByCard()) return addPayment(amount, kInCash);

  if (const TerminalReply& reply = sale.payment.TermReply; HasTransaction(reply)) {
    Call("AddSlip", {1, "1", Ref(reply.device), "ПЛАТІЖ", Ref(reply.card), Ref(reply.authorisation),
                     Ref(reply.system), Ref(reply.transaction)});
  }
  if (desk_.settings.ChekSplit && sale.totals.ChekSum2 <= amount) amount = total;
  addPayment(amount, kByCard);
  // What the card leaves open is entered as cash: a total of 100.00 with 60.00 by card gives 60.00
  // of kind 1, then 40.00 of kind 0.
  if (amount < total) addPayment(total - amount, kInCash);
}

void MariaDriver::PrintSale(const FiscalSale& document) {
  OpenReceipt("OpenCheck");
  Money total;
  for (const ReceiptLine& line : document.lines) total += SellLine(line);
  Pay(document, total);
  Call("CloseCheck");
}

bool MariaDriver::PrintReturn(const FiscalReturn& document) {
  OpenReceipt("OpenReturnCheck");
  for (const ReceiptLine& line : document.lines) Call("FiscalLineEx", BeginLine(line));
  Call("CloseCheck");
  return true;
}

bool MariaDriver::PrintCopy(bool copiedBefore) {
  if (copiedBefore) {
    desk_.prompts.Alert("Копия последнего чека была произведена ранее!");
  } else {
    Call("CheckCopy");
  }
  return !copiedBefore;
}

// The sign becomes the direction flag and the amount goes without it: -25.50 is sent as 0 and
// 2550.
bool MariaDriver::MoveCash(Money amount) {
  Call("MoveCash", {amount.IsPositive() ? 1 : 0, Ref(Single(Kopecks(Absolute(amount))))});
  return true;
}

void MariaDriver::Report(Key position, const QString& method) {
  TurnKey(position);
  Call(method);
  // Turned back so that the key does not stay in a report position.
  TurnKey(Key::Registration);
}

bool MariaDriver::XReport() {
  Report(Key::XReport, "XReport");
  return true;
}

void MariaDriver::PeriodReport(const QString& from, const QString& to, bool brief) {
  const std::optional<QDate> first = ParseDate(from);
  const std::optional<QDate> last = ParseDate(to);
  // Both dates must parse before anything is sent.
  if (!first || !last) throw devices::ComponentError::Nonsense();
  Call("PeriodicalFiscalReportDateEx", {Ref(*first), Ref(*last), Ref(!brief)});
}

}  // namespace pos
