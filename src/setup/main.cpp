// dorvano-setup: makes the database of the install folder's data-access file ready for both programs.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include "common/machine.h"
#include "platform/system/data_access_file.h"
#include "setup/demo_shop.h"
#include "setup/installer.h"

namespace {

QString RandomPassword() {
  return QString::number(QRandomGenerator::system()->bounded(10'000'000, 100'000'000));
}

void AddDemo(db::Connection& db, const QString& chosenPassword, QTextStream& out) {
  setup::AddDemoShop(db, QDateTime::currentDateTime(),
                     chosenPassword.isEmpty() ? setup::kDemoPassword : chosenPassword);
  const QString hints = setup::DemoHints(db);
  out << (hints.isEmpty() ? "The database holds a shop already, so the demo was not added.\n" : hints);
}

void Run(bool demo, QTextStream& out) {
  const sys::InstallFolder home = sys::InstallFolder::FromEnvironment();
  sys::SettingsFile settings(home);
  common::CompleteSettingsFile(settings);

  db::Connection db(sys::ReadConnectionString(home.Path(sys::kDataAccessFile)));
  setup::Install(db);

  const QString chosen = qEnvironmentVariable("DORVANO_FIRST_PASSWORD");
  if (demo) AddDemo(db, chosen, out);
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
  const QCommandLineOption demo("demo", "Puts a small invented shop into the database if that is empty.");
  options.addOption(demo);
  options.process(application);
  try {
    QTextStream out(stdout);
    Run(options.isSet(demo), out);
    return 0;
  } catch (const Error& error) {
    QTextStream(stderr) << error.Text() << '\n';
    return 1;
  }
}
