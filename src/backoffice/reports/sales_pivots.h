// The back office's own pivots of the sales: the average check, the discount cards, the hours of the day.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/person_pivot.h"

namespace backoffice {

/// Lines per receipt and money per receipt, by person and business day.
common::DayPivot AverageChecks(db::Connection& db, const common::StaffQuery& query, const Progress& progress);

/// Sales without a card stand under card 0.
common::DayPivot SalesByCard(db::Connection& db, const common::ShiftPeriod& period,
                             common::Discounts discounts, const Progress& progress);

struct HourPivot {
  static constexpr int kHours = 24;
  enum class Figure { Sums, Receipts };

  struct Day {
    QDate date;
    Decimal total;
    std::array<std::optional<Decimal>, kHours> hours;  ///< from the shift hour on
  };

  bool Empty() const { return days.empty(); }

  Figure figure = Figure::Sums;
  int ShiftHour = 0;
  std::vector<Day> days;  ///< only those with sales
};

HourPivot SalesByHour(db::Connection& db, const common::ShiftPeriod& period, HourPivot::Figure figure,
                      common::Discounts discounts, const Progress& progress);
void HourToCSV(const HourPivot& pivot, const common::ReportTarget& target);

}  // namespace backoffice
