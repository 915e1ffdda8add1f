/*
 * Finds the ID range of a period's sold lines and reads their sales as grouped slices. The
 * SalesSlices constructor runs one query bounded by that range, and the sum methods then scan the
 * slices in memory through SumOf, each with its own condition.
 */
#include "backoffice/reports/period_aggregates.h"

#include <QStringList>

namespace backoffice {

using common::kSoldInPeriod;
using common::SalesSum;

SoldStretch SoldStretch::Of(db::Connection& db, const Period& period) {
  SoldStretch stretch{.period = period};
  const db::Recordset ids =
      db.Query("SELECT MIN(ID),MAX(ID) FROM PROD WHERE " + kSoldInPeriod, {period.from, period.to});
  // MIN and MAX over no rows still return one row, holding NULLs. The defaults 0 and -1 then stay,
  // and no ID can satisfy the condition.
  if (!ids[0][0].IsNull()) {
    stretch.first = ids[0][0].Int64();
    stretch.last = ids[0][1].Int64();
  }
  return stretch;
}

// The placeholders must match the order of Values: the period's two ends, then the first and last
// ID.
QString SoldStretch::Condition() const { return kSoldInPeriod + " AND PROD.ID>=? AND PROD.ID<=?"; }

db::Values SoldStretch::Values() const { return {period.from, period.to, first, last}; }

QString IsSurcharge() {
  return QString("COD IN (%1,%2,%3)").arg(PercentCode).arg(DeliveryCode).arg(MusicCode);
}

SalesSlices::SalesSlices(db::Connection& db, const Period& period) {
  const SoldStretch lines = SoldStretch::Of(db, period);
  // GROUP BY counts columns by position, and the sums are read from index 4, so a column added
  // before them shifts both.
  const QString sql = QString("SELECT PERS,N5,N1>0,%1,%2 FROM PROD WHERE %3 GROUP BY 1,2,3,4")
                          .arg(IsSurcharge(), SalesSum::kColumns, lines.Condition());
  for (const db::Row row : db.Query(sql, lines.Values()))
    Add(row[0].OptionalInt(), row[1].OptionalInt(), row[2].Int() != 0, row[3].Int() != 0,
        SalesSum::Read(row, 4));
}

template <class Matches>
SalesSlices::Sum SalesSlices::SumOf(Matches matches) const {
  Sum total;
  for (const Slice& slice : slices_) {
    // The total is created at the first match, so no match gives nothing rather than 0.
    if (matches(slice)) (total ? *total : total.emplace()) += slice.sum;
  }
  return total;
}

SalesSlices::Sum SalesSlices::SumOfcLine(int waiter) const {
  // An empty optional never equals a number, so lines without a waiter are left out even for
  // waiter 0.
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

}  // namespace backoffice
