#include "platform/system/data_access_file.h"

#include "platform/system/text_file.h"

namespace sys {

QString ReadConnectionString(const QString& path) {
  for (const QString& raw : QString::fromUtf8(ReadFile(path)).split('\n')) {
    const QString line = raw.trimmed();
    if (!line.isEmpty() && !line.startsWith(';') && !line.startsWith('[')) return line;
  }
  throw FileError("Нет строки подключения в файле", path);
}

void WriteConnectionString(const QString& path, const QString& connectionString) {
  WriteSecretFile(path, connectionString.toUtf8() + '\n');
}

}  // namespace sys
