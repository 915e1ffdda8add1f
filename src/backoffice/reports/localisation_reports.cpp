// The reports by localisation: of the goods, and of the waiters.

#include <map>

#include "backoffice/reports/period_aggregates.h"
#include "backoffice/reports/text_reports.h"
#include "common/person_pivot.h"
#include "platform/db/sql.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

using common::SalesSum;

constexpr const char* kByWaiters = "по официантам в разрезе локализаций";

QStringList Title(const TextReportJob& job, const QString& subject) {
  return {"ОТЧЁТ  " + DaysText(job.period), subject};
}

/// The goods lines of each localisation, in the order of their names.
std::map<int, QStringList> GoodsLines(db::Connection& db, const Period& period, LineWidth width) {
  constexpr int kNameField = 25;
  constexpr int kQuantityField = 7;
  constexpr int kSumField = 10;
  // Grouping by N5 and COD gives one line for each article in a localisation, even if its sales
  // carry different names; MIN picks one of them. COD in the ordering settles the order of
  // articles with equal names. Surcharges are left out, as are sales without a localisation.
  const QString sql =
      QString(
          "SELECT N5,MIN(NAME),SUM(KOL),%1 FROM PROD WHERE N5 IS NOT NULL AND NOT %2 AND %3"
          " GROUP BY N5,COD ORDER BY %4,COD")
          .arg(SalesSum::kColumns, IsSurcharge(), common::kSoldInPeriod, db::Cyrillic("MIN(NAME)"));
  // The query sorts by name across all localisations, and each list receives its lines in that
  // order, so no list needs sorting of its own.
  std::map<int, QStringList> lines;
  for (const db::Row row : db.Query(sql, {period.from, period.to})) {
    // The extra columns of a wider report all go to the name. The name is cut before it is padded,
    // so that a long one cannot push the quantity and sum out of line.
    const QString name = row[1].Text().left(kLabelWidth + ExtraColumns(width));
    // The sales columns start at index 3, after the localisation, name and quantity. A column
    // added before them in the query must move this index too.
    lines[row[0].Int()] << PadRight(name, kNameField + ExtraColumns(width)) +
                               MoneyField(row[2].Thousandths<Quantity>(), kQuantityField) +
                               MoneyField(SalesSum::Read(row, 3).gross, kSumField);
  }
  return lines;
}

// The parts follow the order of the reports: the bar, excise, the kitchens with their workshops,
// and last the surcharge, which belongs to the waiter and not to a localisation.
QStringList WaiterParts(const SalesSlices& sales, int waiter, const KitchenNames& names) {
  QStringList lines;
  AddPairLine(lines, names.Label(kBar), sales.SumLocalLine(kBar, waiter));
  AddPairLine(lines, kExciseLabel, sales.SumOfcExciseLine(waiter));
  for (const int local : kKitchenLocals)
    AddPairLine(lines, names.Label(local), sales.SumLocalLine(local, waiter));
  AddPairLine(lines, "ДОПОЛН. НАЦЕНКА", sales.SumOfcSurchargeLine(waiter));
  return lines;
}

QStringList WaiterBlocks(const TextReportJob& job, const db::Recordset& waiters, const Period& period) {
  // The slices are read once for the period and serve all the waiters of the block.
  const SalesSlices sales(job.db, period);
  QStringList lines{DoubleRule(), PairHeading("Имя\\категория"), Rule()};
  for (const db::Row waiter : waiters) {
    const int code = waiter[0].Int();
    const SalesSlices::Sum total = sales.SumOfcLine(code);
    // A waiter with no total for this period gets no heading and no parts.
    if (!total) continue;
    // The code comes before the name, so a cut to the label's width takes the end of the name.
    const QString label = (waiter[0].Text() + "  " + waiter[1].Text()).left(kLabelWidth);
    lines << QString() << PairLine(label, total) << Rule() << WaiterParts(sales, code, job.names) << Rule();
  }
  return lines << DoubleRule();
}

}  // namespace

QStringList ReportTovLocal(const TextReportJob& job, LineWidth width) {
  const SalesSlices sales(job.db, job.period.Whole());
  job.progress(1, 2);
  // Not const, because the lookup by localisation below uses operator[], which gives an empty list
  // where the query found no goods.
  std::map<int, QStringList> goods = GoodsLines(job.db, job.period.Whole(), width);

  QStringList lines = Title(job, "по товарам в разрезе локализаций");
  lines << DoubleRule(width) << PairHeading("Категория", width) << Rule(width);
  const auto AddTovLocalLines = [&](int local) {
    // The total decides whether a localisation appears at all: without one, its heading and goods
    // lines are both left out.
    if (const SalesSlices::Sum total = sales.SumLocalAllLine(local))
      lines << QString() << PairLine(job.names.Label(local), total, width) << Rule(width) << goods[local];
  };
  AddTovLocalLines(kBar);
  for (const int local : kKitchenLocals) AddTovLocalLines(local);
  return lines << QString() << DoubleRule(width);
}

// One block covers the whole period, so a waiter appears at most once for each row of the staff
// list.
QStringList ReportOfcLocal(const TextReportJob& job) {
  return Title(job, kByWaiters) +
         WaiterBlocks(job, common::StaffNames(job.db, common::Staff::Waiters), job.period.Whole());
}

QStringList ReportOfcLocalByDay(const TextReportJob& job) {
  // The waiters are read once, before the loop, and the same list serves every day. The sales are
  // read anew for each day, so a waiter may be in one day's block and absent from the next.
  const db::Recordset waiters = common::StaffNames(job.db, common::Staff::Waiters);
  QStringList lines = Title(job, kByWaiters);
  job.period.ForEachDay(job.progress,
                        [&](QDate, const Period& day) { lines << WaiterBlocks(job, waiters, day); });
  return lines;
}

}  // namespace backoffice
