// The catalog with the register's balances at the end of a shift, and its two writers.
#pragma once

#include <vector>

#include "common/report_target.h"
#include "platform/db/connection.h"

namespace backoffice {

enum class StockOrder { Name, Code, Price, Kind };

struct StockQuery {
  QDate ShiftDate;
  int ShiftHour = 0;
  StockOrder order = StockOrder::Name;
  bool withoutZeros = false;
};

struct StockReport {
  struct Line {
    int code = 0;
    QString name;
    QString barcode;
    Quantity balance;
    Money price;
    Money value;  ///< the balance at that price
    Money purchasePrice;
  };

  /// Only an empty catalog gives no report; one whose goods were all left out still has its total.
  bool Empty() const { return lines.empty() && leftOut == 0; }

  QDate ShiftDate;
  std::vector<Line> lines;
  int leftOut = 0;
  Money total;
};

StockReport StockAtShiftEnd(db::Connection& db, const StockQuery& query, const Progress& progress);
void OstatkToCSV(const StockReport& report, const common::ReportTarget& target);
void OstatkToExcel(const StockReport& report, const common::ReportTarget& target);

}  // namespace backoffice
