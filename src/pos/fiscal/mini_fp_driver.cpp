/*
 * Talks to the printer in semicolon-separated text commands, all passed through one component
 * method that writes the answer back into its argument. An operation opens the port, sends its
 * commands and closes the port again, while PayOpenReceipt and CancelOpenReceipt expect it to be
 * open already. Sales and cash checks set tracing from the logging setting, and Log then writes
 * the exchange to a file. Card details are masked there with the values that SendCardPayment holds
 * during its command.
 */
#include "pos/fiscal/mini_fp_driver.h"

#include <QScopedValueRollback>

#include "platform/system/text_file.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace pos {
namespace {

constexpr const char* kMethod = "t400me";
/// The amount of a payment that settles whatever is left of the receipt.
constexpr const char* kTheRest = "0";

/// Text as one field of a command.
QString Field(const QString& text) { return WithoutControls(text).replace(';', ' '); }

// The last field gets its semicolon too: 17 and 2 become "17;2;". A semicolon inside a field turns
// into a space, since it would shift all the fields after it.
QString Fields(QStringList fields) {
  for (QString& field : fields) field = Field(field);
  return fields.join(';') + ';';
}

/// An answer is a status, "0" for success, and then the value asked for.
std::optional<Decimal> ValueOf(const QString& answer) { return ParseNumber(answer.section(';', 1, 1)); }

/// Tobacco and drinks are grouped by their classification code, other goods by their excise kind.
QString ArticleGroup(const Article& goods) {
  const QString code = goods.ukt.trimmed();
  // The fourth digit picks the subgroup: 2402209020 gives "42" and 2203000100 gives "23". A
  // ten-character code with another beginning falls through to the excise kind.
  if (code.size() == 10 && IsDigits(code.mid(3, 1))) {
    if (code.startsWith("24")) return '4' + code.mid(3, 1);
    if (code.startsWith("22")) return '2' + code.mid(3, 1);
  }
  return QString::number(static_cast<int>(goods.excise) + 1);
}

// No amount stands for "settle the rest", which is why callers reset the optional instead of
// setting it to zero.
QString AmountText(std::optional<Money> amount) { return amount ? FormatNum(*amount, 2) : kTheRest; }

}  // namespace

void MiniFpDriver::Log(const QString& lead, QString text) {
  if (!tracing_) return;
  // An answer may repeat its command, so both are searched.
  const QString shown = card_.right(4);
  // The mask keeps the length, so a card of 16 characters shows 12 stars and its last four. The
  // checks for empty matter because an empty search text matches at every position and would fill
  // the line with stars.
  if (!card_.isEmpty()) text.replace(card_, shown.rightJustified(card_.size(), '*'));
  if (!authorisation_.isEmpty()) text.replace(authorisation_, QString(authorisation_.size(), '*'));
  OnTheSide([&] { sys::AppendLines(desk_.machine.home.Path("ZVKfpLog.txt"), {lead + text}); });
}

QString MiniFpDriver::Send(const QString& command, Logged logged) {
  Log(FormatDateTime(desk_.machine.clock.Now()) + "  ", command);
  // The answer comes back in the argument that carried the command, so it is read from the
  // arguments and not from the call's result.
  QString answer = Call(kMethod, {Ref(command)}).arguments.front().Text();
  if (logged == Logged::WithAnswer) Log("                -->  ", answer);
  return answer;
}

QString MiniFpDriver::OpenPortCommand() const {
  return QString("open_port;%1;115200;").arg(desk_.settings.FiskPort);
}

void MiniFpDriver::SendAlone(const QString& command) {
  Send(OpenPortCommand());
  Send(command);
  ClosePort();
}

bool MiniFpDriver::Start() {
  bool opened = false;
  // The method's result tells whether the port opened; the cashier is registered only then. The
  // empty receipt and the drawer follow only when both steps went through.
  const Failure failure = Attempt(OnFailure::Stop, [&] {
    opened = Call(kMethod, {Ref(OpenPortCommand())}).result.IsTrue();
    if (opened) Send("cashier_registration;1;" + OperatorPassword() + ';');
  });
  if (failure || !opened) return false;
  Send("print_empty_receipt;");
  Send("open_cashbox;");
  ClosePort();
  return true;
}

void MiniFpDriver::SellLine(const ReceiptLine& line, const QString& articleGroup, int priceDecimals) {
  const QString code = QString::number(line.code);
  const QString article = Send("get_plu_info;" + code + ';');
  // An answer counts as a known article only with status 0 and something after it; a bare "0;" has
  // two characters and leads to add_plu. The article has to exist before sale_plu, which names it
  // by code alone. One that is already known is sold without being sent again.
  if (article.size() < 3 || !article.startsWith('0')) {
    Send("add_plu;" + Fields({code, QString::number(line.taxGroup)}) + "1;0;1;1;" + articleGroup +
             ";0.00;0;" + Field(GoodsText(line, 48)) + ";0;",
         Logged::CommandOnly);
  }
  Send("sale_plu;0;0;1;" + Fields({FormatNum(line.quantity, 3), code, FormatNum(line.price, priceDecimals)}));
}

void MiniFpDriver::PrintSale(const FiscalSale& document) {
  tracing_ = logged_;
  Send(OpenPortCommand());
  Send("open_receipt;0;", Logged::CommandOnly);
  Money discount;
  for (const ReceiptLine& line : document.lines) {
    // Rounded line by line and then added up, but sent as one sum after the last line. It must
    // precede the payment, because PayByCard compares the charge with the receipt's subtotal.
    discount += RoundToKopeck((line.quantity * line.price).Percent(line.discountPercent));
    SellLine(line, ArticleGroup(line), 2);
    if (const QString stamp = StampOf(line); !stamp.isEmpty())
      Send("print_attrib_excise_stamp;" + Fields({stamp}));
  }
  if (document.sale.receipt.SkidOn())
    Send("discount_surcharge;0;1;1;" + FormatNum(discount, 2) + ';', Logged::CommandOnly);
  document.ByCard() ? PayByCard(document) : PayInCash(document);
  ClosePort();
}

void MiniFpDriver::PayInCash(const FiscalSale& document) {
  std::optional<Money> amount = document.Tendered();
  // The printer refuses a tender that is more than its drawer holds.
  if (const Money cash = document.sale.payment.tendered.value_or(Money()); cash.IsPositive()) {
    // With 320.00 in the drawer, a tender of 500.00 is dropped and the receipt is settled with "0"
    // instead. An answer that cannot be read counts as an empty drawer and has the same effect.
    if (cash.Exact() > ValueOf(Send("get_cashbox_sum;")).value_or(0)) amount.reset();
  }
  Send("pay;0;" + AmountText(amount) + ';');
}

void MiniFpDriver::PayByCard(const FiscalSale& document) {
  const Sale& sale = document.sale;
  const Money charged = sale.payment.tendered.value_or(Money());
  std::optional<Money> amount = document.Tendered();
  if (desk_.settings.ChekSplit)
    amount = charged < sale.totals.ChekSum2 ? std::optional(charged) : std::nullopt;
  // A charge that covers the subtotal is sent as "the rest", so no difference in rounding can stay
  // open. If the subtotal cannot be read, the till's own sum due is used.
  if (charged.Exact() >= ValueOf(Send("show_subtotal;")).value_or(sale.totals.due)) amount.reset();

  const QString answer = SendCardPayment(AmountText(amount), sale.payment.TermReply, CardOperation::Sale);
  // A negative value after status 0 is what is still owed: "0;-40.00;" means 40.00 is open, and
  // the next command settles it in cash.
  const bool partlyPaid = answer.section(';', 0, 0) == "0" && ValueOf(answer).value_or(0) < 0;
  if (partlyPaid) Send("pay;0;0;");
}

QString MiniFpDriver::SendCardPayment(const QString& amount, const TerminalReply& reply,
                                      CardOperation operation) {
  QString command = "pay;2;" + amount + ';';
  if (HasTransaction(reply)) {
    command +=
        Fields({reply.transaction, reply.system, reply.bank, reply.device,
                QString::number(static_cast<int>(operation)), reply.card, reply.authorisation, reply.amount});
  }
  // Set only while the command is sent, and restored on return. They hold the text after Field,
  // because that is the form in which the command contains it. The rollbacks need names: an
  // unnamed one would restore the value before Send runs.
  const QScopedValueRollback card(card_, Field(reply.card));
  const QScopedValueRollback authorisation(authorisation_, Field(reply.authorisation));
  return Send(command);
}

bool MiniFpDriver::PrintReturn(const FiscalReturn& document) {
  Send(OpenPortCommand());
  Send("open_receipt;1;");
  // Returned lines go under article group "1" with three price decimals, where a sale works out
  // the group and uses two.
  for (const ReceiptLine& line : document.lines) SellLine(line, "1", 3);
  PayOpenReceipt(false);
  return true;
}

bool MiniFpDriver::PrintCopy(bool) {
  SendAlone("print_receipt_copy;");
  return true;
}

bool MiniFpDriver::MoveCash(Money amount) {
  // The fifth field is the direction, 0 for cash in and 1 for cash out, so the amount itself is
  // sent without its sign.
  SendAlone((amount.IsPositive() ? "in_out;0;0;0;0;" : "in_out;0;0;0;1;") + FormatNum(Absolute(amount), 3) +
            ";;;");
  return true;
}

/// Opens the port and leaves it open.
bool MiniFpDriver::RequireCash(Money sum) {
  tracing_ = logged_;
  Send(OpenPortCommand());
  const std::optional<Decimal> cash = ValueOf(Send("get_cashbox_sum;"));
  // Unlike PayInCash, this does not take an unreadable answer for an empty drawer, as the cashier
  // would then be told of a shortage that nobody has measured.
  if (!cash) throw devices::ComponentError::Nonsense();
  if (sum.Exact() > *cash) desk_.Alert("НЕДОСТАТОЧНО НАЛИЧНЫХ В КАССЕ!");
  return sum.Exact() <= *cash;
}

bool MiniFpDriver::CanPayOut(Money sum) {
  const bool enough = RequireCash(sum);
  ClosePort();
  return enough;
}

bool MiniFpDriver::PayOut(Money sum, const TerminalReply& reply) {
  // Checks the drawer itself, so it does not depend on an earlier CanPayOut, which has closed the
  // port again.
  const bool enough = RequireCash(sum);
  if (enough) {
    Send("cash_withdrawal;" + FormatNum(sum, 2) + ";0;");
    Pause(std::chrono::seconds(1));
    SendCardPayment(kTheRest, reply, CardOperation::CashOut);
  }
  ClosePort();
  return enough;
}

void MiniFpDriver::ReportDrawerCash() {
  Send(OpenPortCommand());
  // Cuts "0;125.50;" to 125.50: the first two characters are the status and its semicolon.
  const QString cash = Send("get_cashbox_sum;").mid(2).section(';', 0, 0);
  Send("comment;3;1;0;1;0;0;В кассе: " + cash);
  ClosePort();
}

bool MiniFpDriver::XReport() {
  SendAlone("execute_x_report;" + OperatorPassword() + ';');
  return true;
}

void MiniFpDriver::PeriodReport(const QString& from, const QString& to, bool brief) {
  // Works by position and expects dd.mm.yyyy, which becomes dd/mm/yyyy.
  const auto slashed = [](const QString& date) {
    return date.left(2) + '/' + date.mid(3, 2) + '/' + date.mid(6, 4);
  };
  SendAlone((brief ? "execute_report;703;" : "execute_report;702;") +
            Fields({Password("minifp_report"), slashed(from), slashed(to)}));
}

// These two find the port still open from the receipt that was broken off.

void MiniFpDriver::PayOpenReceipt(bool byCard) {
  // PrintReturn ends here too, with the port it has opened itself. The amount "0" settles whatever
  // the receipt comes to.
  Send(byCard ? "pay;2;0;" : "pay;0;0;");
  ClosePort();
}

void MiniFpDriver::CancelOpenReceipt() {
  // The printer's answer to the reset is shown to the cashier as it came.
  desk_.prompts.Say(Send("reset_ecr_error;1;"));
  ClosePort();
}

}  // namespace pos
