// The demo shop's past: a week of trade at two desks, booked as the desks would have booked it.
#pragma once

#include <QDateTime>

#include "platform/db/connection.h"

namespace setup {

/// The demo's trade runs for a week, of which the day of `now` is the last.
QDate FirstDemoDay(const QDateTime& now);

/// Sells the demo catalog to the cards and clients that the database holds, on six closed days and today up
/// to `now`. Clients are the KLIENT rows that are not staff.
void AddDemoSales(db::Connection& db, const QDateTime& now);

}  // namespace setup
