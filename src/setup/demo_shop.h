// A small invented shop to try both programs on.
#pragma once

#include <QDateTime>
#include <QString>

#include "platform/db/connection.h"

namespace setup {

/// The password of the demo shop's staff.
inline constexpr const char* kDemoPassword = "1111";

/// Fills an installed database with goods, staff, cards, clients, keys, the sales of the week up to `now` and
/// a stock register that holds them.
/// A database that holds anything but its first user is left alone, and the result is false. Where the first
/// user is missing, he is added with `firstPassword`.
bool AddDemoShop(db::Connection& db, const QDateTime& now, const QString& firstPassword);

/// A login and some barcodes to try at the cash desk, as far as they still hold. Empty unless the database
/// has the demo's goods.
QString DemoHints(db::Connection& db);
/// The same for the back office, which has no login: what to try there, and which day to close at `now`.
QString DemoOfficeHints(db::Connection& db, const QDateTime& now);

}  // namespace setup
