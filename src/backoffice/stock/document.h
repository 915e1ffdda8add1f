// Document, a stock document in work: what all eight have in common, apart from any window.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/document_kinds.h"
#include "backoffice/stock/goods_choice.h"
#include "backoffice/stock/journal.h"
#include "backoffice/stock/posting.h"
#include "backoffice/stock/work_slot.h"
#include "common/count_file.h"
#include "platform/values/amounts.h"

namespace backoffice {

using CountedGoods = common::CountRecord;

using LineId = std::int64_t;

/// Its lines are rows in the database, written as they are entered. Each operation is all or nothing, and
/// those that change the lines throw once the document is posted.
class Document {
 public:
  /// What the user gives besides the lines.
  struct Heading {
    QDateTime date;
    QString client;
    QString note;
  };

  virtual ~Document() { Close(); }

  const DocumentKind& Kind() const { return kind_; }
  const JournalEntry& Entry() const { return entry_; }
  bool IsNew() const { return entry_.DocNum == kNewDocument; }

  /// In the order of entry: code, name, the kind's own columns in currency and sale units, and the LineId.
  db::Recordset Lines() const;
  void DeleteLine(LineId line);

  /// Writes the journal row, and the register rows anew, unposted. The first save gives the number.
  void Save(const Heading& heading, const QDateTime& now);
  /// Both work on the document as last saved, and return the later documents that need re-posting.
  LaterDocuments Post();
  LaterDocuments Unpost();
  /// Gives the document's goods in the catalog their balances from the register.
  virtual void UpdateDocument();

  /// Drops the lines that belong to no saved document. It never fails.
  void Close() noexcept;

 protected:
  /// Where the lines are kept.
  struct Storage {
    const char* table;
    /// A sheet is stored under its document's number and edited there. Other lines are a working copy.
    bool sheet;
    const char* shownColumns;
  };

  /// A register row, signed as it is stored.
  struct Movement {
    int code = 0;
    Quantity quantity;
    Money sum;
    int card = 0;
    bool service = false;
  };

  /// How much of the note the first save of a sheet keeps.
  static constexpr int kSheetFirstNoteLength = 24;

  /// A default `entry` starts a new document.
  Document(db::Connection& db, DocType type, JournalEntry entry, Storage storage);

  virtual Money JournalSum() const = 0;
  virtual std::vector<Movement> Movements() const = 0;
  virtual QString FirstNote(const JournalEntry& entry, const QDateTime& /*now*/) const {
    return entry.DocPrim;
  }
  /// JOURNAL.REZ of the first save.
  virtual int JournalRez() const { return 0; }
  /// Runs inside the first save's transaction, once the journal row has its number.
  virtual void KeepWithJournalRow(int /*number*/) {}
  /// Runs inside the posting's transaction.
  virtual LaterDocuments Apply();
  /// Runs inside the unposting's transaction, before it; throws to keep the document posted.
  virtual void RefuseUnposting() const {}

  /// How a change reads the shop: all in one view as it stood, or at read committed, where a statement that
  /// writes what it reads locks none of it, so that no desk waits for the change.
  enum class Reading { OneView, Unlocked };
  /// Runs a change of the lines as one transaction, if the document may still be changed.
  void Edit(const std::function<void()>& change, Reading reading = Reading::OneView);
  /// `clauses` follow the condition that picks this document's lines.
  db::Recordset SelectLines(const QString& columns, const QString& clauses = " ORDER BY ID",
                            db::Values values = {}) const;
  void InsertLines(const QString& columns, std::vector<db::Values> lines);
  void UpdateLines(const QString& assignments, db::Values values, std::optional<LineId> only = {});
  void DeleteLines();
  /// Of the lines that also meet `condition`: each once, ascending.
  std::vector<int> Codes(const QString& condition = {}) const;
  /// The same as a query that the server runs itself, each code as often as the lines hold it.
  CodesQuery CodesOfLines() const;

  /// The price that a picked item goes in at.
  Money PriceOf(const PickedGoods& goods) const;

  /// An amount for a column of these tables, which are narrower than the catalog's.
  template <class A>
  static int Stored(A amount) {
    return Narrow<int>(amount.Thousandths());
  }
  static std::vector<int> CodesOf(std::span<const CountedGoods> records);
  /// What the lines of this document hold in their key column, DOC of a sheet and TYP of a working copy.
  int Key() const;

  db::Connection& db_;

 private:
  QString KeyColumn() const { return storage_.sheet ? "DOC" : "TYP"; }
  QString OwnLines() const { return " WHERE " + KeyColumn() + "=?"; }
  JournalEntry WriteJournalRow(const Heading& heading, const QDateTime& now);
  void WriteRegisterRows(const JournalEntry& entry);

  const DocumentKind& kind_;
  const Storage storage_;
  JournalEntry entry_;
  std::optional<WorkSlot> slot_;
};

}  // namespace backoffice
