// Sales for the reports to work on, and the files that the reports leave behind.
#pragma once

#include <QStringList>

#include <map>
#include <set>

#include "support/shop.h"

namespace support {

/// A row of PROD. Amounts are in currency units.
struct SoldLine {
  QString time = "2024-03-01 12:00:00";
  int person = 1;
  int terminal = 1;
  int receipt = 1;
  int code = 1;
  QString name = "Хлеб";
  QString quantity = "1";
  QString price = "10";
  QString discount = "0";
  int card = 0;
  int local = 0;
  int excise = 0;
  std::optional<int> orderState;
};
void AddSoldLines(Shop& shop, const std::vector<SoldLine>& lines);

/// Chooses the two dates of a report window in its calendars.
void PickPeriod(QWidget* window, QDate start, QDate end);

/// The lines of the CSV file that the user has just been told of, after its name.
QStringList TakeSavedCsv(ScriptedPrompts& prompts);

/// A sheet as an independent reader sees it.
struct SavedSheet {
  QString fileName;
  /// Cells joined by "|"; a number starts with "#" and a bold cell with "*".
  QStringList rows;
  std::vector<int> widths;       ///< in characters, of the columns that hold anything
  std::map<int, int> heights;    ///< in points, of the rows that have one of their own; counted from 1
  std::set<QChar> rightAligned;  ///< the letters of the columns in which every cell is
};
/// The sheet that the program has just asked the desktop to open.
SavedSheet TakeOpenedSheet(RecordedPrograms& programs);

}  // namespace support
