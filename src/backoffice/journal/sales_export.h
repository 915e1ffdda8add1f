// The sales journal's views as CSV files.
#pragma once

#include "backoffice/core/office.h"
#include "backoffice/journal/sales_queries.h"

namespace backoffice {

// Each writes its file into `folder` and says so, or says that there is nothing to write.

/// `filter` is the one that gave the rows and the total.
void ExportProdCSV(Office& office, const QString& folder, PagedRows& lines, const SalesFilter& filter,
                   const std::optional<Decimal>& total);
void ExportDeleteCSV(Office& office, const QString& folder, PagedRows& annulments);
void ExportZakazCSV(Office& office, const QString& folder, PagedRows& orders);

}  // namespace backoffice
