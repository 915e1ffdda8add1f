// What all saved reports have in common: their folder, their names, and the CSV format.
#pragma once

#include <QDateTime>
#include <QStringList>

#include "common/machine.h"
#include "common/wording.h"
#include "platform/system/line_writer.h"

namespace common {

/// Said, with the critical icon, in place of a report that would have no rows.
inline constexpr const char* kNoData = "Нет данных!";

/// The folder that reports go to until the user picks another, ending in "/". It is made when it is missing.
QString DefaultReportFolder(const sys::InstallFolder& home);
/// Where a sheet is written for the spreadsheet program to open, like a new workbook that belongs to no
/// report folder. It is made when it is missing.
QString SheetFolder(const sys::InstallFolder& home);
/// folder/prefix20240301_093015.extension; the prefix carries its own underscore.
QString ReportPath(const QString& folder, const QString& prefix, const QDateTime& now,
                   const QString& extension);

/// The cells joined by ";". Only a cell that holds ";" or a line break is quoted.
QString CsvLine(const QStringList& cells);

/// A report file with a time-stamped name. Lines go straight to the disk, so it may have any number of them,
/// and unless it is finished there is no file. Every failure throws sys::FileError.
class CsvReport {
 public:
  CsvReport(Machine& machine, const QString& folder, const QString& prefix);

  /// A line without a separator after its last cell: a title, or with no cells an empty line.
  void Line(const QStringList& cells = {}) { file_.Write(CsvLine(cells)); }
  /// A line with a separator after every cell.
  void Row(const QStringList& cells) { file_.Write(CsvLine(cells) + ';'); }

  /// Completes the file and tells the user its name.
  void Finish(const Wording& wording = {});

 private:
  forms::Prompts& prompts_;
  sys::LineWriter file_;
};

}  // namespace common
