// The clients and waiters that the cash desks keep, as the back office lists them.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/sql.h"

namespace backoffice {

/// Code, name, and the time and number of the last receipt.
inline db::Recordset ReadWaiters(db::Connection& db) {
  return db.Query("SELECT COD,NAME,DATETIME,NUM FROM KLIENT ORDER BY " + db::Cyrillic("NAME") + ",COD");
}

}  // namespace backoffice
