// What the server says about itself and about the tables of the current database.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/connection.h"

namespace db {

QString ServerVersion(Connection& db);
QDate ServerToday(Connection& db);
/// The end of a CREATE TABLE that makes a transactional latin1 table.
inline constexpr const char* kEngineSuffix = " ENGINE=InnoDB DEFAULT CHARSET=latin1";
/// The same in the form that this server takes.
QString EngineSuffix(Connection& db);

bool HasTable(Connection& db, const QString& table);
/// In table order.
QStringList ColumnNames(Connection& db, const QString& table);
/// How many characters a text column holds.
int ColumnLength(Connection& db, const QString& table, const QString& column);

/// Adds those of the columns ("N1 int(11)") that the table lacks.
void AddMissingColumns(Connection& db, const QString& table, const QStringList& definitions);
/// " FORCE INDEX (`name`)" for the table's narrowest index that starts with `columns` ("DATETIME,TER"), or
/// nothing when it has none: a plan that no statistics can turn, with the index found by its columns, since
/// its name is the server's choice.
QString ForceIndex(Connection& db, const QString& table, const QString& columns);
/// Adds an index on `columns` ("TER,NUM") unless the table has one that starts with them.
void AddMissingIndex(Connection& db, const QString& table, const QString& columns);

}  // namespace db
