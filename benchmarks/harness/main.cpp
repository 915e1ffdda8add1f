// dorvano-bench: measures the chosen rows and prints their table. ./bench starts it, with a server to work
// on.

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>

#include "harness/rows.h"
#include "support/headless.h"

namespace {

using bench::Row;

/// The fixtures report through GoogleTest even when no test runs.
int FailuresSoFar() { return testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count(); }

// An unknown name ends in an error that lists every row, for which the names passed over are
// collected.
const Row& RowNamed(const QString& name) {
  QStringList known;
  for (const Row* row : Row::All()) {
    if (row->name == name) return *row;
    known << row->name;
  }
  throw Error("There is no row " + name + ". The rows are: " + known.join(' '));
}

// Named rows are measured in the order given, and a name given twice is measured twice.
std::vector<const Row*> Chosen(const QStringList& names) {
  if (names.isEmpty()) return Row::All();
  std::vector<const Row*> rows;
  for (const QString& name : names) rows.push_back(&RowNamed(name));
  return rows;
}

void Print(const QString& name, const bench::Result& result, const QString& verdict) {
  // A negative width pads on the right, so names are aligned left and the other columns right.
  QTextStream(stdout) << QString("%1  %2  %3  %4  %5\n")
                             .arg(name, -16)
                             .arg(result.figure, 9)
                             .arg(result.ratio, 7)
                             .arg(result.limit, 6)
                             .arg(verdict);
}

/// False when the row failed, or was judged and is over its limit.
bool MeasureAndPrint(const Row& row, bench::Shops& shops, bool judged) {
  try {
    // The count grows over the whole process, so a row is judged by what it added. A failure in an
    // earlier row does not fail this one.
    const int failures = FailuresSoFar();
    const bench::Result result = row.Measure(shops);
    if (FailuresSoFar() == failures) {
      const bool judge = judged && result.judged;
      Print(row.name, result, !judge ? "not judged" : result.within ? "ok" : "OVER");
      // A figure that is not judged passes whatever its ratio. With a limit of 3, a ratio of 3.5
      // prints OVER and fails in a usual run, but prints "not judged" and passes with tiny shops.
      return result.within || !judge;
    }
  } catch (const std::exception& error) {
    QTextStream(stderr) << row.name << ": " << QString(error.what()) << '\n';
  }
  // Reached after an exception or a recorded failure. The figure is withheld even if there is one,
  // since the timed work may not have been done.
  Print(row.name, {"-", "-", "-"}, "FAILED");
  return false;
}

bool Run(const QStringList& arguments) {
  const QCommandLineOption tiny("tiny", "Uses tiny shops and judges no limit.");
  const QCommandLineOption keep("keep",
                                "Keeps the shops on the server for the next run, and takes those kept.");
  QCommandLineOption play(bench::MemoryRow::kPlayOption, {}, "row");
  play.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineParser options;
  options.addHelpOption();
  options.addOptions({tiny, keep, play});
  options.addPositionalArgument("rows", "The rows to measure; all by default.", "[rows...]");
  // Prints the help or reports an unknown option and exits by itself, so the code below sees only
  // valid options.
  options.process(arguments);

  // This is the child process that a MemoryRow starts. It branches off before Shops is made,
  // because it plays on the shop named in its environment. A failed EXPECT gives exit code 1,
  // which the parent turns into an error.
  if (options.isSet(play)) {
    dynamic_cast<const bench::MemoryRow&>(RowNamed(options.value(play))).Play();
    return FailuresSoFar() == 0;
  }
  bench::Shops shops(options.isSet(tiny), options.isSet(keep));
  bool passed = true;
  // Where a run's time goes, on the error output: the table stays as it is.
  const auto seconds = [](bench::Duration time) { return QString::number(time.count() / 1000, 'f', 1); };
  const bench::Duration whole = bench::Time([&] {
    // The names are looked up before the first row runs, so a mistyped one stops the bench before
    // any shop is generated.
    for (const Row* row : Chosen(options.positionalArguments())) {
      // Pages changed by the previous row are written out first, so that they do not slow this
      // one. Shops are generated when a row first asks for them, so that row's reported time
      // includes the generation.
      const bench::Duration settled = bench::Time([&] { shops.Settle(); });
      const bench::Duration measured =
          bench::Time([&] { passed &= MeasureAndPrint(*row, shops, !shops.tiny); });
      QTextStream(stderr) << row->name << " took " << seconds(measured) << " s, after " << seconds(settled)
                          << " s of the server writing out pages\n";
    }
  });
  QTextStream(stderr) << "The rows took " << seconds(whole) << " s\n";
  return passed;
}

}  // namespace

int main(int argc, char** argv) {
  const support::HeadlessApplication application(argc, argv);
  try {
    // 0 means that every row passed and 1 that some row did not. 2 is for an Error that stops the
    // bench itself, such as an unknown row name.
    return Run(QCoreApplication::arguments()) ? 0 : 1;
  } catch (const Error& error) {
    QTextStream(stderr) << error.Text() << '\n';
    return 2;
  }
}
