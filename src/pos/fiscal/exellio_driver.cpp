/*
 * Carries out the fiscal operations as named calls to the printer's component. Calls whose outcome
 * decides what follows go through Checked, while display, sound and cancelling use plain Call.
 * Goods must be programmed by SyncArticles before a sale or return is printed, because receipt
 * lines refer to them by code. Both kinds of receipt collect their opening steps first and leave
 * total, payment and closing to PrintReceipt.
 */
#include "pos/fiscal/exellio_driver.h"

#include "platform/values/number_text.h"

namespace pos {
namespace {

using devices::Arguments;

constexpr int kPortSpeed = 19200;
constexpr int kUntaxed = 5;
constexpr int kInCash = 1;
constexpr int kByCard = 4;

// Neither price nor name goes along, so the article under this code must already be up to date.
Arguments Item(const ReceiptLine& line, const devices::Variant& discount) {
  return {Ref(Long(line.code)), Ref(Double(line.quantity)), discount, 0};
}

Arguments PaymentOf(const FiscalSale& document) {
  if (document.ByCard()) return {"Оплата кредитной картой", kByCard, 0};
  // The amount stays 0 when nothing was typed, and also for a receipt that is not the last of its
  // sale, as Tendered is empty then.
  const std::optional<Money> tendered = document.Tendered();
  return {"", kInCash, tendered ? Ref(Double(RoundToKopeck(*tendered))) : 0};
}

}  // namespace

bool ExellioDriver::Checked(const QString& method, const Arguments& arguments) {
  Call(method, arguments);
  const std::optional<int> error = Code("LastError");
  if (error == 0) return true;
  // Only a code that could be read clears the noted failure, since ShowError then tells the
  // cashier. If LastError cannot be read, the failure stays for Attempt to return; under Stop that
  // case has already thrown.
  if (error) ForgetFailure();
  Call("ShowError", {-1});
  return false;
}

void ExellioDriver::SoundTwice(int frequency, int milliseconds) {
  Call("SoundEx", {frequency, milliseconds});
  Call("SoundEx", {frequency, milliseconds});
}

bool ExellioDriver::Start() {
  // Checked has dealt with the refusal, so the start still counts as connected and just the
  // greeting is left out.
  if (!Checked("OpenPort", {Port(), kPortSpeed}) || !Checked("PrintNullCheck")) return true;
  Display("ДОБРЫЙ ДЕНЬ,", desk_.userName + " !");
  for (const int frequency : {1000, 900, 800}) Call("SoundEx", {frequency, 300});
  Call("SoundEx", {600, 1200});
  return true;
}

void ExellioDriver::ArticleSet(const ReceiptLine& line) {
  const devices::Variant code = Ref(Long(line.code));
  const devices::Variant price = Ref(Double(RoundToKopeck(line.price)));
  Call("GetArticle", {code});
  // GetArticle's answer is read from s1 and s4. "F" leads to programming the article with its
  // name, tax group and price. Otherwise only a price that differs, compared as text with two
  // decimals, is changed, and the name and tax group stay as they were programmed.
  if (Get("s1").Text() == "F") {
    Checked("SetArticle", {code, Ref(line.taxGroup == 0 ? kUntaxed : line.taxGroup), 1, price,
                           OperatorPassword(), Ref(GoodsText(line, 50, " "))});
  } else if (Get("s4").Text() != FormatNum(line.price, 2)) {
    Checked("ChangeArticlePrice", {OperatorPassword(), code, price});
  }
}

void ExellioDriver::SyncArticles(const Lines& lines) {
  for (const ReceiptLine& line : lines) ArticleSet(line);
}

bool ExellioDriver::PrintReceipt(std::vector<Step> opening, const Arguments& payment) {
  std::vector<Step> steps = std::move(opening);
  steps.insert(steps.end(), {{"SubTotal", {0, 0}}, {"Total", payment}, {"CloseFiscalReceipt"}});
  // all_of stops at the first refusal, so CloseFiscalReceipt is not sent for a receipt that lacks
  // a line or its payment.
  const bool printed =
      std::ranges::all_of(steps, [this](const Step& step) { return Checked(step.method, step.arguments); });
  if (!printed) Call("CancelReceipt");
  return printed;
}

void ExellioDriver::PrintSale(const FiscalSale& document) {
  const Sale& sale = document.sale;
  std::vector<Step> steps{
      {"OpenFiscalReceipt", {Ref(Byte(sale.ChekPers)), OperatorPassword(), Ref(Byte(sale.ChekTer))}}};
  // A discount goes out with its sign turned: 5 percent is sent as -5.
  for (const ReceiptLine& line : document.lines)
    steps.push_back({"RegistrItem", Item(line, Double(-line.discountPercent))});
  PrintReceipt(std::move(steps), PaymentOf(document));
}

bool ExellioDriver::PrintReturn(const FiscalReturn& document) {
  std::vector<Step> steps{
      {"OpenReturnReceipt", {Ref(Byte(document.cashier)), OperatorPassword(), Ref(Byte(document.terminal))}}};
  for (const ReceiptLine& line : document.lines) steps.push_back({"RegistrItem", Item(line, 0)});
  if (!PrintReceipt(std::move(steps), {"ВОЗВРАТНЫЙ ЧЕК", kInCash, 0})) return false;
  // The return is printed, whatever becomes of the display.
  Attempt(OnFailure::GoOn, [this] { Call("DisplayTextLL", {"ВОЗВРАТНЫЙ ЧЕК!"}); });
  return true;
}

bool ExellioDriver::PrintCopy(bool) {
  Call("MakeReceiptCopy", {1});
  return true;
}

bool ExellioDriver::MoveCash(Money amount) {
  if (!Checked("InOut", {Ref(Single(amount))})) return false;
  // The sign is expressed by the word alone: -50 is shown as a withdrawal of 50.
  Display((amount.IsPositive() ? "ВНЕСЕНО: " : "ВЫВЕДЕНО: ") + FormatNumber(Absolute(amount)), "");
  return true;
}

bool ExellioDriver::XReport() {
  if (!Checked("XReport", {OperatorPassword()})) return false;
  Display("Х-ОТЧЕТ", "");
  return true;
}

void ExellioDriver::ZReport() {
  // The articles are deleted only after the report was accepted. SyncArticles programs them again
  // before the next receipt.
  if (!Checked("ZReport", {OperatorPassword()}) || !Checked("DelArticle", {OperatorPassword(), 0})) return;
  Display("Z-ОТЧЕТ", "КАССА ОБНУЛЕНА!");
  SoundTwice(200, 500);
}

void ExellioDriver::PeriodReport(const QString& from, const QString& to, bool brief) {
  // Drops the century: "31.12.2010" gives "31.12." and "10", hence "31.12.10".
  const auto withShortYear = [](const QString& date) { return date.left(6) + date.mid(8, 2); };
  const QString first = withShortYear(from);
  const QString last = withShortYear(to);
  if (Checked(brief ? "PrintRepByDate" : "PrintRepByDateFull", {OperatorPassword(), first, last}))
    Display("Z-ОТЧЕТ ЗА ПЕРИОД", first + " - " + last);
}

void ExellioDriver::Display(const QString& upper, const QString& lower) {
  // An empty upper line clears the display even if the lower one has text.
  if (upper.isEmpty()) {
    Call("ClearDisplay");
  } else {
    Call("DisplayTextUL", {upper});
    Call("DisplayTextLL", {lower});
  }
}

void ExellioDriver::CancelOpenReceipt() {
  Call("CancelReceipt");
  Call("CloseFiscalReceipt");
}

}  // namespace pos
