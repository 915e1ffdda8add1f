// The system report, for a period or for each of its business days.

#include "backoffice/reports/period_aggregates.h"
#include "backoffice/reports/text_reports.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

using Sum = PeriodTotals::Sum;

// Fills a whole line: 26 for the label, 5 for the count and 11 for the amount make the 42 of
// kLineWidth.
QString TotalLine(const QString& label, int count, const Sum& sum) {
  constexpr int kTotalLabelWidth = 26;
  return PadRight(label, kTotalLabelWidth) + CountField(count) + AmountField(sum);
}

// The label is not padded here, so the caller must bring it at 15 characters: 15 + 5 + 11 + 11 =
// 42. That is why some labels below end in blanks.
QString DiscountLine(const QString& label, int count, const Sum& discount, const Sum& net) {
  return label + CountField(count) + AmountField(discount) + AmountField(net);
}

// The first two lines share one count and differ in the sum, before and after discounts. Closed
// but unpaid orders appear only if there are some, whereas open orders always get a line, if only
// to say that there are none.
QStringList OrderLines(const PeriodTotals& t) {
  QStringList lines{TotalLine("ВСЕГО (без учёта скидок):", t.CntAll, t.GrossAll),
                    TotalLine("ВСЕГО (со скидками):", t.CntAll, t.NetAll),
                    TotalLine("Закрыто заказов за наличн:", t.CntClosedCash, t.SumClosedCash)};
  if (t.CntClosedUnpaid > 0)
    lines << TotalLine("Закрыто без опл./терминал:", t.CntClosedUnpaid, t.SumClosedUnpaid);
  return lines << (t.CntOpen > 0 ? TotalLine("НЕ ЗАКРЫТЫ:", t.CntOpen, t.NetOpen)
                                 : "     на текущий момент все заказы закрыты!");
}

QStringList SurchargeLines(const PeriodTotals& t) {
  QStringList lines;
  if (t.CntPercent > 0) lines << TotalLine("наценка % от суммы", t.CntPercent, t.NetPercent);
  if (t.CntMusic > 0) lines << TotalLine("наценка на муз.обсл.", t.CntMusic, t.NetMusic);
  if (t.CntDelivery > 0) lines << TotalLine("наценка за доставку:", t.CntDelivery, t.NetDelivery);
  // The rule belongs to the group, so a period without surcharges adds nothing at all under the
  // heading.
  if (!lines.isEmpty()) lines << Rule();
  return lines;
}

QStringList DiscountLines(const PeriodTotals& t, const std::vector<CardKindTotals>& cardKinds) {
  QStringList lines;
  if (t.CntDiscAll > 0)
    lines << DiscountLine("Cкидки всего:  ", t.CntDiscAll, t.DiscAll, t.NetDiscAll) << Rule();
  if (t.CntDiscNoCard > 0)
    lines << DiscountLine("в т.ч. скидка %", t.CntDiscNoCard, t.DiscNoCard, t.NetDiscNoCard);
  // The fixed part of this label has 12 characters, so a kind of 3 characters keeps the columns in
  // line; another length shifts the figures. No count is tested here: each kind in the list gets a
  // line.
  for (const auto& [kind, receipts, discounted] : cardKinds)
    lines << DiscountLine("д.карта вид " + kind, receipts, discounted.discount, discounted.Net());
  return lines;
}

// The bar's line is always there, as a bare label when it has no sales. The excise line and the
// kitchens are dropped when they have no sum.
QStringList LocalLines(const SalesSlices& sales, const KitchenNames& names) {
  QStringList lines{PairLine(names.Label(kBar), sales.SumLocalAllLine(kBar))};
  AddPairLine(lines, kExciseLabel, sales.SumExciseLine());
  for (const int local : kKitchenLocals) AddPairLine(lines, names.Label(local), sales.SumLocalAllLine(local));
  return lines;
}

QStringList Body(const TextReportJob& job, const PeriodFigures& figures, const QString& days) {
  const QString columns = "чеки     сумма";
  const PeriodTotals& totals = figures.totals;
  // The column captions take 14 characters, which leaves 28 for the days and ends the captions at
  // the right edge. They are held in a QString because its size counts characters, where the bytes
  // of a UTF-8 literal would be about twice as many for Cyrillic letters.
  QStringList lines{DoubleRule(), PadRight(days, kLineWidth - static_cast<int>(columns.size())) + columns,
                    Rule()};
  lines << OrderLines(totals) << QString() << QString();
  lines << "наценки и скидки       нац/скид  ост.сумма" << Rule() << SurchargeLines(totals);
  lines << DiscountLines(totals, figures.cardKinds) << QString() << QString();
  lines << PairHeading("по категориям") << Rule() << LocalLines(figures.sales, job.names);
  return lines << QString() << DoubleRule();
}

QStringList Title(const TextReportJob& job) { return {"СИСТЕМНЫЙ ОТЧЁТ " + DaysText(job.period)}; }

}  // namespace

QStringList ReportSystem(const TextReportJob& job) {
  const QString days =
      "с " + job.period.PeriodStart.toString(u"dd.MM") + " по " + job.period.LastDay().toString(u"dd.MM");
  // The whole period is passed as a single "day", so the one set of figures is at the front.
  // Receipts are thus counted over the entire period and not added up from days.
  const PeriodFigures figures = PeriodFigures::ReadDays(job.db, {job.period.Whole()}, job.progress).front();
  return Title(job) + Body(job, figures, days);
}

QStringList ReportSystemByDay(const TextReportJob& job) {
  std::vector<QDate> dates;
  std::vector<Period> days;
  // This pass only collects the bounds, so its progress is ignored; the reading below reports the
  // real one. The two vectors are filled together and share their index.
  job.period.ForEachDay(IgnoreProgress, [&](QDate date, const Period& day) {
    dates.push_back(date);
    days.push_back(day);
  });
  QStringList lines = Title(job);
  const std::vector<PeriodFigures> figures = PeriodFigures::ReadDays(job.db, days, job.progress);
  // The figures are matched to the days by position, so they must come back in the order in which
  // the days were passed. The title stands once, above all the days.
  for (size_t day = 0; day < days.size(); ++day) lines << Body(job, figures[day], FormatDate(dates[day]));
  return lines;
}

}  // namespace backoffice
