/*
 * Runs Discrepancies over a table of day endings, each with its output, error output, crash flag
 * and exit code. Where a count is expected it must be returned; where -1 stands, the call must
 * throw an Error whose text contains the given reason.
 */
#include "busy_day/verdict.h"

#include <gtest/gtest.h>

#include "platform/values/error.h"

namespace {

// Ends in a count as the summary does, yet as the last line it must not pass for one, since the
// pattern wants "receipts" at the start.
const QString kAudit = "audited 60 receipts and 143 sold lines: discrepancies 0\n";
// The two spaces before "discrepancies" are part of the pattern that Discrepancies matches.
QString Summary(int discrepancies) {
  return QString(
             "receipts 60  confirmed 60  unanswered 1  desk-kills 1  server-kills 1  seconds 41"
             "  discrepancies %1\n")
      .arg(discrepancies);
}

TEST(BusyDayRow, CountsTheDiscrepanciesOnlyOfADayThatEndedAsPlanned) {
  const struct {
    busy::DayEnd end;
    int discrepancies;  // -1 where the row fails
    QString why;
  } cases[] = {
      {{kAudit + kAudit + Summary(0), "", false, 0}, 0, ""},
      {{kAudit + "discrepancy: receipt 3 of desk 2 is booked twice\n" + kAudit + Summary(2), "", false, 1},
       2,
       ""},
      // The first audit found nothing, then the day could not go on.
      {{kAudit, "office stops: no server\nthe back office could not close the day\n", false, 1},
       -1,
       "the back office could not close the day"},
      {{kAudit, "the back office could not close the day\n", false, 2},
       -1,
       "the back office could not close the day"},
      {{kAudit + kAudit, "the auditor missed a fault: card 1 totals\n", false, 2}, -1, "card 1 totals"},
      {{"", "the day did not end within 5 minutes\n", false, 2}, -1, "within 5 minutes"},
      {{kAudit + kAudit + Summary(0), "", true, 0}, -1, "crashed"},
      {{kAudit + kAudit + Summary(0), "", false, 1}, -1, "exited with 1"},
      {{kAudit + kAudit + Summary(3), "", false, 0}, -1, "exited with 0"},
      {{"", "", false, 0}, -1, "no summary"},
  };
  for (const auto& c : cases) {
    const std::string story = (c.end.output + c.end.errors).toStdString();
    if (c.discrepancies >= 0) {
      EXPECT_EQ(busy::Discrepancies(c.end), c.discrepancies) << story;
      continue;
    }
    try {
      const int read = busy::Discrepancies(c.end);
      ADD_FAILURE() << "taken as " << read << " discrepancies: " << story;
    } catch (const Error& error) {
      // A part is enough, as Discrepancies puts its own words first: exit code 1 after Summary(0)
      // ends in "it exited with 1 after a summary of 0 discrepancies".
      EXPECT_TRUE(error.Text().contains(c.why))
          << error.what() << "\ninstead of why: " << c.why.toStdString();
    }
  }
}

}  // namespace
