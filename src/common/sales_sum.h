// What a group of sold lines comes to, before and after discounts.
#pragma once

#include <QString>

#include "platform/db/recordset.h"
#include "platform/values/decimal.h"

namespace common {

/// The sold lines of a period, whose two bounds are to be bound.
inline const QString kSoldInPeriod = "PROD.DATETIME>=? AND PROD.DATETIME<?";

/// Unrounded, in currency units.
struct SalesSum {
  /// The two columns of a grouped query on PROD that Read takes.
  static inline const QString kColumns = "SUM(PROD.KOL*PROD.PRISE),SUM(PROD.SKID)";

  static SalesSum Read(db::Row row, int firstColumn) {
    return {row[firstColumn].Number() * Decimal::Scaled(1, 6),
            row[firstColumn + 1].Number() * Decimal::Scaled(1, 3)};
  }

  Decimal Net() const { return gross - discount; }
  SalesSum& operator+=(const SalesSum& other) {
    gross += other.gross;
    discount += other.discount;
    return *this;
  }

  Decimal gross;
  Decimal discount;
};

/// Whether a report takes sales as they were paid or as they were priced.
enum class Discounts { Deducted, Ignored };

inline Decimal Sold(const SalesSum& sum, Discounts discounts) {
  return discounts == Discounts::Deducted ? sum.Net() : sum.gross;
}

/// A report's totals line counts in whole thousandths.
inline void AddToTotal(Money& total, const Decimal& amount) {
  total = Money::Round(total.Exact() + amount, 3, Rounding::HalfEven);
}

}  // namespace common
