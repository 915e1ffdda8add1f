// Two desks and a back office on a server of the shop's own, which the installer has made fit for the shop's
// network.
#include "setup/shared_server.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include "backoffice/stock/catalog_stock.h"
#include "common/register_tables.h"
#include "common/sales_purge.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"
#include "platform/system/data_access_file.h"
#include "pos/admin/staff_list.h"
#include "pos/core/translation.h"
#include "setup/installer.h"
#include "support/desk/cash_desk.h"
#include "support/local_servers.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

/// A MariaDB with accounts, as a shop's server has them. Its administrator reaches it through its socket.
class OwnServer {
 public:
  OwnServer() {
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(InstalledProgram("mariadb-install-db"),
                  {"--no-defaults", "--datadir=" + Path("data"), "--user=" + User(),
                   "--auth-root-authentication-method=normal", "--skip-test-db"});
    if (!install.waitForFinished(60'000) || install.exitCode() != 0)
      throw Error("mariadb-install-db failed: " + install.readAll());
  }
  ~OwnServer() { Stop(); }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString Administrator() const {
    return "DRIVER={MariaDB Unicode};SOCKET=" + Path("socket") + ";UID=root;DATABASE=shop";
  }

  /// `options` come first, as a file of options must.
  void Start(const QStringList& options) {
    process_.setStandardOutputFile(Path("log"), QIODevice::Append);
    process_.setStandardErrorFile(Path("log"), QIODevice::Append);
    process_.start(
        InstalledProgram("mariadbd"),
        options + QStringList{"--user=" + User(), "--datadir=" + Path("data"), "--socket=" + Path("socket"),
                              "--pid-file=" + Path("pid"), "--tmpdir=" + Path("")});
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      try {
        db::Connection(QString(Administrator()).remove(";DATABASE=shop")).Query("SELECT 1");
        return;
      } catch (const db::Error&) {
        if (process_.state() == QProcess::NotRunning || waited.elapsed() > 60'000)
          throw Error("the server did not start: " + QString::fromUtf8(QFile(Path("log")).readAll()));
        QThread::msleep(50);
      }
    }
  }
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    process_.waitForFinished(60'000);
  }

 private:
  static QString User() { return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name); }

  QTemporaryDir folder_;
  QProcess process_;
};

TEST(SharedServer, TwoDesksAndABackOfficeWorkOverTlsWithAccountsOfTheirOwn) {
  OwnServer server;
  server.Start({"--no-defaults", "--skip-networking"});
  db::Connection(QString(server.Administrator()).remove(";DATABASE=shop")).Execute("CREATE DATABASE shop");
  Shop shop(server.Administrator());
  setup::Install(shop.db);
  // As an earlier version left it: no index of the sold lines on goods and time, no password cards. The
  // desks, which may not change the tables, start first and leave them to the back office.
  shop.db.Execute("ALTER TABLE PROD DROP INDEX COD");
  shop.db.Execute("ALTER TABLE PERSON DROP COLUMN CARD");
  shop.AddGoods({.price = "12,50", .barcode = "481"});
  shop.AddPerson(5, "Анна", 1, "пароль");
  // The shop keeps its register, begun an hour before the desks sell.
  common::CreateRegisterTables(shop.db);
  shop.db.Execute(
      "INSERT INTO REGISTR (DOC,DOCTYP,COD,KOL,SUMM,OSTKOL,KARD,DATEDOC,RUN,REZ)"
      " SELECT 1,1,COD,10000,0,10000,0,NOW()-INTERVAL 1 HOUR,1,0 FROM TOVAR");
  const int port = FreeLoopbackPort();
  const QString files = server.Path("shared");
  const auto share = [&](const setup::SharedServer& plan) {
    QStringList names;
    for (const setup::AccountFile& made : setup::ShareServer(shop.db, plan)) names << made.file;
    return names;
  };
  // A pattern that names no one network is taken only when the shop asks for it in so many words.
  for (const char* host :
       {"%", "_", "%.%", "1%", "%1", "%0%", "%a%", "192.168.0._", "192.168.%.1", "256.%", "%.shop.local"}) {
    EXPECT_THROW(share({.folder = files, .address = "127.0.0.1", .port = port, .desks = {host}}), Error)
        << host;
  }
  EXPECT_EQ(shop.Value("SELECT COUNT(*) FROM mysql.user WHERE User LIKE 'dorvano%'"), "0");
  // 192.0.2.7 stands for a desk elsewhere on the shop's network, and 192.0.2.% for that network.
  EXPECT_THAT(share({.folder = files,
                     .address = "127.0.0.1",
                     .port = port,
                     .desks = {"127.0.0.1", "192.0.2.7"},
                     .offices = {"127.0.0.1", "192.0.2.%"}}),
              ElementsAre("desk-127.0.0.1.udl", "desk-192.0.2.7.udl", "office-127.0.0.1.udl",
                          "office-192.0.2.%.udl", "terminal-127.0.0.1.udl", "terminal-192.0.2.7.udl"));
  server.Stop();
  server.Start({"--defaults-file=" + files + "/server.cnf"});
  EXPECT_EQ(shop.Value("SELECT @@require_secure_transport, @@bind_address"), "1|127.0.0.1");

  const auto file = [&](const QString& name) { return sys::ReadConnectionString(files + '/' + name); };
  const QString deskAccess = file("desk-127.0.0.1.udl");
  CashDesk first(deskAccess);
  CashDesk second(deskAccess);
  second.UseTerminal(3, 4);
  for (CashDesk* desk : {&first, &second}) {
    desk->LogIn("Анна", "пароль");
    desk->Scan("481");
    desk->PayCash();
  }
  // What the staff editor and the first login in another language do at a desk.
  db::Connection& deskDb = first.State().db;
  pos::AddStaffMember(deskDb, {.code = 7, .name = "Борис", .password = "секрет", .role = 2});
  EXPECT_TRUE(pos::DeleteStaffMember(deskDb, 7));
  EXPECT_NO_THROW(pos::SetupTranslations(deskDb, first.machine.Get()));

  Shop officeView(file("office-127.0.0.1.udl"));
  BackOffice office(officeView);
  office.Start();
  EXPECT_EQ(officeView.Value("SELECT TER,NUM,SUM2 FROM KASSA ORDER BY TER"), "1|1|12.500; 3|1|12.500");
  EXPECT_EQ(db::ForceIndex(officeView.db, "PROD", "COD,DATETIME"), " FORCE INDEX (`COD`)");
  EXPECT_THAT(db::ColumnNames(officeView.db, "PERSON"), Contains("CARD"));
  // A program on the server's own computer, through its socket or its loopback, holds the stock. Another that
  // finds it busy is told the server's name for that computer, not "localhost", which names its own.
  const struct {
    const char* through;
    QString connectionString;
    db::Connection& reader;  // of the holder's account, which sees the holder's connection
  } holders[] = {
      {"the socket", server.Administrator(), shop.db},
      {"the loopback", file("office-127.0.0.1.udl"), officeView.db},
  };
  for (const auto& c : holders) {
    db::Connection holder(c.connectionString);
    const backoffice::CatalogStockLock held(holder);
    try {
      const backoffice::CatalogStockLock refused(c.reader, 0);
      ADD_FAILURE() << "taken twice through " << c.through;
    } catch (const Error& error) {
      EXPECT_THAT(error.Text().section('\n', 1).toStdString(),
                  StartsWith(("Её компьютер: " + QSysInfo::machineHostName() + ". ").toStdString()))
          << c.through;
    }
  }

  const QString fingerprint = "TLSPEERFP=" + deskAccess.section("TLSPEERFP=", 1);
  const struct {
    const char* what;
    QString connectionString;
  } refused[] = {
      {"without TLS", QString(deskAccess).remove(";" + fingerprint)},
      {"with a certificate of another server",
       QString(deskAccess).replace(fingerprint, "TLSPEERFP=" + QString("00:").repeated(19) + "00")},
      {"with the account of another host", file("desk-192.0.2.7.udl")},
      {"with another account's password",
       QString(deskAccess).replace("UID=dorvano_desk", "UID=dorvano_office")},
  };
  for (const auto& c : refused) {
    EXPECT_THROW(db::Connection(c.connectionString), db::Error) << c.what;
  }

  db::Connection desk(deskAccess);
  db::Connection terminal(file("terminal-127.0.0.1.udl"));
  const struct {
    db::Connection& by;
    const char* sql;
    bool allowed;
  } writes[] = {
      {desk, "UPDATE PERSON SET ROLE=3 WHERE COD=5", false},
      {desk, "UPDATE TERMINAL SET SUMM=-1250,AUTH='000000' WHERE TER=1", false},
      {desk, "CREATE TABLE STOLEN (ID int)", false},
      {desk, "DELETE FROM REGISTR", false},
      {desk, "UPDATE TERMINAL SET SUMM=1250 WHERE TER=1", true},
      {terminal, "UPDATE TERMINAL SET SUMM=-1250,AUTH='000000' WHERE TER=1", true},
      {terminal, "UPDATE KASSA SET SUM2=0", false},
  };
  for (const auto& c : writes) {
    if (c.allowed) {
      EXPECT_NO_THROW(c.by.Execute(c.sql)) << c.sql;
    } else {
      EXPECT_THROW(c.by.Execute(c.sql), db::Error) << c.sql;
    }
  }
  EXPECT_EQ(shop.Value("SELECT ROLE FROM PERSON WHERE COD=5"), "1");
  // The desk reads the register, so that its purge keeps the two sales that no daily report holds yet.
  common::WriteSetting(shop.db, common::setting::kOfficeMode, common::setting::kRegisterKept);
  EXPECT_TRUE(common::DeleteOldSales(desk, {.lastDay = QDate::currentDate()}));
  EXPECT_EQ(shop.Value("SELECT COUNT(*) FROM PROD"), "2");

  EXPECT_THAT(share({.folder = files, .address = "127.0.0.1", .port = port, .desks = {"%"}, .anyHost = true}),
              ElementsAre("desk-%.udl", "terminal-%.udl"));
  EXPECT_NO_THROW(db::Connection(file("desk-%.udl")).Query("SELECT COUNT(*) FROM TOVAR"));
}

TEST(SharedServer, SaysWhatEachAccountAdmits) {
  const struct {
    const char* host;
    const char* admits;
  } cases[] = {
      {"192.168.0.21", "only 192.168.0.21"},
      {"192.168.0.%",
       "any host whose address or name matches 192.168.0.% (% stands for any text, _ for any one character)"},
      {"10.%",
       "any host whose address or name matches 10.% (% stands for any text, _ for any one character)"},
      {"1%", "any host whose address or name matches 1%, on any network"},
      {"%", "any host whose address or name matches %, on any network"},
      {"_", "any host whose address or name matches _, on any network"},
  };
  for (const auto& c : cases) EXPECT_EQ(setup::Admits(c.host), c.admits);
}

}  // namespace
