#include "platform/system/install_folder.h"

#include <QDir>
#include <QRegularExpression>

#include "platform/system/text_file.h"

namespace sys {

InstallFolder::InstallFolder(const QString& root) : root_(QDir(root).absolutePath()) {}

InstallFolder InstallFolder::FromEnvironment() {
  const QString chosen = qEnvironmentVariable("DORVANO_HOME");
  InstallFolder home(chosen.isEmpty() ? QDir::homePath() + "/.local/share/dorvano" : chosen);
  if (!QDir().mkpath(home.Root())) throw FileError("Не удалось создать каталог", home.Root());
  return home;
}

QString InstallFolder::Resolve(const QString& path) const {
  if (path.startsWith('/')) return path;
  static const QRegularExpression drive(R"(\A[a-z]:/(dorvano(/|\z))?)",
                                        QRegularExpression::CaseInsensitiveOption);
  return QDir::cleanPath(Path(QString(path).replace('\\', '/').remove(drive)));
}

}  // namespace sys
