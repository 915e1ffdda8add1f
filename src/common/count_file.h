// Count files, in which counted or transferred quantities travel between desks and stock documents. A line
// holds the goods code, the name and the quantity in thousandths:  12," Сыр ",1500
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <span>
#include <vector>

#include "platform/system/install_folder.h"
#include "platform/values/amounts.h"
#include "platform/values/progress.h"

namespace common {

struct CountRecord {
  int code = 0;
  QString name;  ///< only for people to read; an import takes the name from the catalog
  Quantity quantity;

  bool operator==(const CountRecord&) const = default;
};

/// "Exp_05032024_093015.txt" for the prefix "Exp_".
QString CountFileName(const QString& prefix, const QDateTime& moment);

/// A typed path shorter than this is taken for a slip of the hand, and the export does nothing.
inline constexpr int kShortestCountFilePath = 20;

/// Writes the records into a new file at `path`, or in place of a count file of its own there when
/// `mayReplace` allows. Never in the install folder itself (where the settings and data-access files are) or
/// among its drivers, never over a file that is not a count file, and never through a link, even one put in
/// the file's place while `mayReplace` asks. Returns false where `mayReplace` declined; throws sys::FileError
/// where it may not write, and then leaves the file as it was.
bool ExportCountFile(const sys::InstallFolder& home, const QString& path,
                     std::span<const CountRecord> records, const std::function<bool()>& mayReplace,
                     const Progress& progress = IgnoreProgress);
/// Also reads other programs' files, in which the name need not be quoted and line ends and commas stand for
/// each other. A bad record throws sys::FileError with its line number.
std::vector<CountRecord> ReadCountFile(const QString& path, const Progress& progress = IgnoreProgress);

}  // namespace common
