/*
 * Turns the sold lines of PROD into pivots by person, by discount card and by hour of the day.
 * AverageChecks and SalesByHour walk the business days of the period and run one grouped query
 * within the bounds of each, while SalesByCard leaves that to common::SalesByDay and sets its own
 * captions. The builders only return tables; HourToCSV then writes the one by hours. Its headings
 * fit its figures because both count their columns from the same shift hour.
 */
#include "backoffice/reports/sales_pivots.h"

#include "platform/values/number_text.h"

namespace backoffice {
namespace {

using common::DayPivot;
using common::Discounts;
using common::kSoldInPeriod;
using common::SalesSum;

/// Such as "2.5 * 120.40", by person.
std::map<int, QString> AverageCheckTexts(db::Connection& db, const Period& period, Discounts discounts) {
  // Lines without a person are gathered under code 0. COUNT(TER+NUM) counts lines and
  // COUNT(DISTINCT TER,NUM) counts receipts; both pass over a line whose TER or NUM is null.
  const db::Recordset rows = db.Query(
      "SELECT IFNULL(PERS,0),COUNT(DISTINCT TER,NUM),COUNT(TER+NUM),SUM(SUM2),SUM(SKID) FROM PROD WHERE " +
          kSoldInPeriod + " GROUP BY 1",
      {period.from, period.to});
  std::map<int, QString> texts;
  for (const db::Row row : rows) {
    QString& text = texts[row[0].Int()];
    const Decimal receipts = row[1].Number();
    // A group can have rows and still no receipt, when each of them lacks TER or NUM. Skipping it
    // avoids a division by zero, and the code keeps the empty text already entered for it above.
    if (receipts == 0) continue;
    Money sum = row[3].Thousandths<Money>();
    if (discounts == Discounts::Ignored) sum += row[4].Thousandths<Money>();
    // Ten lines on 4 receipts for 481.60 give 10 / 4 = 2.5 and 481.60 / 4 = 120.40.
    text = FormatNum(row[2].Number().DividedBy(receipts, 1, Rounding::HalfAway), 1) + " * " +
           FormatNum(sum.Exact().DividedBy(receipts, 2, Rounding::HalfAway), 2);
  }
  return texts;
}

// With a shift hour of 6 the hour columns run from "06:00+" through "23:00+", wrap at column 18 to
// "00:00+" and end with "05:00+".
QStringList HourHeadings(int shiftHour) {
  QStringList headings{"Дата", "Всего"};
  for (int column = 0; column < HourPivot::kHours; ++column)
    headings << QString("%1:00+").arg((shiftHour + column) % HourPivot::kHours, 2, 10, QChar('0'));
  return headings;
}

}  // namespace

DayPivot AverageChecks(db::Connection& db, const common::StaffQuery& query, const Progress& progress) {
  DayPivot pivot{.period = query.period,
                 .filePrefix = "AvgCheck_",
                 .title = query.staff == common::Staff::Cashiers ? "СРЕДНИЙ ЧЕК ПО КАССИРАМ"
                                                                 : "СРЕДНИЙ ЧЕК ПО ОФИЦИАНТАМ",
                 .periodLine = query.periodLine,
                 .nameHeading = "Имя",
                 .totalHeading = "Длина*Сумма"};
  query.period.ForEachDay(progress, [&](QDate date, const Period& day) {
    for (const auto& [code, text] : AverageCheckTexts(db, day, query.discounts))
      pivot.lines[code].days[date] = text;
  });
  // Not from the days' figures: an order that runs over into the next day is still one receipt.
  for (const auto& [code, text] : AverageCheckTexts(db, query.period.Whole(), query.discounts))
    pivot.lines[code].total = text;
  pivot.Name(common::StaffNames(db, query.staff));
  return pivot;
}

DayPivot SalesByCard(db::Connection& db, const common::ShiftPeriod& period, Discounts discounts,
                     const Progress& progress) {
  // The figures come keyed by REZ. The DISCOUNT table then supplies the barcode for each REZ, and
  // the assignments below replace the captions with those of the card report.
  DayPivot pivot = common::SalesByDay(db, "REZ", period, discounts, progress);
  pivot.Name(db.Query("SELECT REZ,BARCODE FROM DISCOUNT WHERE REZ IS NOT NULL ORDER BY BARCODE"));
  pivot.filePrefix = "Discount_";
  pivot.title = "ОТЧЁТ ПО ДИСКОНТНЫМ КАРТАМ";
  pivot.periodLine = period.Caption();
  pivot.nameHeading = "Штрих";
  pivot.totalHeading = "СУММА";
  return pivot;
}

// The discounts argument matters only for sums; a count of receipts is taken from the row as it
// stands.
HourPivot SalesByHour(db::Connection& db, const common::ShiftPeriod& period, HourPivot::Figure figure,
                      Discounts discounts, const Progress& progress) {
  const bool sums = figure == HourPivot::Figure::Sums;
  // The rolled-up row, without an hour, is the day's: there a receipt of several hours counts once.
  const QString sql = QString("SELECT HOUR(DATETIME) AS HR,%1 FROM PROD WHERE %2 GROUP BY HR WITH ROLLUP")
                          .arg(sums ? SalesSum::kColumns : "COUNT(DISTINCT TER,NUM)", kSoldInPeriod);
  HourPivot pivot{figure, period.ShiftHour};
  period.ForEachDay(progress, [&](QDate date, const Period& bounds) {
    const db::Recordset rows = db.Query(sql, {bounds.from, bounds.to});
    // When nothing was sold the rollup gives no row either, so the day gets no entry instead of a
    // line of zeros.
    if (rows.Empty()) return;
    HourPivot::Day& day = pivot.days.emplace_back(HourPivot::Day{date});
    for (const db::Row row : rows) {
      const Decimal value = sums ? Sold(SalesSum::Read(row, 1), discounts) : row[1].Number();
      if (row[0].IsNull()) {
        day.total = value;
      } else {
        // Adding 24 keeps the remainder from going negative. With a shift hour of 6, a sale at
        // 02:00 falls in (2 - 6 + 24) % 24 = 20, the column that HourHeadings labels (6 + 20) % 24
        // = "02:00+".
        const int column = (row[0].Int() - period.ShiftHour + HourPivot::kHours) % HourPivot::kHours;
        day.hours[static_cast<size_t>(column)] = value;
      }
    }
  });
  return pivot;
}

void HourToCSV(const HourPivot& pivot, const common::ReportTarget& target) {
  const bool sums = pivot.figure == HourPivot::Figure::Sums;
  target.SaveCsv(sums ? "Hour_" : "Count_", [&](common::CsvReport& file) {
    file.Line({sums ? "Продажи по времени" : "Заказы по времени"});
    file.Row(HourHeadings(pivot.ShiftHour));
    Money grandTotal;
    std::array<Money, HourPivot::kHours> hourTotals;
    for (const HourPivot::Day& day : pivot.days) {
      QStringList cells{FormatDate(day.date), FormatNumber(day.total)};
      common::AddToTotal(grandTotal, day.total);
      for (size_t column = 0; column < day.hours.size(); ++column) {
        const std::optional<Decimal>& value = day.hours[column];
        // An hour without sales stays blank in the file and adds zero to its column's total.
        cells << (value ? FormatNumber(*value) : QString());
        common::AddToTotal(hourTotals[column], value.value_or(0));
      }
      file.Row(cells);
    }
    // For receipts the hour totals can add up to more than the grand total: one with lines at
    // 13:50 and 14:10 counts in two hour columns but once in its day's total.
    QStringList totals{"ИТОГО:", FormatNumber(grandTotal)};
    for (const Money total : hourTotals) totals << FormatNumber(total);
    file.Row(totals);
  });
}

}  // namespace backoffice
