/*
 * Keeps the list of rows, turns measurements into the printed columns and measures peak memory in
 * a child process. Rows add themselves to the list as they are constructed, before main starts.
 * For a MemoryRow, PeakMegabytes starts this same program again with the row's name, Play runs the
 * scenario there and prints the process status, and the parent reads the peak from that output.
 */
#include "harness/rows.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

namespace bench {
namespace {

constexpr const char* kShopVariable = "DORVANO_BENCH_SHOP";

std::vector<const Row*>& Registered() {
  // Rows in other source files register during static initialization, whose order across files is
  // not fixed. A static inside the function is constructed at the first call, so it exists for
  // whichever row comes first.
  static std::vector<const Row*> rows;
  return rows;
}

/// Three significant digits, or a whole number.
QString Short(double number) {
  // 12.34 becomes 12.3 and 1234.6 becomes 1235.
  return number < 100 ? QString::number(number, 'g', 3) : QString::number(number, 'f', 0);
}

}  // namespace

Result Compare(Duration measured, Duration baseline, double limit) {
  const double ratio = measured / baseline;
  // The unrounded ratio decides: 3.001 against a limit of 3 is printed as 3 and is still over.
  return {Short(measured.count()) + "ms", Short(ratio), Short(limit), ratio <= limit};
}

Result Compare(const Medians& medians, double limit) {
  return {Short(medians.measured.count()) + "ms", Short(medians.ratio), Short(limit), medians.ratio <= limit};
}

Result AtMost(double figure, double limit, const QString& unit) {
  return {Short(figure) + unit, "-", Short(limit) + unit, figure <= limit};
}

Result Shown(double figure, const QString& unit) { return {Short(figure) + unit, "-", "-", true, false}; }

Row::Row(const char* rowName, std::function<Result(Shops&)> measure)
    : name(rowName), Measure(std::move(measure)) {
  // The list keeps the address, so a row has to live as long as the list is used, as one at
  // namespace scope does.
  Registered().push_back(this);
}

const std::vector<const Row*>& Row::All() { return Registered(); }

MemoryRow::MemoryRow(const char* rowName, int limitMegabytes, std::function<void(support::Shop&)> scenario)
    : Row(rowName,
          [=, this](Shops& shops) { return AtMost(PeakMegabytes(shops.Large()), limitMegabytes, "MB"); }),
      scenario_(std::move(scenario)) {}

// The process reports its own high-water mark: the one that a parent is told includes the parent's size at
// the fork.
void MemoryRow::Play() const {
  support::Shop shop(qEnvironmentVariable(kShopVariable));
  scenario_(shop);
  QFile status("/proc/self/status");
  // Read after the scenario has finished. The peak does not fall when memory is freed, so it still
  // covers all that the scenario used.
  if (status.open(QIODevice::ReadOnly)) QTextStream(stdout) << status.readAll();
}

double MemoryRow::PeakMegabytes(const support::Shop& shop) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kShopVariable, shop.ConnectionString());
  QProcess player;
  player.setProcessEnvironment(environment);
  player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  player.start(QCoreApplication::applicationFilePath(), {QString("--") + kPlayOption, name});
  // Waits without a limit, as the default would give up after 30 seconds.
  player.waitForFinished(-1);

  const QString output = player.readAllStandardOutput();
  const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(output);
  // Checks for a crash, a failed expectation and a missing figure. The error quotes what was
  // printed before the status, whose first line starts with Name.
  if (player.exitStatus() != QProcess::NormalExit || player.exitCode() != 0 || !peak.hasMatch())
    throw Error("the scenario failed\n" + output.section("Name:\t", 0, 0));
  // The kernel's figure is in units of 1024 bytes: 614400 kB gives 600.
  return peak.captured(1).toDouble() / 1024;
}

}  // namespace bench
