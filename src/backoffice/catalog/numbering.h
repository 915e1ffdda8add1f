// Numbers for new goods, cards and conditions: the highest one present plus 1.
#pragma once

#include "platform/db/connection.h"

namespace backoffice {

struct Numbering {
  const char* table;
  const char* column;

  /// The number that a dialog shows for a new record. It is not reserved.
  int Next(db::Connection& db) const;
  /// `shown`, or the next number if somebody has taken that one meanwhile. Nobody else can take the result
  /// until the caller's transaction ends.
  int Claim(db::Connection& db, int shown) const;
};

}  // namespace backoffice
