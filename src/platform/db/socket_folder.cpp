#include "platform/db/socket_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringList>

#include "platform/db/error.h"

namespace db {
namespace {

/// Accounts below this number belong to the system, such as the one that a packaged server runs as.
constexpr uid_t kFirstPersonalAccount = 1000;

/// The value of the SOCKET attribute, which may be wrapped in braces.
QString SocketPath(const QString& connectionString) {
  for (const QString& attribute : connectionString.split(';')) {
    const QString key = attribute.section('=', 0, 0).trimmed();
    if (key.compare("SOCKET", Qt::CaseInsensitive) != 0) continue;
    QString value = attribute.section('=', 1).trimmed();
    if (value.startsWith('{') && value.endsWith('}')) value = value.mid(1, value.size() - 2);
    return value;
  }
  return {};
}

void CheckFolder(const QString& folder) {
  struct stat status {};
  const bool trusted = ::stat(QFile::encodeName(folder).constData(), &status) == 0 &&
                       (status.st_uid == ::geteuid() || status.st_uid < kFirstPersonalAccount) &&
                       (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (!trusted) {
    throw Error("Каталог сокета сервера принадлежит другому пользователю или открыт ему для записи: " +
                folder);
  }
}

}  // namespace

void CheckSocketFolder(const QString& connectionString) {
  const QString socket = SocketPath(connectionString);
  if (socket.isEmpty()) return;
  const QFileInfo file(socket);
  const QFileInfo folder(file.absolutePath());
  // Whoever may write to the folder that holds a link on the way can point it elsewhere.
  if (folder.isSymLink()) CheckFolder(folder.absolutePath());
  if (file.isSymLink()) CheckFolder(folder.canonicalFilePath());
  const QString real =
      file.exists() ? QFileInfo(file.canonicalFilePath()).absolutePath() : folder.canonicalFilePath();
  if (!real.isEmpty()) CheckFolder(real);
}

}  // namespace db
