// Looking into a cash desk's open receipt, and taking goods out of it.
#pragma once

#include <QDateTime>

#include "platform/db/connection.h"

namespace backoffice {

/// Code, name, quantity, price and sum of each line, in the order of entry.
db::Recordset ReadOpenReceipt(db::Connection& db, int terminal);

/// Removes every line of that goods code and enters each in the annulment log, all or nothing. The lines are
/// taken as they are now: the desk may have changed them since they were shown.
void DeleteCheckRow(db::Connection& db, int terminal, int code, const QDateTime& now);

}  // namespace backoffice
