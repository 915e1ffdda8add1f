// The five tables of the stock register. A shop has them only once the back office was told to keep stock.
#pragma once

#include <QString>

#include "platform/db/connection.h"

namespace common {

bool HasRegisterTables(db::Connection& db);
bool IsRegisterTable(const QString& table);

/// Creates the tables and indexes that are missing; existing rows stay. `engineSuffix` ends each CREATE
/// TABLE.
void CreateRegisterTables(db::Connection& db, const QString& engineSuffix);
void CreateRegisterTables(db::Connection& db);

}  // namespace common
