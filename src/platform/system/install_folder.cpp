#include "platform/system/install_folder.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/system/text_file.h"

namespace sys {

InstallFolder::InstallFolder(const QString& root) : root_(QDir(root).absolutePath()) {}

InstallFolder InstallFolder::FromEnvironment() {
  const QString chosen = qEnvironmentVariable("DORVANO_HOME");
  InstallFolder home(chosen.isEmpty() ? QDir::homePath() + "/.local/share/dorvano" : chosen);
  // Receipts, reports, count files and logs are the shop's business, wherever the program writes them.
  ::umask(S_IRWXG | S_IRWXO);
  if (!QDir().mkpath(home.Root())) throw FileError("Не удалось создать каталог", home.Root());
  // A folder from before, or one made by hand, may let others in.
  if (!QFile::setPermissions(home.Root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    throw FileError("Не удалось закрыть каталог от других пользователей", home.Root());
  return home;
}

QString InstallFolder::Resolve(const QString& path) const {
  if (path.startsWith('/')) return path;
  static const QRegularExpression drive(R"(\A[a-z]:/(dorvano(/|\z))?)",
                                        QRegularExpression::CaseInsensitiveOption);
  return QDir::cleanPath(Path(QString(path).replace('\\', '/').remove(drive)));
}

}  // namespace sys
