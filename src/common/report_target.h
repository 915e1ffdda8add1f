// Where a report is saved, and how the user is then brought to it.
#pragma once

#include <functional>

#include "common/report_file.h"
#include "common/wording.h"
#include "platform/system/sheet_writer.h"
#include "platform/values/progress.h"

namespace common {

/// The height of a sheet's totals row, in points.
inline constexpr int kTotalsRowHeight = 23;

struct ReportTarget {
  /// Writes the file with `fill` and tells the user its name.
  void SaveCsv(const QString& prefix, const std::function<void(CsvReport&)>& fill) const;
  /// Writes the sheet with `fill` and opens it; if nothing starts to open it, tells the user where it is.
  void SaveSheet(const QString& prefix, const std::function<void(sys::SheetWriter&)>& fill) const;

  Machine& machine;
  const Wording& wording;
  QString folder;
  Progress progress;
};

}  // namespace common
