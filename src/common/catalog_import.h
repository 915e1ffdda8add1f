// Replacing the goods catalog by a price list in a spreadsheet file.
#pragma once

#include <QStringList>

#include <vector>

#include "platform/db/connection.h"
#include "platform/values/progress.h"

namespace common {

/// Where a price list ends: above the first row in which this cell is empty.
enum class KeyCell { Name, Code };

struct PriceList {
  int rowCount = 0;               ///< below the title row, skipped ones included
  std::vector<db::Values> goods;  ///< catalog rows, ready to be stored
  QStringList skipped;            ///< a log line for each row that gave none, or whose text was cut
  int unreadRows = 0;             ///< rows from the empty key cell down that hold something, not read
  QString unreadNote;             ///< the log line that tells of them
};

/// Throws sys::FileError or sys::NoSheetReader.
PriceList ReadPriceList(const QString& path, KeyCell key, const Progress& progress = IgnoreProgress);

/// All or nothing. Stock counters, wholesale prices and extra barcodes go with the old catalog.
void ReplaceCatalog(db::Connection& db, const PriceList& list, const Progress& progress = IgnoreProgress);

}  // namespace common
