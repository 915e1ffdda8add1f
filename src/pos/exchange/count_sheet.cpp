/*
 * Copies the lines of the open receipt, which serves as the count sheet, into a count file and
 * then clears that receipt.
 */
#include "pos/exchange/count_sheet.h"

#include "common/count_file.h"
#include "pos/completion/booking.h"
#include "pos/receipt/open_receipt.h"

namespace pos {

QString CountSheetFileName(const QDateTime& moment) { return common::CountFileName("Rev_", moment); }

bool ExportCountSheet(Till& till, const QString& path) {
  Desk& desk = till.desk;
  const Lines sheet = desk.OpenReceiptTable().Read();
  if (sheet.empty()) {
    desk.Warn("Ведомость инвентаризации пустая!");
    return false;
  }
  std::vector<common::CountRecord> counts;
  for (const ReceiptLine& line : sheet) {
    counts.push_back(
        {line.code, line.note.isEmpty() ? line.name : line.note + ' ' + line.name, line.quantity});
  }
  const auto mayReplace = [&] {
    return desk.prompts.Confirm(desk.Translate("Файл уже существует. Заменить его?") + "\n\r" + path);
  };
  if (!common::ExportCountFile(desk.machine.home, path, counts, mayReplace)) return false;

  // Only what went into the file leaves the sheet.
  ChangeReceipt(till, [&](ReceiptTable& table, Receipt& receipt) {
    // The receipt must still equal the lines that were read for the file. If it differs, the throw
    // comes before Clear, so a line counted in the meantime is not wiped without having been
    // exported.
    if (receipt.lines != sheet) throw ReceiptChanged();
    table.Clear();
    receipt = {};
  });
  desk.TouchGroup = 0;
  return true;
}

}  // namespace pos
