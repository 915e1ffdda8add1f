// The folder of a local server's socket, which decides whose server a connection reaches.
#pragma once

#include <QString>

namespace db {

/// Refuses a connection string whose SOCKET lies in a folder that another user owns or may write to, or is
/// reached through a link in such a folder: there, anyone could put a server of his own in the shop's place
/// and collect its data and password hashes. Folders of root and of system accounts are trusted. Throws
/// db::Error.
void CheckSocketFolder(const QString& connectionString);

}  // namespace db
