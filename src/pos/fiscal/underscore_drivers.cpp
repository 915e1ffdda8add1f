/*
 * Serves two kinds of printers whose components share most of their methods, the names of which
 * end in an underscore. The base class builds the arguments of a line and handles returns, copies,
 * cash movements and the day report; the derived classes supply the goods name and their own form
 * of a sale. Everything goes through Send, which puts the port first. A sale sends its lines, then
 * one discount for the whole receipt, then the payment.
 */
#include "pos/fiscal/underscore_drivers.h"

#include "platform/values/number_text.h"

namespace pos {
namespace {

using devices::Arguments;
using devices::Variant;

constexpr int kUntaxed = 6;
constexpr int kByCard = 0;
constexpr int kInCash = 3;

// Rounded once, after adding up: two discounts of 0.525 give 1.05, which rounding each line first
// would miss by a kopeck.
Variant DiscountAmount(const Lines& lines) {
  Decimal discount;
  for (const ReceiptLine& line : lines) discount += line.cost.Exact().Percent(line.discountPercent);
  return Ref(Double(RoundToKopeck(discount)));
}

Arguments PaymentOf(const FiscalSale& document) {
  // Without a tender the amount is 0, the same as PrintReturn sends for its payment.
  return {Ref(Double(RoundToKopeck(document.Tendered().value_or(Money())))),
          Ref(document.ByCard() ? kByCard : kInCash), Ref(true), Ref(Double(0))};
}

/// The external component reads "@" as the border between two fields.
QString WithoutSeparator(QString text) { return text.replace('@', ' '); }

Variant Joined(QStringList fields) {
  constexpr int kFieldLength = 16;
  // Each field is cut and freed of "@" before joining, so the only separators left are those added
  // by join: "AB@C" and "77" become "AB C@77".
  for (QString& field : fields) field = WithoutSeparator(field.left(kFieldLength));
  return Ref(fields.join('@'));
}

Arguments CardDetails(const TerminalReply& reply) {
  // Without a transaction nothing is added, and Pay_ gets only the four arguments of PaymentOf.
  if (!HasTransaction(reply)) return {};
  return {Long(ParseNumber(reply.transaction)->ToScaled(0, Rounding::HalfEven)),
          Joined({reply.bank, reply.device}), Joined({reply.system, reply.card, reply.authorisation}),
          Long(Kopecks(ParseNumber(reply.amount).value_or(0)))};
}

}  // namespace

// The second list is for arguments that only some printers or payments have; they follow the
// common ones, since the component goes by position.
Variant UnderscoreDriver::Send(const QString& member, const Arguments& arguments, const Arguments& more) {
  Arguments all{Port()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  all.insert(all.end(), more.begin(), more.end());
  return Call(member, all).result;
}

Arguments UnderscoreDriver::Line(const ReceiptLine& line, int taxGroup) const {
  return {Ref(QString::number(line.code)),
          Ref(NameOf(line)),
          Ref(Double(line.quantity)),
          Ref(Double(line.price)),
          Ref(line.taxGroup == 0 ? kUntaxed : taxGroup),
          Ref(true)};
}

Arguments UnderscoreDriver::SoldLine(const ReceiptLine& line) const { return Line(line, line.taxGroup); }

bool UnderscoreDriver::PrintReturn(const FiscalReturn& document) {
  // These printers take back all taxed goods under group 1.
  for (const ReceiptLine& line : document.lines) Send("Disburse_", Line(line, 1));
  Send("Pay_", {0, kInCash, Ref(true), Ref(Double(0))});
  return true;
}

bool UnderscoreDriver::PrintCopy(bool) {
  Send("PrintCopy_");
  return true;
}

bool UnderscoreDriver::MoveCash(Money amount) {
  // The method gives the direction, so cash out is negated to be sent as a positive amount. Zero
  // goes to Incass_.
  amount.IsPositive() ? Send("Avans_", {Ref(Double(amount))}) : Send("Incass_", {Double(-amount)});
  return true;
}

bool UnderscoreDriver::XReport() {
  Send("DayReport_");
  return true;
}

QString Fp6Driver::NameOf(const ReceiptLine& line) const { return GoodsText(line, 50); }

void Fp6Driver::PrintMessage(const QString& text) {
  // The message stays open until CloseSvcMsg_, so the two calls belong together.
  Send("PrintSvcMsg_", {Ref(text)});
  Send("CloseSvcMsg_");
}

bool Fp6Driver::Start() {
  Send("SetPrintMode_", {"Off"});
  PrintMessage("НУЛЕВОЙ ЧЕК");
  return true;
}

void Fp6Driver::PrintSale(const FiscalSale& document) {
  for (const ReceiptLine& line : document.lines) Send("Sale_", SoldLine(line));
  // The discount covers all the lines, so it follows the last of them and comes before the
  // payment.
  if (document.sale.receipt.SkidOn())
    Send("DiscountMarkUp_", {"D", "S", "T", DiscountAmount(document.lines), Ref(true), Ref("ВАША СКИДКА")});
  Send("Pay_", PaymentOf(document));
}

void Fp6Driver::ReportDrawerCash() { PrintMessage("СУММА В КАССЕ:        " + FormatGeneral(DrawerCash())); }

void Fp6Driver::PeriodReport(const QString& from, const QString& to, bool brief) {
  // Picks the parts by position, so the date must be dd.mm.yyyy; the century is dropped to give
  // ddmmyy.
  const auto ddmmyy = [](const QString& date) { return Ref(date.left(2) + date.mid(3, 2) + date.mid(8, 2)); };
  Send(brief ? "PeriodicRepShort_" : "PeriodicReport_", {ddmmyy(from), ddmmyy(to)});
}

void Fp6Driver::Display(const QString& upper, const QString& lower) {
  Send("Indicator_", {0, Ref(upper)});
  Send("Indicator_", {1, Ref(lower)});
}

QString ExternalDriver::NameOf(const ReceiptLine& line) const {
  // The separator is replaced one for one, so the name keeps the length that GoodsText gave it.
  return WithoutSeparator(GoodsText(line, 48));
}

bool ExternalDriver::Start() {
  Send("SetPrintMode_", {QString::number(desk_.UserCode)});
  return true;
}

void ExternalDriver::PrintSale(const FiscalSale& document) {
  Send("OpenSaleCheck_");
  for (const ReceiptLine& line : document.lines) {
    const QString stamp = StampOf(line);
    // Four arguments follow the common ones: the excise kind, a zero, the stamp and the discount
    // percentage. A line without a stamp still passes an empty text, to keep the percentage in its
    // place.
    Send("Sale_", SoldLine(line),
         {Ref(Byte(static_cast<int>(line.excise))), 0, stamp.isEmpty() ? Variant("") : Ref(stamp),
          Ref(Long(line.discountPercent))});
    if (stamp.isEmpty()) continue;
    // A stamped line is followed by its stamp in a call of its own, before the next line is sold.
    Send("ChMarka_", {0, Ref(stamp)});
  }
  if (document.sale.receipt.SkidOn())
    Send("DiscountMarkUp_", {"", "", "", DiscountAmount(document.lines), Ref(true), ""});
  Send("Pay_", PaymentOf(document), CardDetails(document.sale.payment.TermReply));
}

bool ExternalDriver::PrintReturn(const FiscalReturn& document) {
  // The base version sends no opening call, so the return receipt is opened here first.
  Send("OpenDisbCheck_");
  return UnderscoreDriver::PrintReturn(document);
}

void ExternalDriver::ReportDrawerCash() {
  // Shown on the screen, not printed, and only when there is cash to report.
  if (const Decimal cash = DrawerCash(); cash > 0) desk_.prompts.Inform(FormatGeneral(cash));
}

}  // namespace pos
