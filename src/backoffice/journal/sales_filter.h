// What the sales journal is asked to show.
#pragma once

#include <QString>

#include <optional>

#include "platform/values/dates.h"

namespace backoffice {

/// The kinds of filter. Data is a whole shift and All the whole period; the others narrow one of those two.
enum class GridKey { Data, All, Term, Chek, Kod, NeOpl, Fisk, Ofc, DKart };

/// In the order of the list that the user chooses from.
enum class ExciseFilter { All, Alcohol, Cigarettes, NoExcise };

struct Shift {
  QDate day;
  int startHour = 0;

  Period Interval() const { return BusinessDay(day, startHour); }
};

/// As SalesFilter::number of a Fisk filter: either fiscal register.
inline constexpr int kAnyRegister = 0;

struct SalesFilter {
  GridKey key = GridKey::Data;
  std::optional<Shift> shift;  ///< the whole period without it
  /// The terminal, receipt, goods code, fiscal register, cashier or card that `key` selects by.
  int number = 0;
  int terminal = 0;                         ///< of a Chek filter
  ExciseFilter excise = ExciseFilter::All;  ///< narrows the sold lines and their totals only
};

/// The shift's date, or the words for no shift.
inline QString PeriodText(const std::optional<Shift>& shift) {
  return shift ? FormatDate(shift->day) : "весь период";
}

}  // namespace backoffice
