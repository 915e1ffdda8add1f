// dorvano-busy-day: a whole shop through a busy day under faults. It starts a database server of its own on
// a free loopback port, makes a shop, and runs the desks and the back office on it as separate processes.
// At chosen points of the day it kills a desk or the server outright and starts it again. Once every desk has
// sold its share, the back office closes the day, and the auditor checks what was booked against what the
// desks confirmed, once before the back office closes the day and once after. The last line of the output is
// the result:
//   receipts R  confirmed C  unanswered U  desk-kills K  server-kills S  seconds T  discrepancies D
// U counts the times that a desk could not find out at once whether a receipt was booked. It exits with 0
// when D is 0 and with 1 when it is not. A day that did not end as planned has no such line: it exits with
// 2, and the last line of its error output says why.
// usage: dorvano-busy-day [--seed N] [--receipts N] [--desks N] [--desk-kills N] [--server-kills N]
//                         [--minutes N] [--tamper]

#include <signal.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <random>

#include "busy_day/shop_names.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"
#include "support/local_servers.h"
#include "support/shop.h"

namespace busy {
namespace {

constexpr int kGoods = 300;
constexpr int kCards = 20;

struct Plan {
  unsigned seed = 1;
  int receipts = 10'000;
  int desks = 12;
  int deskKills = 24;
  int serverKills = 4;
  int minutes = 60;
  bool tamper = false;  ///< at the end, spoils the books to see that the auditor notices
};

QString Program(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

void KillNow(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
  process.waitForFinished(-1);
}

/// The day's own server keeps its commits on the disk before they are answered, as a shop's does.
const QStringList kServerOptions{"--max-connections=500", "--innodb-flush-log-at-trx-commit=1",
                                 "--innodb-doublewrite=1", "--innodb-buffer-pool-size=256M"};

/// Goods that every desk sells, cards that several desks take, a cashier for each desk and the stock
/// register, begun yesterday with an opening stock that the catalog shows, all counters at 0.
void FillShop(support::Shop& shop, int desks) {
  db::Connection& db = shop.db;
  db.Execute(
      QString(
          "INSERT INTO TOVAR (COD,COD1,NAME,OST,KOL,PRISE,BARCODE,NDS,REZ,ID,N1,N2,N4,N5,N7,UKT)"
          " SELECT seq,1,CONCAT('Товар ',seq),0,0,500+seq*37 MOD 900*20,CONCAT('482',LPAD(seq,10,'0')),1,0,0,"
          "0,0,0,0,0,'' FROM seq_1_to_%1")
          .arg(kGoods));
  db.Execute(QString("INSERT INTO DISCOUNT (BARCODE,TOTAL,LASTCASH,PROZ,REZ)"
                     " SELECT CONCAT('20',LPAD(seq,11,'0')),0,'0',5,seq FROM seq_1_to_%1")
                 .arg(kCards));
  db.Execute(
      "INSERT INTO DKHOLDER (ID,CARD,NAME,FNAME,ADRES,TEL) SELECT REZ,BARCODE,'Покупатель','','','' FROM DISCOUNT");
  for (int desk = 0; desk < desks; ++desk) {
    const int terminal = TerminalOf(desk);
    shop.AddPerson(terminal, CashierName(terminal), 3, kPassword);
    // The installer makes the open-receipt tables of the first twelve.
    for (const int table : {terminal, terminal + 1}) {
      if (table > 1) db.Execute(QString("CREATE TABLE IF NOT EXISTS CHECK%1 LIKE CHECK1").arg(table));
    }
  }
  common::WriteSetting(db, common::setting::kShiftHour, 0);
  common::CreateRegisterTables(db);
  common::WriteSetting(db, common::setting::kOfficeMode, -1);
  // The register takes the sales from its first posted row on, so it begins before the day's first sale.
  const QDateTime opened(db::ServerToday(db).addDays(-1), QTime(12, 0));
  constexpr int kOpeningStock = 1'000'000;  // a thousand of each item
  db.Execute(
      "INSERT INTO JOURNAL (DTYPE,DATEDOC,SUMM,KLIENT,PRIM,CNTRL,RUN,REZ) VALUES (?,?,0,'','',0,'OK',0)",
      {QString("Приходная накладная"), opened});
  db.Execute(
      "INSERT INTO REGISTR (DOC,DOCTYP,COD,KOL,SUMM,OSTKOL,KARD,DATEDOC,RUN,REZ)"
      " SELECT LAST_INSERT_ID(),1,COD,?,0,?,0,?,1,0 FROM TOVAR WHERE COD1=1",
      {kOpeningStock, kOpeningStock, opened});
  db.Execute("UPDATE TOVAR SET OST=?", {kOpeningStock});
}

/// The receipts and returns that the journals in `folder` hold as booked.
int Confirmed(const QString& folder) {
  int count = 0;
  for (const QFileInfo& file : QDir(folder).entryInfoList({"desk*.journal"})) {
    QFile journal(file.filePath());
    if (!journal.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : journal.readAll().split('\n'))
      count += line.startsWith("sale ") || line.startsWith("return ");
  }
  return count;
}

/// How many times a desk told its cashier that it did not know whether a receipt was booked.
int Unanswered(const QString& folder) {
  int count = 0;
  for (const QFileInfo& file : QDir(folder).entryInfoList({"desk*.log"})) {
    QFile log(file.filePath());
    if (log.open(QIODevice::ReadOnly)) count += static_cast<int>(log.readAll().count("Неизвестно, записан"));
  }
  return count;
}

/// A process of the day that may be killed and is then started again.
struct Worker {
  QString name;
  QStringList arguments;
  std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
  bool done = false;
  qint64 restartAt = -1;  ///< on the day's clock, while it is down

  void Start(const QString& folder) {
    // What a killed process leaves in its temporary folder goes with the day's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder + "/tmp");
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(folder + '/' + name + ".log", QIODevice::Append);
    process->setStandardErrorFile(folder + '/' + name + ".log", QIODevice::Append);
    process->start(Program(arguments[0]), arguments.mid(1));
    restartAt = -1;
  }
};

/// What the auditor printed, and the number of discrepancies that it found.
struct AuditReport {
  QStringList lines;
  int discrepancies = 0;
};

AuditReport Audit(const QString& connection, const QString& folder, bool dayOpen, bool quiet = false) {
  QProcess auditor;
  auditor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  auditor.start(Program("dorvano-audit"),
                QStringList{connection, folder} + (dayOpen ? QStringList{"--open-day"} : QStringList{}));
  if (!auditor.waitForFinished(600'000)) throw Error("the auditor did not finish");
  AuditReport report{QString::fromUtf8(auditor.readAllStandardOutput()).trimmed().split('\n')};
  if (!quiet) {
    for (const QString& line : report.lines) std::cout << line.toStdString() << '\n';
  }
  bool counted = false;
  report.discrepancies = report.lines.last().section(' ', -1).toInt(&counted);
  if (!counted) throw Error("the auditor gave no count");
  return report;
}

/// Spoils the books in ways that the auditor must each find, and tells of any that it misses.
bool AuditorFindsFaults(db::Connection& db, const QString& connection, const QString& folder) {
  const auto first = [&](const QString& sql) { return db.Query(sql).Scalar().AsValue(); };
  const struct {
    std::function<void()> spoil;
    QString found;
  } faults[] = {
      {[&] {
         db.Execute("DELETE FROM PROD WHERE ID=?",
                    {first("SELECT MIN(ID) FROM PROD WHERE (TER,NUM) IN"
                           " (SELECT TER,NUM FROM PROD GROUP BY TER,NUM HAVING COUNT(*)>1)")});
       },
       "is booked otherwise than confirmed"},
      {[&] {
         db.Execute(
             "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N4,N5) SELECT OPER,SUM1,SKID,"
             "SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N4,N5 FROM KASSA WHERE NUM>0 ORDER BY ID LIMIT 1");
       },
       " times"},
      {[&] { db.Execute("UPDATE TOVAR SET KOL=KOL+1000 WHERE COD=1 AND COD1=1"); }, "sold, the sold lines"},
      {[&] { db.Execute("UPDATE DISCOUNT SET TOTAL=TOTAL+1 WHERE REZ=1"); }, "card 1 totals"},
      {[&] { db.Execute("UPDATE KASSA SET N4=NULL WHERE N4 IS NOT NULL ORDER BY ID LIMIT 1"); },
       "totalled but did not close"},
      {[&] { db.Execute("DELETE FROM KASSA WHERE ID=?", {first("SELECT MIN(ID) FROM KASSA WHERE NUM=0")}); },
       "that is not booked"},
      {[&] { db.Execute("UPDATE REGISTR SET KOL=KOL-1000 WHERE DOCTYP=0 ORDER BY ID LIMIT 1"); },
       "the daily report has goods"},
  };
  for (const auto& fault : faults) fault.spoil();
  const QString found = Audit(connection, folder, false, true).lines.join('\n');
  bool all = true;
  for (const auto& fault : faults) {
    if (found.contains(fault.found)) continue;
    std::cerr << "the auditor missed a fault: " << fault.found.toStdString() << '\n';
    all = false;
  }
  if (all) std::cout << "the auditor found each of " << std::size(faults) << " faults made on purpose\n";
  return all;
}

/// Returns the number of discrepancies that the auditor found, or -1 when the day did not end well.
int RunDay(const Plan& plan) {
  QElapsedTimer clock;
  clock.start();
  QTemporaryDir folderOwner(QDir::tempPath() + "/dorvano-busy-XXXXXX");
  if (!folderOwner.isValid()) throw Error("no folder for the day");
  folderOwner.setAutoRemove(!qEnvironmentVariableIsSet("DORVANO_BUSY_KEEP"));
  const QString folder = folderOwner.path();
  std::mt19937 random(plan.seed);
  const auto roll = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };

  QDir().mkpath(folder + "/tmp");
  support::LoopbackServer server(folder);
  server.Start(kServerOptions);
  qputenv("DORVANO_TEST_SERVER", server.ConnectionString().toUtf8());
  auto shop = std::make_unique<support::Shop>();
  FillShop(*shop, plan.desks);
  const QString connection = shop->ConnectionString();
  // A new data folder survives a crash only once the server has written it out.
  shop->db.Close();
  server.Stop();
  server.Start(kServerOptions);
  shop->db.Open(connection);

  std::vector<Worker> desks;
  for (int desk = 0; desk < plan.desks; ++desk) {
    const int terminal = TerminalOf(desk);
    const int share = plan.receipts / plan.desks + (desk < plan.receipts % plan.desks ? 1 : 0);
    desks.push_back(
        {QString("desk%1").arg(terminal, 2, 10, QChar('0')),
         {"dorvano-busy-desk", connection, QString::number(terminal),
          QString::number(plan.seed * 1000 + static_cast<unsigned>(terminal)), QString::number(share),
          QString("%1/desk%2.journal").arg(folder).arg(terminal, 2, 10, QChar('0')), QString::number(kGoods),
          QString::number(kCards)}});
  }
  Worker office{"office", {"dorvano-busy-office", connection, "--during"}};
  for (Worker& desk : desks) desk.Start(folder);
  office.Start(folder);

  // The points of the day, in confirmed receipts, at which a desk or the server is killed.
  std::vector<std::pair<int, bool>> kills;
  kills.reserve(static_cast<size_t>(plan.deskKills) + static_cast<size_t>(plan.serverKills));
  for (int i = 0; i < plan.deskKills + plan.serverKills; ++i)
    kills.emplace_back(roll(plan.receipts / 20, plan.receipts * 19 / 20), i < plan.serverKills);
  std::ranges::sort(kills);
  int deskKills = 0, serverKills = 0;

  const qint64 deadline = qint64{plan.minutes} * 60'000;
  while (!std::ranges::all_of(desks, [](const Worker& desk) { return desk.done; })) {
    // Without a server that is killed only here, no desk could end its day, and it would wait for the
    // deadline.
    const bool serverLost = !server.Running();
    if (serverLost || clock.elapsed() > deadline) {
      if (serverLost) {
        std::cerr << "the database server stopped by itself; see " << qPrintable(folder) << "/server.log\n";
      } else {
        std::cerr << "the day did not end within " << plan.minutes << " minutes\n";
      }
      for (Worker& desk : desks) KillNow(*desk.process);
      KillNow(*office.process);
      return -1;
    }
    QThread::msleep(100);
    QCoreApplication::processEvents();
    const int confirmed = Confirmed(folder);
    while (!kills.empty() && kills.front().first <= confirmed) {
      const bool killServer = kills.front().second;
      kills.erase(kills.begin());
      QThread::msleep(
          static_cast<unsigned long>(roll(0, 300)));  // so that it falls in the middle of something
      if (killServer) {
        server.Kill();
        ++serverKills;
        QThread::msleep(static_cast<unsigned long>(roll(300, 3000)));
        server.Start(kServerOptions);
        continue;
      }
      std::vector<Worker*> running;
      for (Worker& desk : desks) {
        if (desk.process->state() == QProcess::Running) running.push_back(&desk);
      }
      if (running.empty()) continue;
      Worker& victim = *running[static_cast<size_t>(roll(0, static_cast<int>(running.size()) - 1))];
      KillNow(*victim.process);
      ++deskKills;
    }
    for (Worker* worker : [&] {
           std::vector<Worker*> all;
           all.reserve(desks.size() + 1);
           for (Worker& desk : desks) all.push_back(&desk);
           all.push_back(&office);
           return all;
         }()) {
      if (worker->done || worker->process->state() != QProcess::NotRunning) continue;
      if (worker->restartAt < 0) {
        const bool finished = worker->process->exitStatus() == QProcess::NormalExit &&
                              worker->process->exitCode() == 0 && worker != &office;
        if (finished) {
          worker->done = true;
          continue;
        }
        worker->restartAt = clock.elapsed() + roll(0, 1000);
      } else if (clock.elapsed() >= worker->restartAt) {
        worker->Start(folder);
      }
    }
  }
  KillNow(*office.process);

  // The day is audited before the back office closes it, which sets the sold counters anew, and after.
  int discrepancies = Audit(connection, folder, true).discrepancies;
  QProcess closing;
  closing.setProcessChannelMode(QProcess::ForwardedChannels);
  closing.start(Program("dorvano-busy-office"), {connection, "--close-day"});
  if (!closing.waitForFinished(600'000) || closing.exitCode() != 0) {
    std::cerr << "the back office could not close the day\n";
    return -1;
  }
  discrepancies += Audit(connection, folder, false).discrepancies;
  if (plan.tamper && !AuditorFindsFaults(shop->db, connection, folder)) return -1;

  const int receipts = shop->db.Query("SELECT COUNT(*) FROM KASSA WHERE NUM>0").Scalar().Int();
  // A day that is kept keeps its database too, for a closer look.
  if (qEnvironmentVariableIsSet("DORVANO_BUSY_KEEP")) (void)shop.release();
  shop.reset();
  std::cout << QString(
                   "receipts %1  confirmed %2  unanswered %3  desk-kills %4  server-kills %5  seconds %6"
                   "  discrepancies %7\n")
                   .arg(receipts)
                   .arg(Confirmed(folder))
                   .arg(Unanswered(folder))
                   .arg(deskKills)
                   .arg(serverKills)
                   .arg(clock.elapsed() / 1000)
                   .arg(discrepancies)
                   .toStdString();
  return discrepancies;
}

}  // namespace
}  // namespace busy

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser options;
  options.addHelpOption();
  busy::Plan plan;
  const auto number = [&](const char* name, const char* about, int value) {
    options.addOption({name, about, "n", QString::number(value)});
  };
  number("seed", "Seed of everything random.", 1);
  number("receipts", "Receipts and returns that the desks confirm between them.", plan.receipts);
  number("desks", "Cash desks.", plan.desks);
  number("desk-kills", "Times that a desk is killed.", plan.deskKills);
  number("server-kills", "Times that the server is killed.", plan.serverKills);
  number("minutes", "The longest the day may take.", plan.minutes);
  options.addOption({"tamper", "At the end, spoils the books in several ways that the auditor must find."});
  options.process(application);
  plan = {options.value("seed").toUInt(),
          options.value("receipts").toInt(),
          options.value("desks").toInt(),
          options.value("desk-kills").toInt(),
          options.value("server-kills").toInt(),
          options.value("minutes").toInt(),
          options.isSet("tamper")};
  try {
    const int discrepancies = busy::RunDay(plan);
    return discrepancies < 0 ? 2 : discrepancies == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
