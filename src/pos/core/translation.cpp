/*
 * Brings translations from a CSV file into the table TRANSLATE and loads one language from it into
 * memory. SetupTranslations prepares the table before it looks for a file, then parses, replaces
 * the rows and renames the file, in that order. A Dictionary only reads, and stays empty when it
 * cannot.
 */
#include "pos/core/translation.h"

#include <QFile>

#include <algorithm>
#include <vector>

#include "platform/db/structure.h"
#include "platform/system/text_file.h"
#include "platform/values/dates.h"

namespace pos {
namespace {

// The Russian text and one field for each language; the INSERT below has to name as many columns.
constexpr int kFields = kLastLanguage + 1;
// The width of the table's columns.
constexpr int kTextLength = 100;

}  // namespace

std::vector<db::Values> ReadTranslationFile(const QString& path) {
  std::vector<db::Values> rows;
  for (QString& line : sys::ReadLines(path)) {
    const QStringList fields = line.remove('"').split(';').mid(0, kFields);
    const bool fits =
        std::ranges::all_of(fields, [](const QString& text) { return text.size() <= kTextLength; });
    // Fields past the last language were cut off above, but a line with too few, with an overlong
    // text or without its key is left out whole.
    if (fields.size() == kFields && fits && !fields.first().isEmpty())
      rows.emplace_back(fields.begin(), fields.end());
  }
  return rows;
}

namespace {

void ReplaceRows(db::Connection& db, const std::vector<db::Values>& rows) {
  db::Transaction transaction(db);
  // DELETE stays inside the transaction, whereas MySQL commits at once on TRUNCATE.
  db.Execute("DELETE FROM TRANSLATE");
  for (const db::Values& row : rows) {
    // Of two lines for one text the first stays.
    db.Execute(
        "INSERT INTO TRANSLATE (LNG0,LNG1,LNG2,LNG3,LNG4,LNG5) VALUES (?,?,?,?,?,?)"
        " ON DUPLICATE KEY UPDATE LNG0=LNG0",
        row);
  }
  transaction.Commit();
}

}  // namespace

Dictionary::Dictionary(db::Connection& db, int language) {
  // The number becomes part of a column name, so 2 reads LNG2 and anything out of range leaves the
  // dictionary empty.
  if (language < 1 || language > kLastLanguage) return;
  try {
    for (const db::Row row : db.Query(QString("SELECT LNG0,LNG%1 FROM TRANSLATE").arg(language))) {
      // Blank translations are not stored, so that they do not pass for a text.
      if (const QString text = row[1].Text(); !text.trimmed().isEmpty()) texts_.insert(row[0].Text(), text);
    }
  } catch (const db::Error&) {
    // The table or the column comes with the first login in that language. Until then Russian will do.
  }
}

void SetupTranslations(db::Connection& db, common::Machine& machine) {
  // The usual latin1 collation would take keys that differ only in some Cyrillic letters for duplicates.
  db.Execute(
      "CREATE TABLE IF NOT EXISTS TRANSLATE (LNG0 varchar(100) BINARY NOT NULL PRIMARY KEY, LNG1 varchar(100),"
      " LNG2 varchar(100), LNG3 varchar(100), LNG4 varchar(100), LNG5 varchar(100))" +
      db::EngineSuffix(db));
  // CREATE TABLE IF NOT EXISTS leaves a table that is already there as it is, even without this
  // column.
  db::AddMissingColumns(db, "TRANSLATE", {"LNG5 varchar(100)"});

  const QString path = machine.home.Path("TRANSLATE.csv");
  if (!QFile::exists(path)) return;
  const std::vector<db::Values> rows = ReadTranslationFile(path);
  // Checked before the table is emptied, so a file without usable lines costs no translations.
  if (rows.empty()) throw sys::FileError("Нет строк перевода в файле", path);
  ReplaceRows(db, rows);
  // Under its new name the file is not imported again. If renaming fails, the rows are already
  // committed and the next call repeats the import.
  if (!QFile::rename(path, machine.home.Path("TRANSLATE_" + FileStamp(machine.clock.Now()) + ".csv"))) {
    throw sys::FileError("Не удалось переименовать файл", path);
  }
  machine.prompts.Inform("TRANSLATE table created (" + db::ServerVersion(db) + ")");
}

}  // namespace pos
