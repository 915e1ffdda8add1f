/*
 * Loads keys into a temporary table for later joins, and rewrites rows by key with one UPDATE for
 * each batch. The temporary table belongs to one connection, so a statement that joins it must run
 * on the same one. The batches are separate statements: when one fails, the earlier ones stand
 * unless the caller holds a transaction.
 */
#include "platform/db/batches.h"

#include <set>
#include <vector>

#include "platform/db/sql.h"

namespace db {
namespace {

bool Same(const Value& a, const Value& b) {
  return a.GetType() == b.GetType() && a.Integer() == b.Integer() && a.Bytes() == b.Bytes();
}

}  // namespace

void FillKeyTable(Connection& db, const QString& table, std::span<const int> keys) {
  // On the disk: a table in memory holds only what the server allows it, about 200,000 keys by default.
  db.Execute("DROP TEMPORARY TABLE IF EXISTS " + table);
  db.Execute("CREATE TEMPORARY TABLE " + table + " (COD int NOT NULL PRIMARY KEY)");
  // A repeated key would violate the primary key, so each goes in once.
  const std::set<int> distinct(keys.begin(), keys.end());
  std::vector<Values> rows;
  rows.reserve(distinct.size());
  for (const int key : distinct) rows.push_back({key});
  db.InsertRows(table, "COD", rows, Numbering::MayHaveGaps);
}

void UpdateRows(Connection& db, const QString& table, const QString& columns, std::span<const Values> rows,
                const QString& condition, const Progress& progress) {
  const QStringList names = columns.split(',');
  const QString& key = names.front();
  std::int64_t done = 0;
  InBatches(rows, [&](std::span<const Values> batch) {
    const QString cases = QString(" WHEN ? THEN ?").repeated(std::ssize(batch));
    QStringList assignments;
    Values values;
    for (qsizetype column = 1; column < names.size(); ++column) {
      const auto at = static_cast<size_t>(column);
      if (std::ranges::all_of(batch, [&](const Values& row) { return Same(row[at], batch.front()[at]); })) {
        assignments << names[column] + "=?";
        values.push_back(batch.front()[at]);
        continue;
      }
      // For "COD,OST,KOL", rows {1,5,0} and {2,7,0} give OST=CASE COD WHEN ? THEN ? WHEN ? THEN ?
      // END,KOL=? with the values 1,5,2,7,0.
      assignments << names[column] + "=CASE " + key + cases + " END";
      for (const Values& row : batch) values.insert(values.end(), {row[0], row[at]});
    }
    // The keys come last, as WHERE follows SET. Limiting the rows to them matters: a CASE without
    // ELSE would set others to NULL.
    for (const Values& row : batch) values.push_back(row[0]);
    db.Execute("UPDATE " + table + " SET " + assignments.join(',') + " WHERE " + key + " IN " +
                   Placeholders(batch.size()) + (condition.isEmpty() ? QString() : " AND " + condition),
               values);
    progress(done += std::ssize(batch), std::ssize(rows));
  });
}

}  // namespace db
