/*
 * Sums the terminal's open rows of KASSA, those with N4 still NULL, lays the totals out as text
 * and prints them as an X or a Z report. Both reports share the reading, the layout and the
 * printing. The X report leaves the rows as they are, while the Z report reads them under a lock,
 * marks them closed in the same transaction and prints from the totals it kept. Once the rows are
 * marked they no longer match the query, so those totals cannot be read again.
 */
#include "pos/completion/shift_report.h"

#include "platform/db/structure.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"
#include "pos/completion/closing.h"
#include "pos/completion/plain_printer.h"
#include "pos/completion/sales_record.h"
#include "pos/completion/unanswered.h"

namespace pos {
namespace {

constexpr const char* kNoSales = "Продажи отсутствуют!";

QString Amount(Money amount) { return FormatNumber(amount); }
QString Padded(Money amount) { return PadLeft(Amount(amount), 12); }

/// Prints the report in the terminal's print mode, and shows the print file when that is where it went.
void PrintReport(const Desk& desk, const ShiftTotals& totals, ShiftReport kind) {
  // The lines are made by a callback because spacing and separators depend on the medium, which
  // PrintDocument passes in.
  PrintDocument(desk, Drawer::Opens,
                [&](PrintMode medium) { return ShiftReportLines(desk, totals, kind, medium); });
  if (desk.settings.PrnMode == PrintMode::None) ShowPrintFile(desk);
}

}  // namespace

// The sign of SUM1 sorts the rows: above zero it is a receipt, otherwise its SUM2 goes to
// ReturnSum. A receipt with SUM1 100, SKID 10 and SUM2 60 gives net sales of 90, of which 60 is
// cash and the remaining 30 card. The taxes are rounded row by row before summing, so two rows
// with N8 = 1004 give 2.00, not 2.01.
ShiftTotals ReadShiftTotals(db::Connection& db, int terminal, bool lock) {
  const db::Recordset sums = db.Query(
      "SELECT SUM(IF(SUM1>0,SUM1,0)),SUM(SKID),SUM(SKID>0),SUM(IF(SUM1>0,SUM2,0)),SUM(IF(SUM1>0,0,SUM2)),"
      "SUM(PLUS),SUM(MINUS),SUM(ROUND(N8/1000,2)),SUM(ROUND(N9/1000,2)),SUM(SUM1>0)"
      " FROM KASSA WHERE N4 IS NULL AND TER=?" +
          QString(lock ? " FOR UPDATE" : ""),
      {terminal});
  // An aggregate without GROUP BY returns one row even when nothing matches, so this index holds
  // for a terminal without open rows; the sums are then NULL. The column numbers below follow the
  // order of the SELECT.
  const db::Row row = sums[0];
  const auto money = [&](int column) { return row[column].Units<Money>(); };
  return {.SalesSum = money(0),
          .DiscountSum = money(1),
          .DiscountCount = row[2].Int(),
          .CashSum = money(3),
          .ReturnSum = money(4),
          .DepositSum = money(5),
          .WithdrawalSum = money(6),
          .Tax1Sum = money(7),
          .Tax2Sum = money(8),
          .PaidCount = row[9].Int(),
          .LastChekNum = ChekNum(db, terminal)};
}

QStringList ShiftReportLines(const Desk& desk, const ShiftTotals& totals, ShiftReport kind,
                             PrintMode medium) {
  const Settings& settings = desk.settings;
  const bool taxesOn = settings.taxes.TaxOn;
  const bool page = medium == PrintMode::Page;
  const auto word = [&](const char* key) { return desk.Translate(key); };
  // On paper the amount follows its word; in text it stands in a column of twelve.
  const auto line = [&](const QString& label, int blanks, int pageBlanks, Money amount) {
    // "Сумма продаж" has 12 letters, so 4 blanks and an amount padded to 12 end the line at column
    // 28. The blanks are counted for the Russian label; a longer or shorter translation shifts the
    // amount.
    return page ? label + Blanks(pageBlanks) + Amount(amount) : label + Blanks(blanks) + Padded(amount);
  };

  QStringList lines;
  // The name is cut to the print width less 12, so a width of 40 leaves 28 characters. Without the
  // lower limit of 0 a narrower width would be negative, and QString::left would then return the
  // whole name.
  lines << word(kind == ShiftReport::X ? "Х - ОТЧЁТ Касса №" : "Z-ОТЧЁТ ДНЕВНОЙ Касса №") +
               QString::number(desk.TermNum)
        << word("Кассир") + " №" + QString::number(desk.UserCode) + "  " +
               desk.userName.left(std::max(0, settings.PrnWidth - 12))
        << settings.ChekSep;
  // With taxes on, the sum before discount and the discount itself are left out, and the report
  // starts from the net sum.
  if (!taxesOn) {
    const QString discounts = word("Скидка") + ": " + QString::number(totals.DiscountCount);
    lines << line(word("Сумма продаж"), 4, 1, totals.SalesSum)
          << (page ? discounts + "  = " + Amount(totals.DiscountSum)
                   : PadRight(discounts + "  =", 16) + Padded(totals.DiscountSum));
  }
  // Returns are already negative, so the drawer adds them: cash 60, returns -15, deposits 100 and
  // withdrawals 40 make 105.
  lines << line(word("Сумма со скид"), 3, 1, totals.NetSalesSum())
        << line(word("Сумма термин"), 4, 1, totals.CardSum())
        << line(word("Сумма наличн"), 4, 1, totals.CashSum) << settings.ChekSep
        << line(word("Возврат товара"), 2, 1, totals.ReturnSum) << settings.ChekSep
        << line(word("Аванс"), 7, 4, totals.DepositSum)
        << line(word("Инкассация"), medium == PrintMode::Raw ? 7 : 8, 4, totals.WithdrawalSum)
        << settings.ChekSep
        << (page ? Blanks(3) + word("В КАССЕ") + ' ' + Amount(totals.DrawerSum())
                 : line(word("В КАССЕ"), 9, 1, totals.DrawerSum()));
  // One separator is due here for every medium. Printed reports get it before the taxes, the print
  // file after them.
  if (medium != PrintMode::None) lines << settings.ChekSep;
  if (taxesOn) {
    lines << line(settings.taxes.kinds[0].TaxName, 9, 1, totals.Tax1Sum)
          << line(settings.taxes.kinds[1].TaxName, 9, 1, totals.Tax2Sum);
  }
  if (medium == PrintMode::None) lines << settings.ChekSep;
  lines << word("Кол-во оплач.чеков:") + ' ' + QString::number(totals.PaidCount)
        << word("Последний чек") + " № " + QString::number(totals.LastChekNum)
        << FormatDate(desk.machine.clock.Now().date());
  if (kind == ShiftReport::Z) lines << word("КАССА ОБНУЛЕНА!");
  return lines;
}

void XReportNF(Till& till) {
  Desk& desk = till.desk;
  if (!AnyShiftHasRows(desk.db)) return desk.Alert(kNoSales);
  PrintReport(desk, ReadShiftTotals(desk.db, desk.TermNum), ShiftReport::X);
}

void ZReportNF(Till& till) {
  Desk& desk = till.desk;
  // This is false also when the waiting booking has just been settled, so the cashier has to ask
  // for the Z report again.
  if (!SettleUnanswered(till)) return;
  if (!AnyShiftHasRows(desk.db)) return desk.Alert(kNoSales);
  // The rows that are totalled are exactly those that are closed, and the shift is closed before a word of
  // it is printed.
  const ShiftTotals totals = db::RetryOnDeadlock([&] {
    // A deadlock repeats this whole block, so it holds database work only; a message or printout
    // in here could appear twice.
    db::Transaction transaction(desk.db);
    const ShiftTotals locked = ReadShiftTotals(desk.db, desk.TermNum, true);
    // The condition must stay the same as in ReadShiftTotals, or rows would be closed without
    // being totalled.
    desk.db.Execute("UPDATE KASSA SET N4=10 WHERE N4 IS NULL AND TER=?", {desk.TermNum});
    transaction.Commit();
    return locked;
  });
  // Set only after the commit. From here IsAllowed refuses selling, deposits, returns and the
  // plain reports.
  desk.shiftClosed = true;
  // Printed from what was read, before the screen asks the server for the drawer: a server gone away now must
  // not lose the report of a shift that is closed.
  TryToPrint(desk, "Касса обнулена, но Z-отчёт не напечатан!",
             [&] { PrintReport(desk, totals, ShiftReport::Z); });
  till.view.ShowDesk();
  KassaSum(till);
  till.view.FocusGoods();
}

}  // namespace pos
