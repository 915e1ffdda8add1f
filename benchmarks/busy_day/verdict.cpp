#include "busy_day/verdict.h"

#include <QRegularExpression>

#include "platform/values/error.h"

namespace busy {
namespace {

/// The last line of a text, without its line break.
QString LastLine(const QString& text) { return text.trimmed().section('\n', -1); }

}  // namespace

int Discrepancies(const DayEnd& end) {
  // The day prints its summary only once it has ended as planned, and then ends with 0, or with 1 when the
  // auditor found discrepancies. An audit's own line ends with a count too, but comes before the summary.
  static const QRegularExpression summary(R"(\Areceipts \d+  .*  discrepancies (\d+)\z)");
  const QRegularExpressionMatch found = summary.match(LastLine(end.output));
  const int discrepancies = found.hasMatch() ? found.captured(1).toInt() : -1;
  const int planned = discrepancies == 0 ? 0 : 1;
  if (!end.crashed && found.hasMatch() && end.exitCode == planned) return discrepancies;

  // Each way in which the day fails ends its error output with the reason.
  const QString said = LastLine(end.errors);
  QString why = said;
  if (end.crashed) {
    why = "it crashed" + (said.isEmpty() ? "" : ", saying: " + said);
  } else if (said.isEmpty()) {
    why = found.hasMatch() ? QString("it exited with %1 after a summary of %2 discrepancies")
                                 .arg(end.exitCode)
                                 .arg(discrepancies)
                           : QString("it exited with %1 and printed no summary").arg(end.exitCode);
  }
  throw Error("the busy day did not end as planned: " + why);
}

}  // namespace busy
