// The run of business days that a report covers.
#pragma once

#include <QDate>

#include "platform/values/dates.h"
#include "platform/values/progress.h"

namespace common {

struct ShiftPeriod {
  int Days() const { return static_cast<int>(PeriodStart.daysTo(PeriodEnd)); }
  QDate LastDay() const { return PeriodEnd.addDays(-1); }
  Period Whole() const { return BusinessDays(PeriodStart, LastDay(), ShiftHour); }
  /// "за период с 01.03.2024 по 01.04.2024"
  QString Caption() const {
    return "за период с " + FormatDate(PeriodStart) + " по " + FormatDate(PeriodEnd);
  }

  /// Calls `read(date, bounds)` for each business day in turn. A query per day costs no more than one for the
  /// whole period, and lets the user see a long report come along.
  template <class Read>
  void ForEachDay(const Progress& progress, Read read) const {
    for (int done = 0; done < Days(); ++done) {
      progress(done, Days());
      const QDate date = PeriodStart.addDays(done);
      read(date, BusinessDay(date, ShiftHour));
    }
  }

  QDate PeriodStart;  ///< the first business day
  QDate PeriodEnd;    ///< the day on which the last business day ends
  int ShiftHour = 0;
};

}  // namespace common
