/*
 * Lists the goods of the catalog with their balance, price, value and last purchase price at the
 * end of a shift, and writes that list as CSV or as a spreadsheet. StockAtShiftEnd joins three
 * reads by the item's code: the goods, which set the order of the lines, the balances and the
 * purchase prices. The result is a finished StockReport, so both writers only format it and need
 * no database. Items left out for a zero balance survive as a count, which the CSV writer and
 * StockReport::Empty rely on.
 */
#include "backoffice/reports/stock_report.h"

#include "backoffice/stock/balances.h"
#include "platform/db/sql.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"

namespace backoffice {
namespace {

constexpr const char* kFilePrefix = "Ostatk_";
constexpr const char* kTitle = "ОСТАТКИ ТОВАРОВ";

// The returned text goes straight behind ORDER BY. Equal prices or kinds are settled by name and
// equal names by code, so the order is the same on each run.
QString OrderSql(StockOrder order) {
  const QString byName = db::Cyrillic("NAME") + ",COD";
  switch (order) {
    case StockOrder::Name: return byName;
    case StockOrder::Price: return "PRISE," + byName;
    case StockOrder::Kind: return "N5," + byName;
    case StockOrder::Code: break;
  }
  return "COD";
}

QString Subtitle(const StockReport& report) { return "на конец смены " + FormatDate(report.ShiftDate); }

// The margin is taken on the purchase price: bought at 120.00 and sold at 150.00 gives 30.00 * 100
// / 120.00 = 25.0%. A purchase price of zero cannot be divided by and gets a fixed text.
QString Markup(const StockReport::Line& line) {
  if (line.purchasePrice.IsZero()) return "-100%";
  const Decimal margin = (line.price - line.purchasePrice).Exact() * 100;
  return FormatNumber(margin.DividedBy(line.purchasePrice, 1, Rounding::HalfAway), 1) + '%';
}

}  // namespace

StockReport StockAtShiftEnd(db::Connection& db, const StockQuery& query, const Progress& progress) {
  constexpr int kQueries = 3;
  const db::Recordset goods =
      db.Query("SELECT COD,NAME,BARCODE,PRISE FROM TOVAR WHERE COD1=1 ORDER BY " + OrderSql(query.order));
  progress(1, kQueries);
  // The balances are taken at the end bound of the business day, which depends on the shift hour
  // as well as on the date.
  const ByCode<Quantity> balances = BalancesAt(db, BusinessDay(query.ShiftDate, query.ShiftHour).to);
  progress(2, kQueries);
  const ByCode<Money> purchasePrices = LastPurchasePrices(db);

  StockReport report{query.ShiftDate};
  for (const db::Row row : goods) {
    const int code = row[0].Int();
    const Quantity balance = balances[code];
    if (query.withoutZeros && balance.IsZero()) {
      ++report.leftOut;
      continue;
    }
    const Money price = row[3].Hundredths<Money>();
    // A balance of 0.333 at 10.50 is 3.4965, a tie in the fourth decimal, and becomes 3.496, since
    // half-even goes to the even digit. The total below adds these rounded values, not the exact
    // products.
    const Money value = Money::Round(balance * price, 3, Rounding::HalfEven);
    report.lines.push_back({code, row[1].Text(), row[2].Text(), balance, price, value, purchasePrices[code]});
    report.total += value;
  }
  return report;
}

void OstatkToCSV(const StockReport& report, const common::ReportTarget& target) {
  const auto money = [](Money amount) { return ' ' + FormatNumber(amount); };
  const QStringList headings{"№",    "Код",   "Наименование", "ШтрихКод", "Кол-во",
                             "Цена", "Сумма", "Цена_зак",     "Наценка"};
  target.SaveCsv(kFilePrefix, [&](common::CsvReport& file) {
    file.Line({"", "", kTitle});
    file.Line({"", "", Subtitle(report)});
    file.Row(headings);
    int number = 0;
    for (const StockReport::Line& line : report.lines) {
      file.Row({QString::number(++number), QString::number(line.code), line.name, line.barcode,
                ' ' + FormatNumber(line.balance, 3), money(line.price), money(line.value),
                money(line.purchasePrice), ' ' + Markup(line)});
      target.progress(number, std::ssize(report.lines));
    }
    file.Row({"", "", "ИТОГО", "", "", "", money(report.total), "", ""});
    // The file has a line for every item of the catalog.
    for (int blank = 0; blank < report.leftOut; ++blank) file.Row(QStringList(headings.size()));
  });
}

void OstatkToExcel(const StockReport& report, const common::ReportTarget& target) {
  target.SaveSheet(kFilePrefix, [&](sys::SheetWriter& sheet) {
    constexpr int kHeadingHeight = 25;
    sheet.SetColumns("A:A", 4);
    sheet.SetColumns("B:B", 6);
    sheet.SetColumns("C:C", 40);
    sheet.SetColumns("D:D", 18);
    sheet.SetColumns("E:I", 9, sys::SheetWriter::Align::Right);
    sheet.AddRow({sys::Bold(kTitle)});
    sheet.AddRow({Subtitle(report)});
    sheet.AddRow({"№", "Код", "Наименование", "ШтрихКод", "Кол-во", "Цена", "Сумма", "ЦенаЗак", "Наценка"},
                 kHeadingHeight);
    int done = 0;
    for (const StockReport::Line& line : report.lines) {
      // Balances and amounts are handed over as numbers, unlike in the CSV file, where they are
      // formatted text; the markup is text in both.
      sheet.AddRow({QString::number(sheet.NextRow()), QString::number(line.code), line.name, line.barcode,
                    line.balance.Exact(), line.price.Exact(), line.value.Exact(), line.purchasePrice.Exact(),
                    Markup(line)});
      target.progress(++done, std::ssize(report.lines));
    }
    sheet.AddRow(sys::AllBold({"", "", "ИТОГО", "", "", "", report.total.Exact()}), common::kTotalsRowHeight);
  });
}

}  // namespace backoffice
