#include "platform/system/outside_programs.h"

#include <QFileInfo>
#include <QProcess>

namespace sys {

bool ConfiguredPrograms::Start(const QString& name, const QStringList& arguments) {
  QStringList command = QProcess::splitCommand(settings_.Text("programs/" + name));
  if (command.isEmpty()) return false;
  const QString program = command.takeFirst();
  // A program in the install folder goes before one of that name on the search path.
  const QString installed = home_.Resolve(program);
  return QProcess::startDetached(QFileInfo(installed).isFile() ? installed : program, command + arguments,
                                 home_.Root());
}

}  // namespace sys
