// The count sheet of inventory mode on its way to the back office: a "Rev_" count file.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// "Rev_" and the moment, stamped as the back office stamps its own count files.
QString CountSheetFileName(const QDateTime& moment);

/// Writes every line of the sheet, with the time it was counted before its name, and only once the file is
/// whole empties the sheet. False, after telling the cashier, when the sheet is empty, and when the cashier
/// keeps the count file that is there; sys::FileError where no count file may be written.
bool ExportCountSheet(Till& till, const QString& path);

}  // namespace pos
