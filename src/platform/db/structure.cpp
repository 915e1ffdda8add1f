/*
 * Asks the server for its version, its date and the shape of the current database's tables, and
 * adds columns and indexes that are missing. The functions that add look first at what is there,
 * so running them again changes nothing. Table names and column definitions go into the statements
 * as they stand, so callers must pass valid SQL.
 */
#include "platform/db/structure.h"

#include <algorithm>
#include <limits>

#include "platform/db/sql.h"

namespace db {

QString ServerVersion(Connection& db) { return db.Query("SELECT VERSION()").Scalar().Text(); }

QDate ServerToday(Connection& db) { return db.Query("SELECT NOW()").Scalar().DateTime().date(); }

QString EngineSuffix(Connection& db) {
  // A 4.0 server has no character set for each table, so it gets the older word for the engine and
  // no charset.
  return ServerVersion(db).startsWith("4.0") ? " TYPE=InnoDB" : kEngineSuffix;
}

bool HasTable(Connection& db, const QString& table) {
  return !db.Query("SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=?",
                   {table})
              .Empty();
}

QStringList ColumnNames(Connection& db, const QString& table) {
  // No rows are fetched, only the description of the columns, and this needs no
  // information_schema.
  const Recordset none = db.Query("SELECT * FROM " + table + " LIMIT 0");
  QStringList names;
  for (const Recordset::Column& column : none.Columns()) names << column.name;
  return names;
}

int ColumnLength(Connection& db, const QString& table, const QString& column) {
  const Recordset length = db.Query(
      "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS"
      " WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=? AND COLUMN_NAME=?",
      {table, column});
  // A LONGTEXT column reports 4294967295, more than an int holds, so the length is capped. A
  // column that is absent or holds no text gives 0.
  return static_cast<int>(std::min<std::int64_t>(length.Scalar().Int64(), std::numeric_limits<int>::max()));
}

void AddMissingColumns(Connection& db, const QString& table, const QStringList& definitions) {
  const QStringList present = ColumnNames(db, table);
  QStringList additions;
  for (const QString& definition : definitions) {
    // The name is the first word of the definition, "N1" in "N1 int(11)". The server ignores case
    // in column names, so the comparison does too.
    if (!present.contains(definition.section(' ', 0, 0), Qt::CaseInsensitive))
      additions << "ADD " + definition;
  }
  if (!additions.isEmpty()) db.Execute("ALTER TABLE " + table + ' ' + additions.join(", "));
}

QString ForceIndex(Connection& db, const QString& table, const QString& columns) {
  // The comma added to both sides makes the match end at a whole name: "DATETIME,TER," does not
  // match an index on DATETIME,TERM. The index with the fewest columns comes first, and the name
  // settles ties.
  const Recordset index = db.Query(
      "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=?"
      " GROUP BY INDEX_NAME HAVING CONCAT(GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX),',') LIKE ?"
      " ORDER BY COUNT(*),INDEX_NAME LIMIT 1",
      {table, StartingWith(columns + ',')});
  if (index.Empty()) return {};
  return " FORCE INDEX (`" + index.Scalar().Text().replace('`', "``") + "`)";
}

void AddMissingIndex(Connection& db, const QString& table, const QString& columns) {
  const Recordset indexes = db.Query(
      "SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS"
      " WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=? GROUP BY INDEX_NAME",
      {table});
  for (const Row index : indexes) {
    // An index on TER,NUM,DATETIME serves for "TER,NUM", while one on TER,NUMBER does not, thanks
    // to the closing commas.
    if ((index[0].Text() + ',').startsWith(columns + ',', Qt::CaseInsensitive)) return;
  }
  db.Execute("ALTER TABLE " + table + " ADD INDEX (" + columns + ')');
}

}  // namespace db
