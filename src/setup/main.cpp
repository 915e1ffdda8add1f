// dorvano-setup: makes the database of the install folder's data-access file ready for both programs.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include "common/machine.h"
#include "platform/system/data_access_file.h"
#include "setup/installer.h"

namespace {

QString RandomPassword() {
  return QString::number(QRandomGenerator::system()->bounded(10'000'000, 100'000'000));
}

void Run(QTextStream& out) {
  const sys::InstallFolder home = sys::InstallFolder::FromEnvironment();
  sys::SettingsFile settings(home);
  common::CompleteSettingsFile(settings);

  db::Connection db(sys::ReadConnectionString(home.Path(sys::kDataAccessFile)));
  setup::Install(db);

  const QString chosen = qEnvironmentVariable("DORVANO_FIRST_PASSWORD");
  const QString password = chosen.isEmpty() ? RandomPassword() : chosen;
  if (setup::AddFirstUser(db, password)) {
    out << "First user: " << QString(setup::kFirstUser)
        << (chosen.isEmpty() ? ", password " + password + " (shown only this once)" : "") << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("Makes the database named in $DORVANO_HOME/DORVANO.udl ready for use.");
  options.addHelpOption();
  options.process(application);
  try {
    QTextStream out(stdout);
    Run(out);
    return 0;
  } catch (const Error& error) {
    QTextStream(stderr) << error.Text() << '\n';
    return 1;
  }
}
