// Making a database ready for both programs.
#pragma once

#include <QString>

#include "platform/db/connection.h"

namespace setup {

inline constexpr const char* kFirstUser = "Администратор";

/// Version 0: the base tables and the rows that must exist before the first start. Adds only what is missing.
void InstallBase(db::Connection& db);
/// InstallBase, the upgrade to the current version, the stamp table and the indexes, and room for password
/// hashes. Adds only what is missing.
void Install(db::Connection& db);
/// Adds the first user, a manager, unless the shop has staff. True when it did. Refuses a PERSON.PASS too
/// short for a hash.
bool AddFirstUser(db::Connection& db, const QString& password);

}  // namespace setup
