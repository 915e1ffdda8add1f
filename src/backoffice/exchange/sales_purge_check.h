// Which old sold lines may be purged. A shop that keeps its register purges only what the register holds, or
// what was sold before it began: a line that no posted daily report holds yet still has to come off the
// stock, and once purged it would come off nothing.
#pragma once

#include <QDate>

#include <optional>

#include "platform/db/connection.h"

namespace backoffice {

/// The business day of the first sold line up to the end of `lastDay` that the register does not hold yet.
/// Nothing when every line does, and when the shop keeps no register.
std::optional<QDate> FirstUnreportedDay(db::Connection& db, QDate lastDay);

}  // namespace backoffice
