// The storage database: telling it from the main one, its mark, and the copies that go to it.
#pragma once

#include <QDateTime>

#include "platform/db/connection.h"
#include "platform/values/progress.h"

namespace backoffice {

/// Whether two connections lead to one database of one server, by whatever names and ways.
bool IsSameDatabase(db::Connection& one, db::Connection& other);

/// The mark makes a back office that is started on that database say so, and copy nothing from it.
bool HasStorageMark(db::Connection& db);
void SetStorageMark(db::Connection& db, bool marked);

/// Null when there is no sold line.
QDateTime NewestSale(db::Connection& db);

enum class Directory { Goods, Waiters, PanelKeys };

/// Replaces the storage's table, whole or not at all. With nothing to copy it stays, and the answer is false.
/// `progress` counts the rows stored, one by one.
bool CopyDirectory(db::Connection& main, db::Connection& storage, Directory directory,
                   const Progress& progress = IgnoreProgress);

/// Appends the sold lines and cash rows of closed orders that were not copied before, and stamps them on both
/// sides with `today`. However it is interrupted, repeating it leaves each row in the storage once. False
/// when there is no such cash row. `progress` is at 1 of 1 while the rows are read, then counts the sold
/// lines and the cash rows stored, one by one, of a total that holds at least one sold line.
bool CopyClosedOrders(db::Connection& main, db::Connection& storage, QDate today,
                      const Progress& progress = IgnoreProgress);

}  // namespace backoffice
