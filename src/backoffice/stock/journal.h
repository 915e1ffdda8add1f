// The documents journal, table JOURNAL: one row for each saved stock document.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "common/register_tables.h"
#include "platform/db/connection.h"

namespace backoffice {

inline constexpr int kNewDocument = -1;
/// Of the client and of the note.
inline constexpr int kJournalTextLength = 50;

struct JournalEntry {
  int DocNum = kNewDocument;
  QString typeText;
  QDateTime DocDate;
  bool DocRun = false;  ///< posted
  QString DocKlient;
  QString DocPrim;
};

std::optional<JournalEntry> FindDocument(db::Connection& db, int number);
/// Posted mark, type, number, date, sum, client and note of every document, the latest last.
db::Recordset JournalList(db::Connection& db);

using common::LockRegister;
/// LockRegister, and the document as it is stored now. Throws when it has been deleted.
JournalEntry LockDocument(db::Connection& db, int number);
/// The same for a document about to be changed, which must not have been posted either.
JournalEntry LockUnposted(db::Connection& db, int number);

/// JOURNAL.CNTRL of a document first saved at `now`.
int GetCntrl(const QDateTime& now);

Error NoSuchDocument(int number);
/// Throws unless the document exists and is unposted, or is a repricing, which can never be unposted.
void CheckDeletable(db::Connection& db, int number);
/// Makes that check again.
void DeleteDocument(db::Connection& db, int number);
/// Deletes all documents, those in work too, and with them every balance.
void ClearRegister(db::Connection& db);

}  // namespace backoffice
