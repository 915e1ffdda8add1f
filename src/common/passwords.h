// Staff passwords, which are stored as salted hashes, and the administrator password of the settings file.
#pragma once

#include <QString>

#include "common/machine.h"
#include "platform/db/connection.h"

namespace common {

QString HashPassword(const QString& password);
bool IsPasswordHash(const QString& stored);
/// `stored` is a hash, or the clear password of a database that has not been through a login yet.
bool PasswordMatches(const QString& stored, const QString& typed);
/// Whether PERSON.PASS of this database is long enough for a hash.
bool CanStorePasswordHash(db::Connection& db);
/// Gives PERSON.PASS of an older database room for a hash. The clear passwords in it stay as they are.
void MakeRoomForPasswordHashes(db::Connection& db);
/// What the staff editor says when PERSON.PASS cannot hold a hash.
inline constexpr const char* kPasswordColumnTooShort = "Столбец паролей PERSON.PASS слишком короткий!";

enum class AdminAnswer { Cancelled, Wrong, Right };

/// Puts `question` with masked input. What is said about a wrong password is the caller's to say.
AdminAnswer AskAdminPassword(Machine& machine, forms::Question question);

/// `count` digits from the system's source of randomness: a secret that a barcode can carry.
QString RandomDigits(int count);

}  // namespace common
