// A table with a line for each person or card and a column for each business day, and its two writers.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "common/report_target.h"
#include "common/sales_sum.h"
#include "common/shift_period.h"
#include "platform/db/connection.h"

namespace common {

struct DayPivot {
  struct Line {
    QString name;
    QString total;
    std::map<QDate, QString> days;  ///< only those that have a figure
  };

  bool Empty() const { return lines.empty(); }
  /// Names the lines from rows of code and name; of several rows with one code the first counts.
  void Name(const db::Recordset& names);

  ShiftPeriod period;
  QString filePrefix;
  QString title;
  QString periodLine;
  QString nameHeading;
  QString totalHeading;
  std::map<int, Line> lines;  ///< by code
  std::optional<Line> totals;
};

/// The sums sold, by the codes in that column of PROD. Its names and captions are left to the caller.
DayPivot SalesByDay(db::Connection& db, const QString& codeColumn, const ShiftPeriod& period,
                    Discounts discounts, const Progress& progress);

void TabelToCSV(const DayPivot& pivot, const ReportTarget& target);
void TabelToExcel(const DayPivot& pivot, const ReportTarget& target);

}  // namespace common
