// The whole shop through a busy day under faults: desks and the server are killed and started again, and the
// auditor then finds what was booked to be what the desks confirmed.

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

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
  day.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  day.start(QCoreApplication::applicationDirPath() + "/dorvano-busy-day", size);
  day.waitForFinished(-1);
  const QStringList lines = QString::fromUtf8(day.readAllStandardOutput()).trimmed().split('\n');
  QTextStream(stderr) << lines.join('\n') << '\n';
  bool counted = false;
  const int discrepancies = lines.last().section(' ', -1).toInt(&counted);
  if (!counted || day.exitCode() > 1) throw Error("the busy day did not come to its audit");
  return bench::AtMost(discrepancies, 0);
});

}  // namespace
