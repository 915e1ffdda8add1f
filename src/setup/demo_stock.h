// The demo shop's stock register: its opening stock and the daily reports of its closed days, kept as the
// back office keeps them.
#pragma once

#include <QDateTime>

#include <optional>

#include "platform/db/connection.h"

namespace setup {

/// After the sales up to `now`: receives the opening stock of every goods item the evening before the first
/// day, closes the sales of each day before yesterday in a daily report, posts them all in date order, and
/// gives the catalog its stock from the register, as the back office's refresh does. Yesterday is left for a
/// new user to close, as the daily report window proposes it. The register's tables must exist.
void AddDemoStock(db::Connection& db, const QDateTime& now);
/// The day whose daily report takes the first sale that no posted report holds: the day that the demo left
/// open, until the user has closed it and the days after. Nothing once every sale is held.
std::optional<QDate> DemoDayToClose(db::Connection& db);

}  // namespace setup
