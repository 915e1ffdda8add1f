// Reading .xls, .xlsx and .ods files through Gnumeric's ssconvert, which runs as a child process so that a
// hostile file cannot take the program down.
#pragma once

#include <QStringList>

#include <chrono>
#include <functional>

#include "platform/values/error.h"
#include "platform/values/progress.h"

namespace sys {

/// ssconvert is not installed.
class NoSheetReader : public Error {
 public:
  NoSheetReader() : Error("Не найдена программа ssconvert для чтения таблиц!") {}
};

struct SheetRequest {
  QString path;
  int columns = 1;  ///< how many, from column A on; at most 26
  std::chrono::milliseconds timeLimit = std::chrono::minutes(3);
};

/// Hands `take` the rows of the workbook's first sheet, from row 1 on, until it returns false or only empty
/// rows are left. Cells come as their raw values, whatever their format and the host's locale: "12.5",
/// "4820000000017", though a number too large for its digits to be kept comes as "4.82e+24". A file that
/// cannot be read whole, whose format is not read, or of which the converter complains of an error, throws
/// FileError before any row is handed over.
void ReadFirstSheet(const SheetRequest& request, const std::function<bool(const QStringList& cells)>& take,
                    const Progress& progress = IgnoreProgress);

/// How ReadFirstSheet reads the converter's comma-separated output: rows of exactly `columns` cells.
void ReadSheetCsv(const QByteArray& bytes, int columns,
                  const std::function<bool(const QStringList& cells)>& take);

}  // namespace sys
