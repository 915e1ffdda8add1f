/*
 * Builds a table of codes against days and writes it as CSV or as a sheet. SalesByDay fills it
 * from one grouped query a day, and Name adds names to lines that already exist, so it has to run
 * after the lines are in. Figures are kept as formatted text and only for days that have one; the
 * writers spread them over the full width of the period, so that headings, lines and totals share
 * their columns.
 */
#include "common/day_pivot.h"

#include "platform/values/number_text.h"

namespace common {
namespace {

QStringList DayHeadings(const ShiftPeriod& period) {
  QStringList headings;
  for (int day = 0; day < period.Days(); ++day) headings << FormatDate(period.PeriodStart.addDays(day));
  return headings;
}

// The distance from the period's start is the index: with a start on 1 March, 3 March fills
// cells[2]. Each date must therefore lie within the period. Days without a figure stay blank.
QStringList DayCells(const DayPivot::Line& line, const ShiftPeriod& period) {
  QStringList cells(period.Days());
  for (const auto& [date, figure] : line.days) cells[period.PeriodStart.daysTo(date)] = figure;
  return cells;
}

sys::SheetRow Joined(sys::SheetRow front, const QStringList& days) {
  front.insert(front.end(), days.begin(), days.end());
  return front;
}

}  // namespace

void DayPivot::Name(const db::Recordset& names) {
  for (const db::Row row : names) {
    // find, not [], so that a name whose code has no figures adds no line. An empty name leaves
    // the line open to a later row with the same code.
    const auto line = lines.find(row[0].Int());
    if (line != lines.end() && line->second.name.isEmpty()) line->second.name = row[1].Text();
  }
}

DayPivot SalesByDay(db::Connection& db, const QString& codeColumn, const ShiftPeriod& period,
                    Discounts discounts, const Progress& progress) {
  // A placeholder cannot stand for a column, so codeColumn becomes part of the statement's text.
  // GROUP BY 1 groups by the IFNULL result, which puts lines with no code and lines with code 0
  // into one row.
  const QString sql = QString("SELECT IFNULL(%1,0),%2 FROM PROD WHERE %3 GROUP BY 1")
                          .arg(codeColumn, SalesSum::kColumns, kSoldInPeriod);
  DayPivot pivot{.period = period};
  DayPivot::Line& totals = pivot.totals.emplace();
  // The lines hold only text, so the numbers are summed here until every day has been read.
  std::map<int, Decimal> sumsByCode;
  period.ForEachDay(progress, [&](QDate date, const Period& day) {
    Money dayTotal;
    for (const db::Row row : db.Query(sql, {day.from, day.to})) {
      const int code = row[0].Int();
      const Decimal sold = Sold(SalesSum::Read(row, 1), discounts);
      pivot.lines[code].days[date] = FormatNumber(sold);
      sumsByCode[code] += sold;
      AddToTotal(dayTotal, sold);
    }
    // Set outside the row loop, so a day without sales still gets a total, while the lines' cells
    // for it stay blank.
    totals.days[date] = FormatNumber(dayTotal);
  });

  Money grandTotal;
  for (const auto& [code, sum] : sumsByCode) {
    // Every code here got its line in the loop over days, so [] adds none.
    pivot.lines[code].total = FormatNumber(sum);
    AddToTotal(grandTotal, sum);
  }
  totals.total = FormatNumber(grandTotal);
  return pivot;
}

void TabelToCSV(const DayPivot& pivot, const ReportTarget& target) {
  target.SaveCsv(pivot.filePrefix, [&](CsvReport& file) {
    file.Line({"", "", pivot.title});
    file.Line({"", "", pivot.periodLine});
    file.Row(QStringList{"№", target.wording("Код"), pivot.nameHeading, pivot.totalHeading} +
             DayHeadings(pivot.period));
    int number = 0;
    // The map yields ascending codes, and the running number follows that order. Four cells come
    // before the days here, in the heading and in the totals; a change to one must be made in all
    // three.
    for (const auto& [code, line] : pivot.lines) {
      file.Row(QStringList{QString::number(++number), QString::number(code), line.name, line.total} +
               DayCells(line, pivot.period));
      target.progress(number, std::ssize(pivot.lines));
    }
    if (!pivot.totals) return;
    file.Row(QStringList{"", "", target.wording("ИТОГО"), pivot.totals->total} +
             DayCells(*pivot.totals, pivot.period));
  });
}

void TabelToExcel(const DayPivot& pivot, const ReportTarget& target) {
  target.SaveSheet(pivot.filePrefix, [&](sys::SheetWriter& sheet) {
    constexpr int kHeadingHeight = 23;
    // A holds the code, B the name, C the total and D onwards the days. There is no running number
    // as in the CSV, so the days start one column earlier.
    sheet.SetColumns("A:A", 4);
    sheet.SetColumns("B:B", 18);
    sheet.SetColumns("C:C", 12, sys::SheetWriter::Align::Right);
    sheet.SetColumns("D:ZZ", 9, sys::SheetWriter::Align::Right);
    sheet.AddRow({sys::Bold(pivot.title)});
    sheet.AddRow({pivot.periodLine});
    // Over sums of money the heading stands clear of the kopecks.
    const QString totalHeading = pivot.totals ? pivot.totalHeading + "   " : pivot.totalHeading;
    sheet.AddRow(Joined({target.wording("Код"), pivot.nameHeading, totalHeading}, DayHeadings(pivot.period)),
                 kHeadingHeight);
    int done = 0;
    for (const auto& [code, line] : pivot.lines) {
      sheet.AddRow(Joined({Decimal(code), line.name, sys::Bold(line.total)}, DayCells(line, pivot.period)));
      target.progress(++done, std::ssize(pivot.lines));
    }
    if (!pivot.totals) return;
    sheet.AddRow(sys::AllBold(Joined({"", target.wording("ИТОГО"), pivot.totals->total},
                                     DayCells(*pivot.totals, pivot.period))),
                 kTotalsRowHeight);
  });
}

}  // namespace common
