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

/// Gathers many figures, each over the rows that meet a condition of its own, in one pass over a table.
class OnePass {
 public:
  void Receipts(int& count, const QString& condition) {
    Count(count, QString("COUNT(DISTINCT TER,IF(%1,NUM,NULL))").arg(condition));
  }
  void Rows(int& count, Measure measure, const QString& condition) {
    Count(count, QString("COUNT(IF(%1,%2,NULL))").arg(condition, measure.sql));
  }
  void Sum(PeriodTotals::Sum& sum, Measure measure, const QString& condition) {
    columns_ << QString("SUM(IF(%1,%2,NULL))").arg(condition, measure.sql);
    takers_.emplace_back([&sum, measure](db::Field field) {
      if (!field.IsNull()) sum = field.Number() * Decimal::Scaled(1, measure.decimals);
    });
  }

  /// `source` is what follows FROM, with question marks for the period's bounds.
  void Run(db::Connection& db, const QString& source, const Period& period) const {
    const db::Recordset rows =
        db.Query("SELECT " + columns_.join(',') + " FROM " + source, {period.from, period.to});
    int column = 0;
    for (const auto& take : takers_) take(rows[0][column++]);
  }

 private:
  void Count(int& count, const QString& column) {
    columns_ << column;
    takers_.emplace_back([&count](db::Field field) { count = field.Int(); });
  }

  QStringList columns_;
  std::vector<std::function<void(db::Field)>> takers_;
};

void ReadSoldLines(db::Connection& db, const Period& period, PeriodTotals& totals) {
  OnePass pass;
  const auto tally = [&pass](int& receipts, PeriodTotals::Sum& net, const QString& condition) {
    pass.Receipts(receipts, condition);
    pass.Sum(net, kNet, condition);
  };
  const auto article = [](int code) { return QString("COD=%1").arg(code); };
  const QString discounted = "SKID>0";
  const QString discountedWithoutCard = "SKID>0 AND REZ=0";

  tally(totals.CntAll, totals.NetAll, "TRUE");
  pass.Sum(totals.GrossAll, kGross, "TRUE");
  tally(totals.CntOpen, totals.NetOpen, "N4<3");
  tally(totals.CntPercent, totals.NetPercent, article(PercentCode));
  tally(totals.CntMusic, totals.NetMusic, article(MusicCode));
  tally(totals.CntDelivery, totals.NetDelivery, article(DeliveryCode));
  tally(totals.CntDiscNoCard, totals.NetDiscNoCard, discountedWithoutCard);
  pass.Sum(totals.DiscNoCard, kDiscount, discountedWithoutCard);
  pass.Receipts(totals.CntDiscAll, discountedWithoutCard + " OR REZ>0");
  pass.Sum(totals.DiscAll, kDiscount, discounted);
  pass.Sum(totals.NetDiscAll, kNet, discounted);
  pass.Run(db, "PROD WHERE " + kSoldInPeriod, period);
}

void ReadClosedOrders(db::Connection& db, const Period& period, PeriodTotals& totals) {
  OnePass pass;
  const auto tally = [&pass](int& orders, PeriodTotals::Sum& sum, const QString& condition) {
    pass.Rows(orders, kOrderSum, condition);
    pass.Sum(sum, kOrderSum, condition);
  };
  tally(totals.CntClosedCash, totals.SumClosedCash, "N4>2 AND SUM2>0");
  tally(totals.CntClosedUnpaid, totals.SumClosedUnpaid, "N4>2 AND SUM2=0");
  pass.Run(db, "KASSA WHERE TIM>=? AND TIM<?", period);
}

}  // namespace

QString IsSurcharge() {
  return QString("COD IN (%1,%2,%3)").arg(PercentCode).arg(DeliveryCode).arg(MusicCode);
}

SalesSlices::SalesSlices(db::Connection& db, const Period& period) {
  const QString sql = QString("SELECT PERS,N5,N1>0,%1,%2 FROM PROD WHERE %3 GROUP BY 1,2,3,4")
                          .arg(IsSurcharge(), SalesSum::kColumns, kSoldInPeriod);
  for (const db::Row row : db.Query(sql, {period.from, period.to})) {
    slices_.push_back({row[0].OptionalInt(), row[1].OptionalInt(), row[2].Int() != 0, row[3].Int() != 0,
                       SalesSum::Read(row, 4)});
  }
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
  PeriodTotals totals;
  ReadSoldLines(db, period, totals);
  ReadClosedOrders(db, period, totals);
  return totals;
}

std::vector<CardKindTotals> CardKinds(db::Connection& db, const Period& period) {
  const db::Recordset rows = db.Query(
      "SELECT PROZ,COUNT(DISTINCT TER,NUM),SUM(IF(SKID>0,KOL*PRISE,0)),SUM(IF(SKID>0,SKID,0)) AS GIVEN"
      " FROM PROD STRAIGHT_JOIN DISCOUNT ON PROD.REZ=DISCOUNT.REZ WHERE PROD.REZ<>0 AND " +
          kSoldInPeriod + " GROUP BY PROZ HAVING GIVEN>0 ORDER BY PROZ",
      {period.from, period.to});
  std::vector<CardKindTotals> kinds;
  for (const db::Row row : rows) kinds.push_back({row[0].Text(), row[1].Int(), SalesSum::Read(row, 2)});
  return kinds;
}

}  // namespace backoffice
