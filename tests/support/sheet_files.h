// Spreadsheet files for the programs to read.
#pragma once

#include <QStringList>

namespace support {

/// Saves a workbook, given in any format that Gnumeric reads, in the format of `path`'s extension.
void SaveWorkbook(const QString& path, const QByteArray& source, const QString& sourceExtension);
/// A workbook of one sheet. Each row is its cells joined by "|"; a cell that looks like a number is one.
void SaveSheet(const QString& path, const QStringList& rows);

}  // namespace support
