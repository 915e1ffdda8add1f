// The demo shop's stock register: its opening stock and the daily reports of its closed days, kept as the
// back office keeps them.
#pragma once

#include <QDateTime>

#include "platform/db/connection.h"

namespace setup {

/// After the sales up to `now`: receives the opening stock of every goods item the evening before the first
/// day, closes the sales of each past day in a daily report, posts them all in date order, and gives the
/// catalog its stock from the register, as the back office's refresh does. The register's tables must exist.
void AddDemoStock(db::Connection& db, const QDateTime& now);

}  // namespace setup
