#include "backoffice/reports/period_aggregates.h"

#include <QStringList>

namespace backoffice {
namespace {

using common::kSoldInPeriod;
using common::SalesSum;

/// An expression on a row, and how many decimals of the currency it is counted in.
struct Measure {
  const char* sql;
  int decimals;
};
constexpr Measure kGross{"KOL*PRISE", 6};
constexpr Measure kNet{"KOL*PRISE-IFNULL(SKID,0)*1000", 6};
constexpr Measure kDiscount{"SKID", 3};
constexpr Measure kOrderSum{"N2", 2};

/// One number for a receipt's terminal and number, which the server counts apart far quicker than the pair.
/// NUM spans 2^32 values, so no two receipts share one; a row without either has none.
const QString kReceiptKey = "TER*4294967296+NUM";

/// The number of the day among `days` that `column` falls on, for grouping a query over all of them. The
/// bounds are compared as numbers (yyyyMMddHHmmss), which keeps their order; they come from the calendar, not
/// from the user.
QString DayOf(const QString& column, const std::vector<Period>& days) {
  if (days.size() == 1) return "0";
  QStringList bounds;
  for (size_t day = 1; day < days.size(); ++day) bounds << days[day].from.toString(u"yyyyMMddHHmmss");
  return QString("INTERVAL(%1+0,%2)").arg(column, bounds.join(','));
}

/// From the first day's start to the last day's end.
Period Spanned(const std::vector<Period>& days) { return {days.front().from, days.back().to}; }

/// Gathers many figures, each over the rows that meet a condition of its own, in one pass over a table, for
/// each of the days at once.
class OnePass {
 public:
  void Receipts(int PeriodTotals::*count, const QString& condition) {
    Count(count, QString("COUNT(DISTINCT IF(%1,%2,NULL))").arg(condition, kReceiptKey));
  }
  void Rows(int PeriodTotals::*count, Measure measure, const QString& condition) {
    Count(count, QString("COUNT(IF(%1,%2,NULL))").arg(condition, measure.sql));
  }
  void Sum(PeriodTotals::Sum PeriodTotals::*sum, Measure measure, const QString& condition) {
    columns_ << QString("SUM(IF(%1,%2,NULL))").arg(condition, measure.sql);
    takers_.emplace_back([sum, measure](PeriodTotals& totals, db::Field field) {
      if (!field.IsNull()) totals.*sum = field.Number() * Decimal::Scaled(1, measure.decimals);
    });
  }

  /// `source` is what follows FROM, with question marks for `values`, and `time` its moment column. A day
  /// without rows keeps its counts at 0 and its sums at nothing, as a query over no rows gives.
  void Run(db::Connection& db, const QString& source, const db::Values& values, const QString& time,
           const std::vector<Period>& days, std::vector<PeriodTotals>& totals) const {
    const db::Recordset rows = db.Query(
        "SELECT " + DayOf(time, days) + ',' + columns_.join(',') + " FROM " + source + " GROUP BY 1", values);
    for (const db::Row row : rows) {
      PeriodTotals& day = totals.at(static_cast<size_t>(row[0].Int()));
      int column = 1;
      for (const auto& take : takers_) take(day, row[column++]);
    }
  }

 private:
  void Count(int PeriodTotals::*count, const QString& column) {
    columns_ << column;
    takers_.emplace_back([count](PeriodTotals& totals, db::Field field) { totals.*count = field.Int(); });
  }

  QStringList columns_;
  std::vector<std::function<void(PeriodTotals&, db::Field)>> takers_;
};

void ReadSoldLines(db::Connection& db, const std::vector<Period>& days, const SoldStretch& lines,
                   std::vector<PeriodTotals>& totals) {
  using T = PeriodTotals;
  OnePass pass;
  const auto tally = [&pass](int T::*receipts, T::Sum T::*net, const QString& condition) {
    pass.Receipts(receipts, condition);
    pass.Sum(net, kNet, condition);
  };
  const auto article = [](int code) { return QString("COD=%1").arg(code); };
  const QString discounted = "SKID>0";
  const QString discountedWithoutCard = "SKID>0 AND REZ=0";

  tally(&T::CntAll, &T::NetAll, "TRUE");
  pass.Sum(&T::GrossAll, kGross, "TRUE");
  tally(&T::CntOpen, &T::NetOpen, "N4<3");
  tally(&T::CntPercent, &T::NetPercent, article(PercentCode));
  tally(&T::CntMusic, &T::NetMusic, article(MusicCode));
  tally(&T::CntDelivery, &T::NetDelivery, article(DeliveryCode));
  tally(&T::CntDiscNoCard, &T::NetDiscNoCard, discountedWithoutCard);
  pass.Sum(&T::DiscNoCard, kDiscount, discountedWithoutCard);
  pass.Receipts(&T::CntDiscAll, discountedWithoutCard + " OR REZ>0");
  pass.Sum(&T::DiscAll, kDiscount, discounted);
  pass.Sum(&T::NetDiscAll, kNet, discounted);
  pass.Run(db, "PROD WHERE " + lines.Condition(), lines.Values(), "PROD.DATETIME", days, totals);
}

void ReadClosedOrders(db::Connection& db, const std::vector<Period>& days,
                      std::vector<PeriodTotals>& totals) {
  using T = PeriodTotals;
  OnePass pass;
  const auto tally = [&pass](int T::*orders, T::Sum T::*sum, const QString& condition) {
    pass.Rows(orders, kOrderSum, condition);
    pass.Sum(sum, kOrderSum, condition);
  };
  tally(&T::CntClosedCash, &T::SumClosedCash, "N4>2 AND SUM2>0");
  tally(&T::CntClosedUnpaid, &T::SumClosedUnpaid, "N4>2 AND SUM2=0");
  const Period whole = Spanned(days);
  pass.Run(db, "KASSA WHERE TIM>=? AND TIM<?", {whole.from, whole.to}, "TIM", days, totals);
}

}  // namespace

SoldStretch SoldStretch::Of(db::Connection& db, const Period& period) {
  SoldStretch stretch{.period = period};
  const db::Recordset ids =
      db.Query("SELECT MIN(ID),MAX(ID) FROM PROD WHERE " + kSoldInPeriod, {period.from, period.to});
  if (!ids[0][0].IsNull()) {
    stretch.first = ids[0][0].Int64();
    stretch.last = ids[0][1].Int64();
  }
  return stretch;
}

QString SoldStretch::Condition() const { return kSoldInPeriod + " AND PROD.ID>=? AND PROD.ID<=?"; }

db::Values SoldStretch::Values() const { return {period.from, period.to, first, last}; }

QString IsSurcharge() {
  return QString("COD IN (%1,%2,%3)").arg(PercentCode).arg(DeliveryCode).arg(MusicCode);
}

SalesSlices::SalesSlices(db::Connection& db, const Period& period)
    : SalesSlices(ByDay(db, {period}).front()) {}

std::vector<SalesSlices> SalesSlices::ByDay(db::Connection& db, const std::vector<Period>& days) {
  return ByDay(db, days, SoldStretch::Of(db, Spanned(days)));
}

std::vector<SalesSlices> SalesSlices::ByDay(db::Connection& db, const std::vector<Period>& days,
                                            const SoldStretch& lines) {
  const QString sql =
      QString("SELECT %1,PERS,N5,N1>0,%2,%3 FROM PROD WHERE %4 GROUP BY 1,2,3,4,5")
          .arg(DayOf("PROD.DATETIME", days), IsSurcharge(), SalesSum::kColumns, lines.Condition());
  std::vector<SalesSlices> slices(days.size());
  for (const db::Row row : db.Query(sql, lines.Values())) {
    slices.at(static_cast<size_t>(row[0].Int()))
        .slices_.push_back({row[1].OptionalInt(), row[2].OptionalInt(), row[3].Int() != 0, row[4].Int() != 0,
                            SalesSum::Read(row, 5)});
  }
  return slices;
}

template <class Matches>
SalesSlices::Sum SalesSlices::SumOf(Matches matches) const {
  Sum total;
  for (const Slice& slice : slices_) {
    if (matches(slice)) (total ? *total : total.emplace()) += slice.sum;
  }
  return total;
}

SalesSlices::Sum SalesSlices::SumOfcLine(int waiter) const {
  return SumOf([=](const Slice& s) { return s.waiter == waiter; });
}

SalesSlices::Sum SalesSlices::SumOfcSurchargeLine(int waiter) const {
  return SumOf([=](const Slice& s) { return s.waiter == waiter && s.surcharge; });
}

SalesSlices::Sum SalesSlices::SumLocalLine(int local, int waiter) const {
  return SumOf([=](const Slice& s) { return s.waiter == waiter && s.local == local && !s.surcharge; });
}

SalesSlices::Sum SalesSlices::SumOfcExciseLine(int waiter) const {
  return SumOf([=](const Slice& s) { return s.waiter == waiter && s.excise && !s.surcharge; });
}

SalesSlices::Sum SalesSlices::SumLocalAllLine(int local) const {
  return SumOf([=](const Slice& s) { return s.local == local && !s.surcharge; });
}

SalesSlices::Sum SalesSlices::SumExciseLine() const {
  return SumOf([](const Slice& s) { return s.excise && !s.surcharge; });
}

PeriodTotals PeriodTotals::Read(db::Connection& db, const Period& period) {
  return ReadDays(db, {period}).front();
}

std::vector<PeriodTotals> PeriodTotals::ReadDays(db::Connection& db, const std::vector<Period>& days) {
  return ReadDays(db, days, SoldStretch::Of(db, Spanned(days)));
}

std::vector<PeriodTotals> PeriodTotals::ReadDays(db::Connection& db, const std::vector<Period>& days,
                                                 const SoldStretch& lines) {
  std::vector<PeriodTotals> totals(days.size());
  ReadSoldLines(db, days, lines, totals);
  ReadClosedOrders(db, days, totals);
  return totals;
}

std::vector<CardKindTotals> CardKinds(db::Connection& db, const Period& period) {
  return CardKindsByDay(db, {period}).front();
}

std::vector<std::vector<CardKindTotals>> CardKindsByDay(db::Connection& db, const std::vector<Period>& days) {
  return CardKindsByDay(db, days, SoldStretch::Of(db, Spanned(days)));
}

std::vector<std::vector<CardKindTotals>> CardKindsByDay(db::Connection& db, const std::vector<Period>& days,
                                                        const SoldStretch& lines) {
  const db::Recordset rows =
      db.Query("SELECT " + DayOf("PROD.DATETIME", days) + ",PROZ,COUNT(DISTINCT " + kReceiptKey +
                   "),SUM(IF(SKID>0,KOL*PRISE,0)),SUM(IF(SKID>0,SKID,0)) AS GIVEN"
                   " FROM PROD STRAIGHT_JOIN DISCOUNT ON PROD.REZ=DISCOUNT.REZ WHERE PROD.REZ<>0 AND " +
                   lines.Condition() + " GROUP BY 1,PROZ HAVING GIVEN>0 ORDER BY 1,PROZ",
               lines.Values());
  std::vector<std::vector<CardKindTotals>> kinds(days.size());
  for (const db::Row row : rows) {
    kinds.at(static_cast<size_t>(row[0].Int()))
        .push_back({row[1].Text(), row[2].Int(), SalesSum::Read(row, 3)});
  }
  return kinds;
}

}  // namespace backoffice
