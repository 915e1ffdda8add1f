/*
 * Rebuilds a receipt booked earlier today from its PROD rows and prints it as a plain copy.
 * CopyChekNF reads the rows once, then hands PrintDocument a layout that calls CopyLines for the
 * medium in use. The totals come from the ReceiptOfDay it is given and are not summed from the
 * rows.
 */
#include "pos/completion/receipt_copy.h"

#include "platform/db/structure.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"
#include "pos/completion/item_lines.h"
#include "pos/completion/plain_printer.h"

namespace pos {
namespace {

// Terminal and number are looked up within the server's current day only. The period is half open:
// its end already belongs to the next day.
std::vector<CopiedLine> ReadCopiedLines(db::Connection& db, const ReceiptOfDay& receipt) {
  const Period today = CalendarDay(db::ServerToday(db));
  std::vector<CopiedLine> items;
  for (const db::Row row :
       db.Query("SELECT NAME,KOL,PRISE FROM PROD WHERE TER=? AND NUM=? AND DATETIME >= ? AND DATETIME < ?"
                " ORDER BY DATETIME,ID",
                {receipt.terminal, receipt.number, today.from, today.to})) {
    // KOL and PRISE hold whole thousandths, so a KOL of 1500 is a quantity of 1.5.
    items.push_back({row[0].Text(), row[1].Thousandths<Quantity>(), row[2].Thousandths<Money>()});
  }
  return items;
}

}  // namespace

QStringList CopyLines(const Desk& desk, const ReceiptOfDay& receipt, const std::vector<CopiedLine>& items,
                      PrintMode medium) {
  const Settings& settings = desk.settings;
  const int width = settings.PrnWidth;
  const bool page = medium == PrintMode::Page;
  const auto word = [&](const char* russian) { return desk.Translate(russian); };
  const auto padded = [](Money amount) { return PadLeft(FormatNumber(amount), 12); };

  QStringList lines(settings.ChekHead.begin(), settings.ChekHead.end());
  lines << "  " + word("КОПИЯ ЧЕКА") + " № " + QString::number(receipt.number)
        << word("Кассир") + ' ' + QString::number(receipt.cashier)
        << word("Касса") + ' ' + QString::number(receipt.terminal) + Blanks(4) + FormatTime(receipt.time)
        << settings.ChekSep;
  for (const CopiedLine& line : items) {
    const PrintedItem item = DescribeItem(line.name, line.quantity, line.price, settings.PriceDecimals());
    if (!page) {
      // The raw printer gets the File layout here too; only the page has its own.
      lines << ItemLines(item, width, TextMedium::File);
    } else if (item.quantity.isEmpty()) {
      // An empty quantity stands for a single unit, which shares its line with the price: at a
      // width of 24 the name keeps 17 characters.
      lines << item.name.left(width - 7) + "  " + item.price;
    } else {
      lines << item.name.left(width) << QuantityLine(item);
    }
  }
  lines << settings.ChekSep;
  // Both amounts are rounded before the subtraction, so the printed figures agree. A sum of
  // 100.006 less 10.004 prints as 100.01, 10.00 and 90.01; rounding the difference instead would
  // give 90.00.
  const Money sum = RoundToKopeck(receipt.sum);
  const Money discount = RoundToKopeck(receipt.discount);
  if (discount.IsPositive()) {
    lines << word("Промеж. Cумма") + ' ' + padded(sum) << word("Скидка") + Blanks(7) + padded(discount);
  }
  return lines << word("ИТОГО") + Blanks(8) + padded(sum - discount)
               << FormatDate(desk.machine.clock.Now().date());
}

void CopyChekNF(Desk& desk, const ReceiptOfDay& receipt) {
  // The print file keeps the last sale receipt, which is what a desk without a printer shows for a copy.
  if (!PrintsOnPaper(desk.settings)) return;
  // Read before printing starts, so a database error cannot interrupt a page job halfway.
  const std::vector<CopiedLine> items = ReadCopiedLines(desk.db, receipt);
  PrintDocument(desk, Drawer::StaysShut,
                [&](PrintMode medium) { return CopyLines(desk, receipt, items, medium); });
}

}  // namespace pos
