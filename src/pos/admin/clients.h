// The clients to whom a receipt at wholesale prices can be booked: the table KLIENT.
#pragma once

#include "platform/db/connection.h"

namespace pos {

/// Code, name, purchases in all and the last purchase (currency units), its time and its receipt, by name.
db::Recordset ClientList(db::Connection& db);
/// A new client with nothing bought yet. Throws an Error with the reason when the code is taken or the name
/// is empty or too long.
void AddClient(db::Connection& db, int code, const QString& name);
void DeleteClient(db::Connection& db, int code);

}  // namespace pos
