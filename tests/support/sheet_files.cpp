/*
 * Makes spreadsheet files by writing the source into a temporary folder and having ssconvert turn
 * it into the format wanted.
 */
#include "support/sheet_files.h"

#include <QProcess>
#include <QTemporaryDir>

#include "platform/system/text_file.h"

namespace support {

void SaveWorkbook(const QString& path, const QByteArray& source, const QString& sourceExtension) {
  const QTemporaryDir folder;
  const QString sourcePath = folder.filePath("source." + sourceExtension);
  sys::WriteFile(sourcePath, source);
  if (QProcess::execute("env", {"LC_ALL=C.UTF-8", "ssconvert", sourcePath, path}) != 0)
    throw Error("could not make " + path);
}

void SaveSheet(const QString& path, const QStringList& rows) {
  QString csv;
  // Quotes must be doubled before the bars are replaced, or the quotes put between cells would be
  // doubled too. The row a|b"c becomes "a","b""c".
  for (QString row : rows) csv += '"' + row.replace('"', "\"\"").replace('|', "\",\"") + "\"\n";
  SaveWorkbook(path, csv.toUtf8(), "csv");
}

}  // namespace support
