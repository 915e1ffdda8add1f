// The whole shop through a busy day under faults: desks and the server are killed and started again, and the
// auditor then finds what was booked to be what the desks confirmed.

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

#include "busy_day/verdict.h"
#include "harness/bench.h"

namespace {

const bench::Row kBusyDay("busy-day", [](bench::Shops& shops) {
  const QStringList size =
      shops.tiny ? QStringList{"--receipts",     "60", "--desks",   "4", "--desk-kills", "1",
                               "--server-kills", "1",  "--minutes", "5"}
                 : QStringList{"--receipts", "10000",          "--desks", "12",        "--desk-kills",
                               "40",         "--server-kills", "6",       "--minutes", "100"};
  QProcess day;
  // As in a shop, a commit waits for the disk.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TMPDIR", "/var/tmp");
  day.setProcessEnvironment(environment);
  day.start(QCoreApplication::applicationDirPath() + "/dorvano-busy-day", size);
  if (!day.waitForFinished(-1)) throw Error("the busy day did not run: " + day.errorString());
  // Its error output says why a day did not end as planned.
  const busy::DayEnd end{QString::fromUtf8(day.readAllStandardOutput()),
                         QString::fromUtf8(day.readAllStandardError()),
                         day.exitStatus() == QProcess::CrashExit, day.exitCode()};
  QTextStream(stderr) << end.errors << end.output;
  return bench::AtMost(busy::Discrepancies(end), 0);
});

}  // namespace
