/*
 * Keeps a document's lines in a database table while they are entered, turns them into journal and
 * register rows on Save, and has those rows posted or unposted. Changes to the lines, Save
 * included, go through Edit, which checks that they are allowed and wraps them in one transaction.
 * Key and OwnLines confine each statement on the lines to this document. entry_ mirrors the
 * journal row and is changed only after a commit, so a failed operation leaves it as it was.
 */
#include "backoffice/stock/document.h"

#include "backoffice/stock/balances.h"
#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/posting.h"
#include "platform/values/code_pages.h"

namespace backoffice {
namespace {

// Trimming comes before the cut, so leading blanks do not use up the length.
QString JournalField(const QString& text) { return Storable(text).trimmed().left(kJournalTextLength); }

}  // namespace

Document::Document(db::Connection& db, DocType type, JournalEntry entry, Storage storage)
    : db_(db),
      kind_(KindOf(type)),
      storage_(storage),
      entry_(std::move(entry)),
      slot_(std::in_place, db, type) {
  entry_.typeText = JournalText(type);
}

db::Recordset Document::Lines() const {
  return SelectLines(QString("COD,NAME,%1,ID").arg(storage_.shownColumns));
}

void Document::DeleteLine(LineId line) {
  Edit([&] {
    db_.Execute(QString("DELETE FROM ") + storage_.table + OwnLines() + " AND ID=?", {Key(), line});
  });
}

void Document::Save(const Heading& heading, const QDateTime& now) {
  // The new entry is built apart from entry_. If the transaction fails, a new document is still
  // new and the next Save inserts it again.
  JournalEntry saved;
  Edit([&] {
    LockRegister(db_);
    saved = WriteJournalRow(heading, now);
    WriteRegisterRows(saved);
    // Until now a new sheet's lines carry kNewDocument as their DOC. entry_ is still unchanged
    // here, so Key() finds them under that value while DOC is set to the new number.
    if (IsNew() && storage_.sheet) UpdateLines("DOC=?", {saved.DocNum});
  });
  entry_ = saved;
}

JournalEntry Document::WriteJournalRow(const Heading& heading, const QDateTime& now) {
  JournalEntry saved = entry_;
  saved.DocDate = heading.date;
  saved.DocPrim = JournalField(heading.note);
  // For a kind without a client the entry keeps the client it already had.
  if (kind_.hasClient) saved.DocKlient = JournalField(heading.client);
  // The column holds thousandths in an int: 1234.50 is stored as 1234500, and 2147483.647 is the
  // most that fits.
  const int sum = Stored(JournalSum());
  if (IsNew()) {
    saved.DocPrim = FirstNote(saved, now);
    saved.DocNum = Narrow<int>(db_.Insert(
        "INSERT INTO JOURNAL (DTYPE,DATEDOC,SUMM,KLIENT,PRIM,CNTRL,RUN,REZ) VALUES (?,?,?,?,?,?,NULL,?)",
        {saved.typeText, saved.DocDate, sum, saved.DocKlient, saved.DocPrim, GetCntrl(now), JournalRez()}));
    KeepWithJournalRow(saved.DocNum);
  } else {
    // The type, CNTRL, RUN and REZ stay as the first save wrote them, and FirstNote is not applied
    // again.
    db_.Execute("UPDATE JOURNAL SET DATEDOC=?,SUMM=?,KLIENT=?,PRIM=? WHERE ID=?",
                {saved.DocDate, sum, saved.DocKlient, saved.DocPrim, saved.DocNum});
  }
  return saved;
}

// Replaces the document's rows as a whole, so a second save does not double its movements. The
// values must stand in the order of the column list below.
void Document::WriteRegisterRows(const JournalEntry& entry) {
  const db::Value date = entry.DocDate;
  std::vector<db::Values> rows;
  for (const Movement& movement : Movements()) {
    rows.push_back({entry.DocNum, Code(kind_.type), movement.code, Stored(movement.quantity),
                    Stored(movement.sum), 0, movement.card, date, 0, movement.service});
  }
  db_.Execute("DELETE FROM REGISTR WHERE DOC=?", {entry.DocNum});
  db_.InsertRows("REGISTR", "DOC,DOCTYP,COD,KOL,SUMM,OSTKOL,KARD,DATEDOC,RUN,REZ", rows);
}

LaterDocuments Document::Post() {
  db::Transaction transaction(db_);
  LockUnposted(db_, entry_.DocNum);
  LaterDocuments later = Apply();
  // As the journal now holds it: a document with nothing to post stays unposted, and is shown so.
  const bool posted = LockDocument(db_, entry_.DocNum).DocRun;
  transaction.Commit();
  entry_.DocRun = posted;
  return later;
}

LaterDocuments Document::Apply() { return RunDocument(db_, entry_.DocNum, true); }

LaterDocuments Document::Unpost() {
  db::Transaction transaction(db_);
  LockDocument(db_, entry_.DocNum);
  // Comes after the lock and before any change, so a throw here rolls back with the document still
  // posted.
  RefuseUnposting();
  LaterDocuments later = RunDocument(db_, entry_.DocNum, false);
  transaction.Commit();
  entry_.DocRun = false;
  return later;
}

void Document::UpdateDocument() { CopyBalancesToCatalog(db_, CodesOfLines()); }

void Document::Close() noexcept {
  try {
    // A saved sheet keeps its lines, as they are the document itself. Other lines go, but only
    // while the slot is held, since another program's lines could have the same key. An empty
    // slot_ means that Close has already run, as when a window closes before the destructor.
    if (slot_ && (IsNew() || !storage_.sheet) && slot_->Hold()) DeleteLines();
  } catch (const Error&) {
    // What stays behind is shown in the next new document of this type.
  }
  // Released only after the deletion, which needs the slot.
  slot_.reset();
}

void Document::Edit(const std::function<void()>& change, Reading reading) {
  if (entry_.DocRun)
    throw Error("Документ проведён!\nПеред изменением необходимо отменить проведение документа");
  if (!slot_->Hold()) throw Error("Строки документа заняты другой программой!\nЗакройте документ");
  // The level holds for the transaction that starts next; inside a caller's, that one's holds.
  if (reading == Reading::Unlocked && !db_.InTransaction())
    db_.Execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
  db::Transaction transaction(db_);
  // entry_ shows only what this object last knew, so the journal row itself is locked and checked
  // before the change.
  if (!IsNew()) LockUnposted(db_, entry_.DocNum);
  change();
  transaction.Commit();
}

db::Recordset Document::SelectLines(const QString& columns, const QString& clauses, db::Values values) const {
  // The key goes first because its placeholder precedes any in the clauses.
  values.insert(values.begin(), Key());
  return db_.Query("SELECT " + columns + " FROM " + storage_.table + OwnLines() + clauses, values);
}

void Document::InsertLines(const QString& columns, std::vector<db::Values> lines) {
  for (db::Values& line : lines) line.emplace_back(Key());
  // A line's ID only names it, and keeps the lines in the order in which they were added.
  db_.InsertRows(storage_.table, columns + ',' + KeyColumn(), lines, db::Numbering::MayHaveGaps);
}

void Document::UpdateLines(const QString& assignments, db::Values values, std::optional<LineId> only) {
  // Placeholders run in the order SET, key, ID, so the key follows the assigned values, unlike in
  // SelectLines.
  values.emplace_back(Key());
  if (only) values.emplace_back(*only);
  db_.Execute(
      QString("UPDATE ") + storage_.table + " SET " + assignments + OwnLines() + (only ? " AND ID=?" : ""),
      values);
}

void Document::DeleteLines() { db_.Execute(QString("DELETE FROM ") + storage_.table + OwnLines(), {Key()}); }

std::vector<int> Document::Codes(const QString& condition) const {
  std::vector<int> codes;
  // The condition is appended to a WHERE clause, so it must begin with " AND".
  for (const db::Row row : SelectLines("DISTINCT COD", condition + " ORDER BY COD"))
    codes.push_back(row[0].Int());
  return codes;
}

CodesQuery Document::CodesOfLines() const {
  return {"SELECT COD FROM " + QString(storage_.table) + OwnLines(), {Key()}};
}

Money Document::PriceOf(const PickedGoods& goods) const {
  return goods.price.IsZero() && Kind().zeroIsPurchasePrice ? GetLastPurchasePrice(db_, goods.cod)
                                                            : goods.price;
}

std::vector<int> Document::CodesOf(std::span<const CountedGoods> records) {
  std::vector<int> codes;
  for (const CountedGoods& record : records) codes.push_back(record.code);
  return codes;
}

// Working copies of one type share a key, 2 for every sales invoice, which is why a slot guards
// them.
int Document::Key() const {
  if (!storage_.sheet) return Code(kind_.type);
  return entry_.DocNum;
}

}  // namespace backoffice
