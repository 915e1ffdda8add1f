// How the busy-day row reads the end of the day's program: the discrepancies that the auditor found, when the
// day ended as planned.
#pragma once

#include <QString>

namespace busy {

/// What the day's program left when it ended.
struct DayEnd {
  QString output;  ///< its standard output
  QString errors;  ///< its error output
  bool crashed = false;
  int exitCode = 0;
};

/// The count of the summary that ends the output of a day that ended as planned. Any other end throws an
/// Error that says why.
int Discrepancies(const DayEnd& end);

}  // namespace busy
