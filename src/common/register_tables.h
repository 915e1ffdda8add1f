// The tables of the stock register. A shop has them only once the back office was told to keep stock.
#pragma once

#include <QString>

#include "platform/db/connection.h"

namespace common {

bool HasRegisterTables(db::Connection& db);
bool IsRegisterTable(const QString& table);

/// The first statement of every transaction that writes the journal or the register. Back offices on one
/// database then take turns, and each sees all that the one before it wrote. The cash desks never take it.
void LockRegister(db::Connection& db);
/// Keeps the journal and the register as they stand until the transaction ends, for one that relies on them
/// without writing them: other such readers go on, the writers wait.
void HoldRegister(db::Connection& db);

/// Creates the tables and indexes that are missing; existing rows stay. `engineSuffix` ends each CREATE
/// TABLE.
void CreateRegisterTables(db::Connection& db, const QString& engineSuffix);
void CreateRegisterTables(db::Connection& db);
/// Gives a register that an earlier version made the tables and indexes that came since; nothing without a
/// register.
void CompleteRegisterTables(db::Connection& db);

/// Earlier versions kept the unsaved lines of a second back office apart by a slot number: `DOCUMENT.TYP`
/// held the slot before the type code's digit, and a new sheet's `DOC` was -1 less the slot. Such lines
/// become their type's working lines again, which the next new document of the type shows.
void CarryOverWorkingLines(db::Connection& db);

}  // namespace common
