/*
 * Finds the next free number for a record by taking the highest one in its table and in the tables
 * that keep deleted numbers, plus 1. Next only looks, while Claim locks what it reads.
 */
#include "backoffice/catalog/numbering.h"

#include <algorithm>

#include "platform/db/structure.h"

namespace backoffice {
namespace {

int AfterHighest(db::Connection& db, const QString& table, const char* column, const char* lock = "") {
  const db::Recordset highest =
      db.Query(QString("SELECT %1 FROM %2 ORDER BY %1 DESC LIMIT 1").arg(column, table) + lock);
  return Narrow<int>(highest.Scalar().Int64() + 1);
}

int AfterKept(db::Connection& db, const Numbering& numbering) {
  int after = 1;
  for (const char* table : numbering.keptIn) {
    // A table that does not exist is skipped, since querying it would fail.
    if (db::HasTable(db, table)) after = std::max(after, AfterHighest(db, table, numbering.column));
  }
  return after;
}

}  // namespace

int Numbering::Next(db::Connection& db) const {
  return std::max(AfterHighest(db, table, column), AfterKept(db, *this));
}

int Numbering::Claim(db::Connection& db, int shown) const {
  const int kept = AfterKept(db, *this);
  const int next = std::max(AfterHighest(db, table, column, " FOR UPDATE"), kept);
  const QString holders = QString("SELECT 1 FROM %1 WHERE %2=? FOR UPDATE").arg(table, column);
  // With `shown` 42, the result is 42 if nobody holds it and the kept tables end below it. If 42
  // is taken and 44 is the highest, it is 45.
  return shown >= kept && db.Query(holders, {shown}).Empty() ? shown : next;
}

}  // namespace backoffice
