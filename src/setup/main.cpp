// dorvano-setup: makes the database of the install folder's data-access file ready for both programs.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <optional>

#include "common/machine.h"
#include "platform/system/data_access_file.h"
#include "setup/demo_shop.h"
#include "setup/installer.h"
#include "setup/shared_server.h"

namespace {

// The upper bound is excluded, so the number runs from 10000000 to 99999999 and has eight digits
// without padding. It is drawn from the operating system's random source.
QString RandomPassword() {
  return QString::number(QRandomGenerator::system()->bounded(10'000'000, 100'000'000));
}

void AddDemo(db::Connection& db, const QString& chosenPassword, bool office, QTextStream& out) {
  // Taken once, so that the sales and the hints agree on which day is yesterday even if midnight
  // passes in between.
  const QDateTime now = QDateTime::currentDateTime();
  // The result is not needed, since the hints decide what is printed: a second run with --demo
  // adds nothing but shows the hints again. Without a chosen password the first user gets the
  // demo's, so the login hint can name him.
  setup::AddDemoShop(db, now, chosenPassword.isEmpty() ? setup::kDemoPassword : chosenPassword);
  const QString hints = office ? setup::DemoOfficeHints(db, now) : setup::DemoHints(db);
  out << (hints.isEmpty() ? "The database holds a shop already, so the demo was not added.\n" : hints);
}

// Leaves the accounts and files to setup::ShareServer and prints the steps that remain to be done
// by hand.
void ShareServer(db::Connection& db, const setup::SharedServer& server, QTextStream& out) {
  const std::vector<setup::AccountFile> files = setup::ShareServer(db, server);
  out << "The accounts are made. In " << server.folder << ":\n"
      << "- server.cnf: add it to the server's configuration (on Debian, copy it into\n"
      << "  /etc/mysql/mariadb.conf.d/), let the server's account read server-key.pem, and restart the server;\n";
  for (const setup::AccountFile& file : files) {
    out << "- " << file.file << ": " << file.user << ", which admits " << setup::Admits(file.host) << '\n';
  }
  out << "Copy each data-access file to its computer as DORVANO.udl (the terminal files are for the bank's\n"
      << "program on each desk), then delete them here.\n";
}

/// The program in which --demo says what to try.
enum class Demo { CashDesk, BackOffice };

// The order matters: Install comes before whatever uses the tables, and the demo before the first
// user.
void Run(std::optional<Demo> demo, const std::optional<setup::SharedServer>& shared, QTextStream& out) {
  const sys::InstallFolder home = sys::InstallFolder::FromEnvironment();
  sys::SettingsFile settings(home);
  common::CompleteSettingsFile(settings);

  db::Connection db(sys::ReadConnectionString(home.Path(sys::kDataAccessFile)));
  setup::Install(db);

  const QString chosen = qEnvironmentVariable("DORVANO_FIRST_PASSWORD");
  // AddDemoShop adds the first user itself, so AddFirstUser below then finds staff and prints
  // nothing. The other way round, he would get a random password instead of the demo's.
  if (demo) AddDemo(db, chosen, demo == Demo::BackOffice, out);
  const QString password = chosen.isEmpty() ? RandomPassword() : chosen;
  // Still needed after a demo that was refused: a database may hold goods and yet have no staff.
  if (setup::AddFirstUser(db, password)) {
    // A generated password must be shown here, as only its hash is stored. A chosen one is known
    // to whoever set it and is not repeated.
    out << "First user: " << QString(setup::kFirstUser)
        << (chosen.isEmpty() ? ", password " + password + " (shown only this once)" : "") << '\n';
  }
  if (shared) ShareServer(db, *shared, out);
}

// Empty parts are dropped, so "a,,b" gives two hosts and an option that was not given yields an
// empty list.
QStringList Hosts(const QString& list) { return list.split(',', Qt::SkipEmptyParts); }

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("Makes the database named in $DORVANO_HOME/DORVANO.udl ready for use.");
  options.addHelpOption();
  const QCommandLineOption demo("demo", "Puts a small invented shop into the database if that is empty.");
  const QCommandLineOption hintsFor("hints-for",
                                    "With --demo: says what to try in <program>, dorvano (the cash desk, "
                                    "unless given) or zentor (the back office).",
                                    "program", "dorvano");
  options.addOption(demo);
  options.addOption(hintsFor);
  const QCommandLineOption shared(
      "shared-server",
      "On the shop's database server: makes accounts for the desks and back offices named, which connect over "
      "TLS only, and writes the server's options, its certificate and their data-access files into <folder>.",
      "folder");
  const QCommandLineOption listen("listen", "The address on which the shared server listens.", "address");
  const QCommandLineOption port("port", "The shared server's port, 3306 unless given.", "port", "3306");
  const QCommandLineOption desks("desks", "The cash desks' hosts, separated by commas.", "hosts");
  const QCommandLineOption offices("offices", "The back offices' hosts, separated by commas.", "hosts");
  const QCommandLineOption anyHost(
      "any-host",
      "Takes host patterns other than a network of whole address parts such as 192.168.0.% or 10.%, as %, 1% "
      "or _, which may admit hosts of any network, for --desks and --offices.");
  for (const auto& option : {shared, listen, port, desks, offices, anyHost}) options.addOption(option);
  // Ends the program by itself on --help or an unknown option, so nothing below runs then.
  options.process(application);
  try {
    // These only shape what another option does, and would be taken and do nothing without it.
    const struct {
      const QCommandLineOption& option;
      const QCommandLineOption& needs;
    } dependent[] = {{hintsFor, demo}, {listen, shared},  {port, shared},
                     {desks, shared},  {offices, shared}, {anyHost, shared}};
    // isSet is true only for options given on the command line, so the defaults of --port and
    // --hints-for do not count here. For instance, --port 3307 alone stops with "--port has no
    // effect without --shared-server".
    for (const auto& [option, needs] : dependent) {
      if (options.isSet(option) && !options.isSet(needs))
        throw Error("--" + option.names()[0] + " has no effect without --" + needs.names()[0]);
    }
    QTextStream out(stdout);
    std::optional<setup::SharedServer> server;
    if (options.isSet(shared)) {
      bool numeric = false;
      server = setup::SharedServer{.folder = options.value(shared),
                                   .address = options.value(listen),
                                   .port = options.value(port).toInt(&numeric),
                                   .desks = Hosts(options.value(desks)),
                                   .offices = Hosts(options.value(offices)),
                                   .anyHost = options.isSet(anyHost)};
      // toInt gives 0 for text that is not a number, so the flag has to tell that apart. Like the
      // other checks of options, this one comes before Run, so a typing mistake leaves the
      // database untouched.
      if (!numeric) throw Error("No such port: " + options.value(port));
    }
    // Stays empty without --demo, which tells Run to add no demo at all.
    std::optional<Demo> demoShop;
    if (options.isSet(demo)) {
      const QString program = options.value(hintsFor);
      // Refused rather than replaced by the default, which would show hints for the wrong program.
      if (program != "dorvano" && program != "zentor") throw Error("No such program: " + program);
      demoShop = program == "zentor" ? Demo::BackOffice : Demo::CashDesk;
    }
    Run(demoShop, server, out);
    return 0;
  } catch (const Error& error) {
    // Goes to stderr, apart from the hints and passwords on stdout, and the exit code 1 lets a
    // calling script notice the failure.
    QTextStream(stderr) << error.Text() << '\n';
    return 1;
  }
}
