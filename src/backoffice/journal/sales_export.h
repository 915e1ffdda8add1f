// The sales journal's views as CSV files.
#pragma once

#include <memory>

#include "backoffice/core/office.h"
#include "backoffice/journal/sales_queries.h"
#include "common/report_file.h"

namespace backoffice {

/// A file that only waits to be finished; null for a view without rows.
using WrittenReport = std::unique_ptr<common::CsvReport>;

/// `filter` is the one that gave the rows and the total.
WrittenReport ExportProdCSV(Office& office, const QString& folder, PagedRows& lines,
                            const SalesFilter& filter, const std::optional<Decimal>& total);
WrittenReport ExportDeleteCSV(Office& office, const QString& folder, PagedRows& annulments);
WrittenReport ExportZakazCSV(Office& office, const QString& folder, PagedRows& orders);

}  // namespace backoffice
