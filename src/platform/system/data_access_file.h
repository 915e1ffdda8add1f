// The data-access file: one ODBC connection string, which may hold a password and is never shown or logged.
#pragma once

#include <QString>

namespace sys {

/// The name of the data-access file in the install folder.
inline constexpr const char* kDataAccessFile = "DORVANO.udl";

/// The file's first line that is neither empty, a ";" comment nor a "[section]". Throws FileError.
QString ReadConnectionString(const QString& path);
void WriteConnectionString(const QString& path, const QString& connectionString);

}  // namespace sys
