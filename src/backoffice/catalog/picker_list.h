// The catalog as the goods picker lists it.
#pragma once

#include "platform/db/connection.h"

namespace backoffice {

/// The list's columns, in order.
enum class PickerColumn { Code, Name, Barcode, Price, Stock, Parts };

/// One row for each goods code, with the barcode of its main row.
db::Recordset ReadPickerList(db::Connection& db, PickerColumn sortBy);

}  // namespace backoffice
