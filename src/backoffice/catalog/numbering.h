// Numbers for new goods, cards and conditions: the highest one present plus 1.
#pragma once

#include <span>

#include "platform/db/connection.h"

namespace backoffice {

struct Numbering {
  const char* table;
  const char* column;
  /// Tables that keep the numbers of records deleted from `table`, in a column of that name: new records go
  /// beyond them too. Each has an index that starts with the column; a missing table holds none.
  std::span<const char* const> keptIn = {};

  /// The number that a dialog shows for a new record. It is not reserved.
  int Next(db::Connection& db) const;
  /// `shown`, or the next number if somebody has taken that one meanwhile. Nobody else can take the result
  /// until the caller's transaction ends.
  int Claim(db::Connection& db, int shown) const;
};

}  // namespace backoffice
