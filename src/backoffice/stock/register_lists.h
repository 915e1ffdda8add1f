// The register's rows as the two register views list them, in currency and sale units.
#pragma once

#include <optional>

#include "platform/db/connection.h"
#include "platform/db/paged_rows.h"

namespace backoffice {

/// One document's posted rows: code, name, quantity, sum, card, date, balance.
db::Recordset DocumentMovements(db::Connection& db, int doc);

/// All rows, or the posted rows of one goods item, the latest last: row, document type, number and date,
/// code, quantity, sum, balance, card, next document and its date, posted mark. They are those of this
/// moment, counted at once and read a page at a time.
db::PagedRows RegisterRows(db::Connection& db, std::optional<int> code);

}  // namespace backoffice
