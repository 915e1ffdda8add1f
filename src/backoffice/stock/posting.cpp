#include "backoffice/stock/posting.h"

#include "backoffice/stock/journal.h"

namespace backoffice {
namespace {

/// What a recalculation covers: the posted rows of some goods from a date on, and of them those of the target
/// documents.
struct Scope {
  int doc;
  QDateTime from;
  /// Only the rows of the document's own moment, as when it is posted; else all later ones too.
  bool onlyFrom;
  /// The register rows whose goods are covered.
  QString goods;
  db::Values goodsValues;
  /// A derived table of the targets' numbers, TARGET.
  QString targets;
  db::Values targetValues;
};

// Posting changes only the balances of the document's own goods.
Scope Posting(int doc, const QDateTime& date) {
  return {doc, date, true, "DOC=?", {doc}, "SELECT ID AS TARGET FROM JOURNAL WHERE ID=?", {doc}};
}

// A re-post recomputes every item that the later documents move: an earlier re-post that was declined may
// have left any of them stale.
Scope Reposting(const LaterDocuments& later) {
  return {later.after,
          later.from,
          false,
          "RUN=1 AND DATEDOC>=?",
          {later.from},
          "SELECT ID AS TARGET FROM JOURNAL WHERE RUN IS NOT NULL AND DATEDOC>=? AND ID<>?",
          {later.from, later.after}};
}

db::Values Joined(std::initializer_list<db::Values> parts) {
  db::Values all;
  for (const db::Values& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

/// A condition on the rows of the scope's goods.
QString OfGoods(const Scope& scope) {
  return " AND COD IN (SELECT COD FROM REGISTR WHERE " + scope.goods + ")";
}

/// The scope's rows, with the columns `columns`.
QString Covered(const Scope& scope, const QString& columns) {
  return "SELECT " + columns + " FROM REGISTR WHERE RUN=1" + OfGoods(scope) +
         (scope.onlyFrom ? " AND DATEDOC=?" : " AND DATEDOC>=?");
}

/// Gives the targets' rows their balances: the sum over the item's rows up to the row's moment, so that all
/// rows of one moment share the balance after the last of them. What came before the scope enters as one
/// row for each item, without an ID.
void SetBalances(db::Connection& db, const Scope& scope) {
  const QString movements = "SELECT NULL AS ID,COD,NULL AS DATEDOC,SUM(KOL) AS KOL FROM REGISTR WHERE RUN=1" +
                            OfGoods(scope) + " AND DATEDOC<? GROUP BY COD UNION ALL " +
                            Covered(scope, "ID,COD,DATEDOC,KOL");
  try {
    db.Execute(
        "UPDATE REGISTR JOIN (SELECT ID AS ROW_ID,SUM(KOL) OVER (PARTITION BY COD ORDER BY DATEDOC)"
        " AS BALANCE FROM (" +
            movements +
            ") MOVEMENTS) HISTORY ON ID=ROW_ID SET OSTKOL=BALANCE"
            " WHERE DOC IN (" +
            scope.targets + ") AND NOT OSTKOL<=>BALANCE",
        Joined({scope.goodsValues, {scope.from}, scope.goodsValues, {scope.from}, scope.targetValues}));
  } catch (const db::Error& error) {
    if (error.Is(db::Error::kOutOfRange)) throw OutOfRange();
    throw;
  }
}

/// Links each row that comes before a target's row to that row's document, unless it is of the same one. The
/// row before the scope is each item's latest earlier one.
void SetLinks(db::Connection& db, const Scope& scope) {
  const QString latestEarlier =
      "SELECT (SELECT ID FROM REGISTR WHERE RUN=1 AND COD=GOODS AND DATEDOC<? ORDER BY DATEDOC DESC,ID DESC"
      " LIMIT 1) AS LATEST FROM (SELECT DISTINCT COD AS GOODS FROM REGISTR WHERE " +
      scope.goods + ") MOVED";
  const QString movements = Covered(scope, "ID,DOC,COD,DATEDOC") +
                            " UNION ALL SELECT ID,DOC,COD,DATEDOC FROM REGISTR JOIN (" + latestEarlier +
                            ") EARLIER ON ID=LATEST";
  db.Execute(
      "UPDATE REGISTR JOIN (SELECT ID AS ROW_ID,DOC AS ROW_DOC,LEAD(DOC) OVER CHAIN AS NEXT_DOC,"
      "LEAD(DATEDOC) OVER CHAIN AS NEXT_DATE FROM (" +
          movements +
          ") MOVEMENTS"
          " WINDOW CHAIN AS (PARTITION BY COD ORDER BY DATEDOC,ID)) HISTORY ON ID=ROW_ID JOIN (" +
          scope.targets +
          ") FOLLOWING ON TARGET=NEXT_DOC SET DOCNEXT=NEXT_DOC,DATENEXT=NEXT_DATE"
          " WHERE NEXT_DOC<>ROW_DOC AND NOT (DOCNEXT<=>NEXT_DOC AND DATENEXT<=>NEXT_DATE)",
      Joined({scope.goodsValues, {scope.from, scope.from}, scope.goodsValues, scope.targetValues}));
  // A posted row's link always names the document of the row after it, so only an unposted one can still
  // point to a target: the document's own rows once it is unposted.
  db.Execute("UPDATE REGISTR SET DOCNEXT=NULL,DATENEXT=NULL WHERE (RUN=0 OR RUN IS NULL)" + OfGoods(scope) +
                 " AND DOCNEXT IN (" + scope.targets + ")",
             Joined({scope.goodsValues, scope.targetValues}));
}

/// Only what differs is written.
void Recalculate(db::Connection& db, const Scope& scope) {
  SetBalances(db, scope);
  SetLinks(db, scope);
}

}  // namespace

LaterDocuments RunDocument(db::Connection& db, int doc, bool run) {
  db::Transaction transaction(db);
  const JournalEntry entry = LockDocument(db, doc);
  // A document without register rows has nothing to post, and its journal row stays as it was.
  const bool hasRows = !db.Query("SELECT 1 FROM REGISTR WHERE DOC=? LIMIT 1", {doc}).Empty();
  if (hasRows && run) {
    db.Execute("UPDATE JOURNAL SET RUN='OK' WHERE ID=?", {doc});
    db.Execute("UPDATE REGISTR SET RUN=1 WHERE DOC=? AND REZ=0", {doc});
    Recalculate(db, Posting(doc, entry.DocDate));
  } else if (hasRows) {
    db.Execute("UPDATE JOURNAL SET RUN=NULL WHERE ID=?", {doc});
    db.Execute("UPDATE REGISTR SET RUN=0,OSTKOL=0 WHERE DOC=?", {doc});
    db.Execute("UPDATE REGISTR SET DOCNEXT=NULL,DATENEXT=NULL WHERE DOCNEXT=?", {doc});
  }
  LaterDocuments later{doc, entry.DocDate, {}};
  for (const db::Row row :
       db.Query("SELECT ID FROM JOURNAL WHERE RUN IS NOT NULL AND DATEDOC>=? AND ID<>? ORDER BY DATEDOC,ID",
                {entry.DocDate, doc})) {
    later.numbers.push_back(row[0].Int());
  }
  transaction.Commit();
  return later;
}

void RerunNextDocuments(db::Connection& db, const LaterDocuments& documents) {
  if (documents.empty()) return;
  db::Transaction transaction(db);
  LockRegister(db);
  Recalculate(db, Reposting(documents));
  transaction.Commit();
}

}  // namespace backoffice
