/*
 * Splits a booked sale into portions and prints each on the fiscal or the plain printer. PrintChek
 * sorts the lines into groups and decides from the settings which receipts are needed. For a plain
 * one, Describe formats the amounts once, and TextLayout and PageLayout only place them, so the
 * print file and the paper show the same figures. Nothing here changes the sale, which is already
 * booked, so printing trouble on the plain side ends in an alert.
 */
#include "pos/completion/sale_printout.h"

#include <algorithm>

#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"
#include "pos/completion/item_lines.h"
#include "pos/completion/plain_printer.h"
#include "pos/completion/sales_record.h"

namespace pos {
namespace {

/// The lines of a sale that go on one plain receipt.
struct Portion {
  Lines lines;
  Money total;
  bool last = false;  ///< it carries the payment
};

/// What a plain receipt says, worked out once for all three media.
struct Printout {
  using Item = PrintedItem;
  // The amount is already formatted; the layouts add only spacing.
  struct NamedAmount {
    QString name;
    QString amount;
    int blanks = 0;  ///< between the two on the raw printer
  };

  std::vector<Item> items;
  QString subtotal;
  QString discount;
  QString card;
  std::vector<NamedAmount> taxes;
  QString total;
  std::vector<NamedAmount> payment;
};

Printout Describe(const Desk& desk, const Sale& sale, const Portion& portion) {
  Printout printout{.total = FormatNumber(portion.total)};
  Decimal subtotal;
  // Taxes are summed unrounded over the lines and formatted at the end, so rounding errors of
  // single lines do not pile up.
  std::array<Decimal, 2> taxes;
  for (const ReceiptLine& line : portion.lines) {
    printout.items.push_back(
        DescribeItem(line.name, line.quantity, line.price, sale.receipt.OptMode ? 3 : 2));
    std::ranges::transform(taxes, TaxSum(desk.settings.taxes, line, line.discountPercent), taxes.begin(),
                           std::plus());
    subtotal += line.cost;
  }
  for (size_t i = 0; i < taxes.size(); ++i) {
    // A tax kind that comes to nothing gets no line of its own.
    if (taxes[i] > 0)
      printout.taxes.push_back({desk.settings.taxes.kinds[i].TaxName, FormatNumber(taxes[i])});
    subtotal += taxes[i];
  }
  // The discount is whatever lies between the subtotal and the amount charged, so the three always add up.
  printout.subtotal = FormatNumber(subtotal);
  // With line costs of 60 and 40, no tax and 95 charged, this prints 5.00.
  printout.discount = FormatNumber(RoundToKopeck(subtotal) - portion.total);
  if (const AppliedCard* card = sale.receipt.Card()) {
    printout.card = desk.Translate("Дисконтная карта") + " № " + QString::number(card->DkRez);
  }
  // When a sale is spread over several receipts, only the portion marked last shows the payment;
  // without a tendered amount none does.
  if (const std::optional<Money> tendered = sale.payment.tendered; tendered && portion.last) {
    if (sale.payment.ByCard()) {
      printout.payment = {{desk.Translate("Оплата картой"), FormatNumber(*tendered), 2}};
    } else {
      printout.payment = {{desk.Translate("Наличные"), FormatNumber(*tendered), 9},
                          {desk.Translate("Cдача"), FormatNumber(sale.Rest()), 11}};
    }
  }
  return printout;
}

using Medium = TextMedium;

QStringList TextLayout(const Desk& desk, const Sale& sale, const Printout& printout, Medium medium) {
  const Settings& settings = desk.settings;
  // The file layout has wider amounts than the raw one: 12 columns instead of 8.
  const int wider = medium == Medium::File ? 4 : 0;
  const auto amountLine = [wider](const QString& word, int blanks, const QString& amount) {
    return word + Blanks(blanks) + PadLeft(amount, 8 + wider);
  };

  QStringList lines(settings.ChekHead.begin(), settings.ChekHead.end());
  lines << desk.Translate("Кассир") + QString(" %1          № %2").arg(sale.ChekPers).arg(sale.ChekNo)
        << FormatDateTimeWithZero(sale.time);
  if (sale.receipt.OptMode) lines << desk.Translate("Оптовый чек");
  lines << settings.ChekSep;
  for (const Printout::Item& item : printout.items) lines << ItemLines(item, settings.PrnWidth, medium);
  lines << settings.ChekSep;
  // These two lines depend on the receipt's discount switch, not on the amount, so a discount of
  // 0.00 can appear.
  if (sale.receipt.SkidOn()) {
    lines << amountLine(desk.Translate("Промеж. Cумма"), 3, printout.subtotal)
          << amountLine(desk.Translate("Скидка"), 10, printout.discount);
  }
  if (!printout.card.isEmpty()) lines << printout.card;
  for (const auto& tax : printout.taxes)
    lines << PadRight(tax.name + ":  ", settings.PrnWidth - 7) + PadLeft(tax.amount, 7);
  // The extra width counts twice here, in the gap and in the amount. With the Russian word, the
  // line takes 5 + 11 + 8 = 24 columns on the raw printer and 5 + 15 + 12 = 32 in the file.
  lines << amountLine(desk.Translate("ИТОГО"), 11 + wider, printout.total);
  for (const auto& paid : printout.payment) lines << amountLine(paid.name, paid.blanks + wider, paid.amount);
  return lines << settings.ChekSep << settings.ChekEnd;
}

void PageLayout(const Desk& desk, const Sale& sale, const Printout& printout, devices::Page& page) {
  const Settings& settings = desk.settings;
  // The division is done in whole numbers, so the amount column moves only with every six
  // characters: widths 24 to 29 give 2000, 30 gives 2650 and 36 gives 3300.
  const int amounts = 2000 + (settings.PrnWidth - 24) / 6 * 650;
  const int rightEdge = amounts + 700;
  const auto padded = [](const QString& amount) { return PadLeft(amount, 7); };
  // Letters are not all equally wide, so a name of the allowed length can still reach into the amounts.
  const auto fitted = [&page](QString text, int room) {
    while (page.TextWidth(text) > room) text.chop(1);
    return text;
  };

  page.SetFont("Arial", 10);
  page.Print(Blanks(14));
  for (const QString& line : settings.ChekHead) {
    // Compares addresses, not texts, so a later heading line with the same words stays at size 11.
    // The loop variable must remain a reference for this to work.
    page.SetFontSize(&line == &settings.ChekHead.front() ? 12 : 11);
    page.Print(line);
  }
  page.SetFontSize(10);
  page.Print(desk.Translate("Кассир") + ' ' + sale.cashierName);
  page.Print(FormatDateTimeWithZero(sale.time) + "  №" + QString::number(sale.ChekNo));
  if (sale.receipt.OptMode) page.Print(desk.Translate("Оптовый чек"));

  page.MoveDown(100);
  page.Print(' ' + desk.Translate("Наименование"), amounts, desk.Translate("Сумма"));
  const int itemsTop = page.Y() + 100;
  page.Frame(itemsTop - 400, rightEdge, itemsTop);
  page.Print(Blanks(14));
  page.MoveDown(-200);
  // With itemsTop at 1100 and Y at 1250 after the blank line, the step back leads to 1050 and this
  // one down to 1100. If Y is already at or past itemsTop, it stays where it is.
  page.MoveDown(std::max(0, itemsTop - page.Y()));  // or the frame would strike through the first line
  for (const Printout::Item& item : printout.items) {
    if (item.quantity.isEmpty()) {
      // A single unit shares its line with the price, so the name must end before the amount
      // column. With a quantity, the name has a line to itself and may run to the right edge.
      page.Print(fitted((' ' + item.name).left(settings.PrnWidth - 7), amounts), amounts, padded(item.price));
    } else {
      page.Print(fitted((' ' + item.name).left(settings.PrnWidth), rightEdge));
      page.Print(' ' + item.quantity + " x " + padded(item.price) + " = ", amounts, padded(item.amount));
    }
  }
  page.MoveDown(100);
  // Drawn after the items, because only now is the height of the frame known.
  page.Frame(itemsTop, rightEdge, page.Y());
  page.MoveDown(100);

  if (sale.receipt.SkidOn()) page.Print(' ' + desk.Translate("Скидка") + ':', amounts, printout.discount);
  if (!printout.card.isEmpty()) page.Print(' ' + printout.card);
  for (const auto& tax : printout.taxes) page.Print(' ' + tax.name + ':', amounts, padded(tax.amount));
  page.SetFontSize(12);
  // Size 12 makes the total wider, so it starts 100 units further left than the other amounts.
  page.Print(' ' + desk.Translate("ИТОГО") + ':', amounts - 100, padded(printout.total));
  page.SetFontSize(10);
  page.MoveDown(100);
  for (const auto& paid : printout.payment) page.Print(paid.name, amounts, paid.amount);
  page.Print(Blanks(10));
  page.Print(settings.ChekEnd);
}

void PrintChekNF(const Desk& desk, const Sale& sale, const Portion& portion) {
  const Printout printout = Describe(desk, sale, portion);
  // The print file is written in every print mode, and in an attempt of its own, so that its
  // failure does not keep the receipt from the printer.
  TryToPrint(desk, kBookedButNotPrinted,
             [&] { WritePrintFile(desk, TextLayout(desk, sale, printout, Medium::File)); });
  TryToPrint(desk, kBookedButNotPrinted, [&] {
    if (desk.settings.PrnMode == PrintMode::Raw)
      PrintRaw(desk, TextLayout(desk, sale, printout, Medium::Raw), Drawer::Opens);
    if (desk.settings.PrnMode == PrintMode::Page)
      PrintPage(desk, [&](devices::Page& page) { PageLayout(desk, sale, printout, page); });
  });
}

}  // namespace

void PrintChek(Till& till, const Sale& sale) {
  const Desk& desk = till.desk;
  const Settings& settings = desk.settings;
  const bool nonFiscal = sale.payment.NonFisk;

  Lines fiscal, ordinary, neverFiscal;
  for (const ReceiptLine& line : sale.receipt.lines) {
    // Lines without excise count as ordinary only when receipts are split; otherwise
    // GoesToFiscalPrinter has already claimed them. What remains is the NonFiscal kind.
    Lines& group = GoesToFiscalPrinter(settings, line) ? fiscal
                   : line.excise == ExciseKind::None   ? ordinary
                                                       : neverFiscal;
    group.push_back(line);
  }
  const Portion whole{sale.receipt.lines, sale.totals.due, true};

  if (settings.ChekSplit) {
    Portion plain = nonFiscal && settings.AkzInNF ? whole : Portion{ordinary, sale.totals.ChekSum1};
    // The plain receipt shows the payment only if no fiscal one is printed beside it.
    plain.last = fiscal.empty();
    if (!fiscal.empty()) till.fiscal.PrintChekFisk(sale, fiscal, plain.lines.empty());
    if (!plain.lines.empty()) PrintChekNF(desk, sale, plain);
  } else if (settings.FiskType == 0) {
    // Returns at once, because the whole sale is on this receipt and the extra one at the end
    // would repeat its NonFiscal lines.
    return PrintChekNF(desk, sale, whole);
  } else if (!nonFiscal) {
    till.fiscal.PrintChekFisk(sale, fiscal, true);
  } else if (settings.AkzInNF) {
    // A sale marked NonFisk gets a plain receipt only with AkzInNF on; with it off, this chain
    // prints nothing.
    PrintChekNF(desk, sale, whole);
  }

  // Goods the fiscal printer must not take get a receipt with a total of their own. The portion is
  // not marked last, so it carries no payment lines.
  if (!nonFiscal && settings.AkzInNF && !neverFiscal.empty()) {
    PrintChekNF(desk, sale, {neverFiscal, TotalsOf(neverFiscal, sale.receipt.SkidOn(), settings.taxes).due});
  }
}

}  // namespace pos
