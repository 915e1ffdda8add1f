/*
 * Reads, locks and deletes the journal rows of stock documents. Code that changes a document takes
 * the register lock first and reads the document's state only after it, so that the check and the
 * change see the same state. LockDocument and LockUnposted open no transaction themselves, while
 * DeleteDocument and ClearRegister open and commit their own.
 */
#include "backoffice/stock/journal.h"

#include "backoffice/stock/document_types.h"
#include "common/register_periods.h"

namespace backoffice {
namespace {

constexpr const char* kWriteFailed = "ОШИБКА записи документа";
constexpr int kStampDigits = 9;

}  // namespace

std::optional<JournalEntry> FindDocument(db::Connection& db, int number) {
  const db::Recordset rows =
      db.Query("SELECT DTYPE,DATEDOC,RUN,KLIENT,PRIM FROM JOURNAL WHERE ID=?", {number});
  if (rows.Empty()) return std::nullopt;
  const db::Row row = rows[0];
  // The journal shows the mark as text, and an empty one, which other programs may write, as unposted.
  return JournalEntry{number,        row[0].Text(), row[1].DateTime(), !row[2].Text().isEmpty(),
                      row[3].Text(), row[4].Text()};
}

db::Recordset JournalList(db::Connection& db) {
  // SUMM is kept in thousandths. The ID settles the order of documents that share a date.
  return db.Query("SELECT RUN,DTYPE,ID,DATEDOC,SUMM/1000,KLIENT,PRIM FROM JOURNAL ORDER BY DATEDOC,ID");
}

JournalEntry LockDocument(db::Connection& db, int number) {
  LockRegister(db);
  if (std::optional<JournalEntry> entry = FindDocument(db, number)) return *std::move(entry);
  throw Error(kWriteFailed);
}

JournalEntry LockUnposted(db::Connection& db, int number) {
  JournalEntry entry = LockDocument(db, number);
  if (entry.DocRun) throw Error(kWriteFailed);
  return entry;
}

// On 5 March at 14:07:09 the text is 0503140709, and its last nine digits give 503140709. Before
// ten o'clock the hour has one digit, so 9:07:09 gives 050390709 and the number 50390709. Nine
// digits always fit an int.
int GetCntrl(const QDateTime& now) { return now.toString("ddMMHmmss").right(kStampDigits).toInt(); }

Error NoSuchDocument(int number) { return Error(QString("документа №%1 НЕ существует!").arg(number)); }

void CheckDeletable(db::Connection& db, int number) {
  const std::optional<JournalEntry> entry = FindDocument(db, number);
  if (!entry) throw NoSuchDocument(number);
  // Any mark at all, an empty one too, keeps the document's register rows from going with it.
  const bool marked = !db.Query("SELECT RUN FROM JOURNAL WHERE ID=?", {number}).Scalar().IsNull();
  if (marked && DocTypeOf(entry->typeText.trimmed()) != DocType::Repricing) {
    throw Error(
        QString("документ %1 №%2 ПРОВЕДЁН!\n\rПеред удалением необходимо отменить проведение документа")
            .arg(entry->typeText, QString::number(number)));
  }
}

void DeleteDocument(db::Connection& db, int number) {
  db::Transaction transaction(db);
  LockRegister(db);
  // Checked under the lock, so a document posted after the user chose to delete it is still
  // refused. The throw skips the deletions and the Commit.
  CheckDeletable(db, number);
  db.Execute("DELETE FROM JOURNAL WHERE ID=?", {number});
  for (const QString table : {"REGISTR", "DOCINVENT", "DOCPRICE", common::kStretchTable}) {
    db.Execute("DELETE FROM " + table + " WHERE DOC=?", {number});
  }
  transaction.Commit();
}

void ClearRegister(db::Connection& db) {
  db::Transaction transaction(db);
  LockRegister(db);
  for (const QString table :
       {"JOURNAL", "REGISTR", "DOCUMENT", "DOCINVENT", "DOCPRICE", common::kStretchTable}) {
    // DELETE stays inside the transaction, whereas TRUNCATE would commit by itself in MySQL.
    db.Execute("DELETE FROM " + table);
  }
  transaction.Commit();
}

}  // namespace backoffice
