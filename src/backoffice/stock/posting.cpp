#include "backoffice/stock/posting.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "backoffice/stock/journal.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

using RowId = std::int64_t;
/// A date and time as the number yyyymmddhhmmss, which is cheap to read and which the server takes back.
using Stamp = std::int64_t;

/// Works out the balances and links of some posted documents from the quantities alone, and writes those
/// that differ from what is stored.
class Recalculation {
 public:
  Recalculation(db::Connection& db, std::span<const int> documents)
      : db_(db), documents_(documents.begin(), documents.end()) {
    db::InBatches(documents, [this](std::span<const int> batch) { Survey(batch); });
  }

  void Run() {
    db::InBatches(std::vector(codes_.begin(), codes_.end()),
                  [this](std::span<const int> batch) { Walk(batch); });
    for (const auto& [row, document] : unconfirmedLinks_) links_.push_back({row, std::nullopt, std::nullopt});
    db::UpdateRows(db_, "REGISTR", "ID,OSTKOL", balances_);
    db::UpdateRows(db_, "REGISTR", "ID,DOCNEXT,DATENEXT", links_);
  }

 private:
  struct Movement {
    RowId id;
    int document;
    Stamp date;
    std::int64_t quantity;
    std::optional<int> storedBalance;
  };

  /// One goods item's posted rows: those of the documents' period, and what came before.
  struct History {
    std::int64_t openingBalance = 0;
    std::optional<RowId> lastBefore;
    std::vector<Movement> movements;
  };

  /// Finds the goods and the period that the documents touch, and the links that lead to them.
  void Survey(std::span<const int> documents) {
    const QString list = db::Placeholders(documents.size());
    const db::Values numbers(documents.begin(), documents.end());
    for (const db::Row row :
         db_.Query("SELECT COD,DATEDOC+0 FROM REGISTR WHERE RUN=1 AND DOC IN " + list, numbers)) {
      codes_.insert(row[0].Int());
      first_ = std::min(first_, row[1].Int64());
      last_ = std::max(last_, row[1].Int64());
    }
    for (const db::Row row : db_.Query("SELECT ID,DOCNEXT FROM REGISTR WHERE DOCNEXT IN " + list, numbers)) {
      unconfirmedLinks_[row[0].Int64()] = row[1].Int();
    }
  }

  void Walk(std::span<const int> codes) {
    const QString posted = " FROM REGISTR WHERE RUN=1 AND COD IN " + db::Placeholders(codes.size());
    db::Values values(codes.begin(), codes.end());
    std::unordered_map<int, History> histories;

    values.emplace_back(first_);
    // The latest row of each item is looked up on its own: joining and grouping again costs a temporary
    // table and a sort for every batch.
    for (const db::Row row : db_.Query(
             "SELECT GOODS,TOTAL,(SELECT MAX(ID) FROM REGISTR WHERE COD=GOODS AND RUN=1 AND DATEDOC=LATEST)"
             " FROM (SELECT COD AS GOODS,SUM(KOL) AS TOTAL,MAX(DATEDOC) AS LATEST" +
                 posted + " AND DATEDOC<? GROUP BY COD) EARLIER",
             values)) {
      histories[row[0].Int()] = {row[1].Int64(), row[2].Int64(), {}};
    }
    values.emplace_back(last_);
    for (const db::Row row : db_.Query("SELECT COD,ID,DOC,DATEDOC+0,KOL,OSTKOL" + posted +
                                           " AND DATEDOC>=? AND DATEDOC<=? ORDER BY COD,DATEDOC,ID",
                                       values)) {
      histories[row[0].Int()].movements.push_back(
          {row[1].Int64(), row[2].Int(), row[3].Int64(), row[4].Int64(), row[5].OptionalInt()});
    }
    for (const auto& [code, history] : histories) {
      SetBalances(history);
      SetDocNext(history);
    }
  }

  /// All rows of one moment get the balance after the last of them.
  void SetBalances(const History& history) {
    std::int64_t balance = history.openingBalance;
    auto counted = history.movements.begin();
    for (const Movement& movement : history.movements) {
      for (; counted != history.movements.end() && counted->date <= movement.date; ++counted) {
        balance += counted->quantity;
      }
      if (documents_.contains(movement.document) && movement.storedBalance != balance) {
        balances_.push_back({movement.id, Narrow<int>(balance)});
      }
    }
  }

  void SetDocNext(const History& history) {
    std::optional<RowId> previous = history.lastBefore;
    std::optional<int> previousDocument;
    for (const Movement& movement : history.movements) {
      if (previous && previousDocument != movement.document && documents_.contains(movement.document)) {
        const auto stored = unconfirmedLinks_.extract(*previous);
        if (!stored || stored.mapped() != movement.document) {
          links_.push_back({*previous, movement.document, movement.date});
        }
      }
      previous = movement.id;
      previousDocument = movement.document;
    }
  }

  db::Connection& db_;
  const std::unordered_set<int> documents_;
  std::set<int> codes_;
  Stamp first_ = std::numeric_limits<Stamp>::max();
  Stamp last_ = 0;
  std::unordered_map<RowId, int> unconfirmedLinks_;  // whatever is left of them at the end is wrong
  std::vector<db::Values> balances_;
  std::vector<db::Values> links_;
};

}  // namespace

std::vector<int> RunDocument(db::Connection& db, int doc, bool run) {
  db::Transaction transaction(db);
  const JournalEntry entry = LockDocument(db, doc);
  // A document without register rows has nothing to post, and its journal row stays as it was.
  const bool hasRows = !db.Query("SELECT 1 FROM REGISTR WHERE DOC=? LIMIT 1", {doc}).Empty();
  if (hasRows && run) {
    db.Execute("UPDATE JOURNAL SET RUN='OK' WHERE ID=?", {doc});
    db.Execute("UPDATE REGISTR SET RUN=1 WHERE DOC=? AND REZ=0", {doc});
    Recalculation(db, {&doc, 1}).Run();
  } else if (hasRows) {
    db.Execute("UPDATE JOURNAL SET RUN=NULL WHERE ID=?", {doc});
    db.Execute("UPDATE REGISTR SET RUN=0,OSTKOL=0 WHERE DOC=?", {doc});
    db.Execute("UPDATE REGISTR SET DOCNEXT=NULL,DATENEXT=NULL WHERE DOCNEXT=?", {doc});
  }
  std::vector<int> later;
  for (const db::Row row :
       db.Query("SELECT ID FROM JOURNAL WHERE RUN IS NOT NULL AND DATEDOC>=? AND ID<>? ORDER BY DATEDOC,ID",
                {entry.DocDate, doc})) {
    later.push_back(row[0].Int());
  }
  transaction.Commit();
  return later;
}

void RerunNextDocuments(db::Connection& db, std::span<const int> documents) {
  db::Transaction transaction(db);
  LockRegister(db);
  Recalculation(db, documents).Run();
  transaction.Commit();
}

}  // namespace backoffice
