// Work on many rows with few statements.
#pragma once

#include <QStringList>

#include <algorithm>
#include <span>

#include "platform/db/connection.h"
#include "platform/values/progress.h"

namespace db {

/// Calls `work` with one piece of `items` after another, each short enough for the values of one statement.
template <class Items, class Work>
void InBatches(const Items& items, Work work) {
  constexpr size_t kBatchSize = 250;
  for (std::span rest(items); !rest.empty();) {
    const auto batch = rest.first(std::min(rest.size(), kBatchSize));
    rest = rest.subspan(batch.size());
    work(batch);
  }
}

/// Puts `keys` into `table`, a table of the connection's own with the one column COD, made afresh, so that
/// a statement can join any number of keys without naming each.
void FillKeyTable(Connection& db, const QString& table, std::span<const int> keys);

/// Updates the rows of `table` that have the given keys and meet `condition`, when one is given. `columns` is
/// a list like "COD,OST,KOL" that starts with the key; each of `rows` holds a key of its own and that row's
/// new values.
void UpdateRows(Connection& db, const QString& table, const QString& columns, std::span<const Values> rows,
                const QString& condition = {}, const Progress& progress = IgnoreProgress);

}  // namespace db
