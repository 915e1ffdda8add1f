#include "backoffice/catalog/numbering.h"

namespace backoffice {
namespace {

int AfterHighest(db::Connection& db, const Numbering& numbering, const char* lock) {
  const db::Recordset highest = db.Query(
      QString("SELECT %1 FROM %2 ORDER BY %1 DESC LIMIT 1").arg(numbering.column, numbering.table) + lock);
  return Narrow<int>(highest.Scalar().Int64() + 1);
}

}  // namespace

int Numbering::Next(db::Connection& db) const { return AfterHighest(db, *this, ""); }

int Numbering::Claim(db::Connection& db, int shown) const {
  const int next = AfterHighest(db, *this, " FOR UPDATE");
  const QString holders = QString("SELECT 1 FROM %1 WHERE %2=? FOR UPDATE").arg(table, column);
  return db.Query(holders, {shown}).Empty() ? shown : next;
}

}  // namespace backoffice
