/*
 * Takes back the goods of the open receipt: BackChek checks them against today's sales, lets the
 * fiscal printer go first if the cashier wants it, and books the lines with their signs turned.
 * FinishReturn then clears the desk and prints the plain receipt where no fiscal one was made. The
 * receipt's own lines stay positive throughout; Negated makes the copy that goes into the sold
 * rows and the taxes. Everything after the fiscal print has to allow for paper that already
 * exists, which is why the error handling depends on the fiscal flag.
 */
#include "pos/completion/returns.h"

#include <map>

#include "platform/db/structure.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"
#include "pos/completion/booking.h"
#include "pos/completion/item_lines.h"
#include "pos/completion/plain_printer.h"
#include "pos/completion/sales_record.h"
#include "pos/completion/unanswered.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

constexpr const char* kNoSales = "Продажи отсутствуют!";
constexpr int kNameLength = 25;

using Return = FiscalPrinter::ReturnPrint;

// Looks at the sales of all terminals, and one row is enough.
bool SoldToday(db::Connection& db, const Period& today) {
  return !db.Query("SELECT ID FROM PROD WHERE DATETIME >= ? AND DATETIME < ? LIMIT 1", {today.from, today.to})
              .Empty();
}

/// Whether today's sales of each code, returns deducted, cover what the receipt takes back of it.
bool BackTest(db::Connection& db, const Period& today, const Lines& lines) {
  // Quantities are added up by code first, since one article may stand on several lines. With 3
  // sold and two lines of 2, each line alone would pass, but together they ask for 4 and the
  // return is refused.
  std::map<int, Quantity> returned;
  for (const ReceiptLine& line : lines) returned[line.code] += line.quantity;
  for (const auto& [code, quantity] : returned) {
    // Returns are booked with a negative KOL, so the sum is already what is left to take back.
    const Quantity sold = db.Query("SELECT SUM(KOL) FROM PROD WHERE COD=? AND DATETIME >= ? AND DATETIME < ?",
                                   {code, today.from, today.to})
                              .Scalar()
                              .Thousandths<Quantity>();
    if (quantity > sold) return false;
  }
  return true;
}

/// The lines as the return books them: negative, without discount, the classification code trimmed.
Lines Negated(const Lines& lines) {
  // Works on a copy, because the caller still needs the positive lines for the counters and the
  // printout.
  Lines negated = lines;
  for (ReceiptLine& line : negated) {
    line.quantity = -line.quantity;
    line.cost = -line.cost;
    line.discountPercent = 0;
    line.ukt = line.ukt.trimmed();
  }
  return negated;
}

}  // namespace

QStringList ReturnLines(const Desk& desk, const ReturnPrintout& printout, PrintMode medium) {
  const Settings& settings = desk.settings;
  const int width = settings.PrnWidth;
  const bool page = medium == PrintMode::Page;
  // Takes the first three heading lines by index, where the sale receipt prints all of them.
  QStringList lines{settings.ChekHead[0],
                    settings.ChekHead[1],
                    settings.ChekHead[2],
                    desk.Translate("ВОЗВРАТНЫЙ ЧЕК") + "  ",
                    desk.Translate("Кассир") + ' ' + QString::number(printout.cashier) + "    № " +
                        QString::number(printout.number),
                    FormatDateTimeWithZero(printout.time),
                    settings.ChekSep};
  for (const ReceiptLine& line : printout.lines) {
    PrintedItem item = DescribeItem(line.name, line.quantity, line.price, settings.PriceDecimals());
    // A return prints every quantity on its own line, one unit too.
    if (item.quantity.isEmpty()) item.quantity = FormatGeneral(line.quantity);
    // The name is cut to 25 characters or to the paper width, whichever is less. Off the page, the
    // second line fills the width exactly: at 24, the quantity and price get 16 columns and the
    // amount the last 8.
    lines << line.name.left(kNameLength).left(width)
          << (page ? QuantityLine(item)
                   : PadRight(item.quantity + " x " + item.price, width - 8) + PadLeft(item.amount, 8));
  }
  lines << settings.ChekSep;
  if (settings.taxes.TaxOn) {
    // The taxes arrive negative, as they are booked, and are turned positive for the paper.
    for (size_t kind = 0; kind < 2; ++kind)
      lines << settings.taxes.kinds[kind].TaxName + "   " + FormatNumber(-printout.taxes[kind]);
  }
  const QString total = FormatNumber(printout.total);
  lines << desk.Translate("ВОЗВРАТ") + (page ? Blanks(4) + total : Blanks(10) + PadLeft(total, 12));
  return lines;
}

void BackChek(Till& till) {
  Desk& desk = till.desk;
  const Settings& settings = desk.settings;
  // An earlier booking with an unknown outcome has to be settled before a new one may start.
  if (!SettleUnanswered(till)) return;
  const Period today = CalendarDay(db::ServerToday(desk.db));
  // PlimMode switches off both checks against today's sales, this one and BackTest below.
  if (!settings.PlimMode && !SoldToday(desk.db, today)) return desk.Warn(kNoSales);
  const bool fiscal =
      settings.FiskType > 0 && desk.Confirm("Провести возвратный чек через Фискальный Регистратор?");
  if (!settings.PlimMode && !BackTest(desk.db, today, desk.receipt.lines)) return desk.Warn(kNoSales);
  // The stored receipt must still equal the one in memory. If it differs, the totals are worked
  // out anew and the cashier is warned, before anything is printed or booked.
  if (desk.OpenReceiptTable().Read() != desk.receipt.lines) {
    RecalcReceiptTotals(till);
    return desk.Warn(ReceiptChanged().Text());
  }

  // The printer takes the return before anything is booked, so that one that it breaks off leaves no rows.
  const Return printed = fiscal ? till.fiscal.PrintReturnFisk() : Return::NotRegistered;
  if (printed == Return::Aborted) return;

  // A copy of the receipt as it stands now. Its number is still unset, since only the booking
  // assigns one.
  const Sale returned{.receipt = desk.receipt,
                      .totals = desk.ReceiptTotals(),
                      .ChekTer = desk.TermNum,
                      .ChekPers = desk.UserCode,
                      .time = desk.machine.clock.Now()};
  const Lines& lines = returned.receipt.lines;
  const Money total = returned.totals.ChekSum;
  const Lines negated = Negated(lines);
  const TaxAmounts taxes = BookedTaxes(settings.taxes, negated);
  Booking booking;
  try {
    booking = BookOpenReceipt(desk.db, desk.TermNum, desk.UserCode, lines, {}, [&](const Booking& open) {
      InsertSoldLines(desk.db, settings, open, {.lines = negated},
                      [&](const Article&) { return printed == Return::Registered; });
      // The positive lines with sign -1 lower the counters; the negated lines would raise them.
      if (!settings.OstHide) RaiseSoldCounters(desk.db, lines, -1);
      return CashRow{.operation = "  Возврат товара",
                     .sum = -total,
                     .cash = -total,
                     .fiscal = printed == Return::Registered,
                     .taxes = taxes};
    });
  } catch (const BookingUnknown& unknown) {
    // Nobody knows yet whether this booking took place, so the return is kept with its fiscal flag
    // for SettleUnanswered to deal with later.
    return KeepUnanswered(till, returned, unknown, true, fiscal);
  } catch (const db::CommitUnanswered& lost) {
    if (!fiscal) return desk.prompts.Alert(lost.Text() + '\n' + desk.Translate("Возврат не записан!"));
    RecalcReceiptTotals(till);
    return desk.prompts.Alert(desk.Translate("Возвратный чек напечатан, но не записан!") + '\n' +
                              lost.Text());
  } catch (const Error& error) {
    // Without the fiscal printer no paper is out yet and the caller may handle the error.
    // Otherwise the cashier has to be told that the printed return has no booking.
    if (!fiscal) throw;
    RecalcReceiptTotals(till);
    return desk.prompts.Alert(desk.Translate("Возвратный чек напечатан, но не записан!") + '\n' +
                              error.Text());
  }
  Sale booked = returned;
  booked.ChekNo = booking.number;
  FinishReturn(till, booked, fiscal);
}

void FinishReturn(Till& till, const Sale& booked, bool printedAlready) {
  Desk& desk = till.desk;
  const Settings& settings = desk.settings;
  const Lines& lines = booked.receipt.lines;
  const Money total = booked.totals.ChekSum;
  // The printout holds its own copies, so it does not depend on the desk, which is emptied next.
  // Its time is that of printing, not the time in the booked sale.
  const ReturnPrintout printout{
      .lines = lines,
      .total = total,
      .cashier = booked.ChekPers,
      .number = booked.ChekNo,
      .time = desk.machine.clock.Now(),
      .taxes = BookedTaxes(settings.taxes, Negated(lines)).value_or(std::array<Money, 2>{})};
  desk.receipt = {};
  desk.ChekNo = booked.ChekNo;
  desk.TouchGroup = 0;
  till.view.ShowClosed(-total);
  if (printedAlready) {
    till.fiscal.OpenBoxFisk();
  } else {
    // The return is booked by now, so a failing printer is reported and the till still becomes
    // ready for the next receipt.
    TryToPrint(desk, "Возврат записан, но не напечатан!", [&] {
      PrintDocument(desk, Drawer::Opens,
                    [&](PrintMode medium) { return ReturnLines(desk, printout, medium); });
    });
    if (settings.PrnMode == PrintMode::None && settings.FiskType == 0) ShowPrintFile(desk);
  }
  till.view.FocusGoods();
}

}  // namespace pos
