// The tables of the stock register. A shop has them only once the back office was told to keep stock.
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
/// Gives a register that an earlier version made the tables that came since; nothing without a register.
void CompleteRegisterTables(db::Connection& db);

/// Earlier versions kept the unsaved lines of a second back office apart by a slot number: `DOCUMENT.TYP`
/// held the slot before the type code's digit, and a new sheet's `DOC` was -1 less the slot. Such lines
/// become their type's working lines again, which the next new document of the type shows.
void CarryOverWorkingLines(db::Connection& db);

}  // namespace common
