// The goods movement as a CSV file or a sheet.
#pragma once

#include "backoffice/reports/movement.h"
#include "common/report_target.h"

namespace backoffice {

void TovarDocToCSV(const ItemMovement& movement, const common::ReportTarget& target);
void TovarDocToExcel(const ItemMovement& movement, const common::ReportTarget& target);
void TovarAllToCSV(const MovementSummary& summary, const common::ReportTarget& target);
void TovarAllToExcel(const MovementSummary& summary, const common::ReportTarget& target);

}  // namespace backoffice
