#include "backoffice/stock/posting.h"

#include "backoffice/stock/journal.h"
#include "common/register_periods.h"

namespace backoffice {
namespace {

/// What posting recalculates: the posted rows of the goods that `doc` holds at its date, and of them those of
/// the target documents.
struct Scope {
  int doc;
  QDateTime from;
  /// A derived table of the targets' numbers, TARGET.
  QString targets;
  db::Values targetValues;
};

Scope Posting(int doc, const QDateTime& date) {
  return {doc, date, "SELECT ID AS TARGET FROM JOURNAL WHERE ID=?", {doc}};
}

db::Values Joined(std::initializer_list<db::Values> parts) {
  db::Values all;
  for (const db::Values& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const QString kGoods = " AND COD IN (SELECT COD FROM REGISTR WHERE DOC=?)";

/// The posted rows of the document's goods at its moment, with the columns `columns`.
QString Covered(const QString& columns) {
  return "SELECT " + columns + " FROM REGISTR WHERE RUN=1" + kGoods + " AND DATEDOC=?";
}

/// Runs a statement that writes balances, which may not fit their column.
void WriteBalances(db::Connection& db, const QString& statement, const db::Values& values) {
  try {
    db.Execute(statement, values);
  } catch (const db::Error& error) {
    if (error.Is(db::Error::kOutOfRange)) throw OutOfRange();
    throw;
  }
}

/// Gives the targets' rows their balances: the sum over the item's rows up to the row's moment, so that all
/// rows of one moment share the balance after the last of them. What came before the scope enters as one
/// row for each item, without an ID.
void SetBalances(db::Connection& db, const Scope& scope) {
  const QString movements = "SELECT NULL AS ID,COD,NULL AS DATEDOC,SUM(KOL) AS KOL FROM REGISTR WHERE RUN=1" +
                            kGoods + " AND DATEDOC<? GROUP BY COD UNION ALL " + Covered("ID,COD,DATEDOC,KOL");
  WriteBalances(db,
                "UPDATE REGISTR JOIN (SELECT ID AS ROW_ID,SUM(KOL) OVER (PARTITION BY COD ORDER BY DATEDOC)"
                " AS BALANCE FROM (" +
                    movements +
                    ") MOVEMENTS) HISTORY ON ID=ROW_ID SET OSTKOL=BALANCE"
                    " WHERE DOC IN (" +
                    scope.targets + ") AND NOT OSTKOL<=>BALANCE",
                Joined({{scope.doc, scope.from, scope.doc, scope.from}, scope.targetValues}));
}

/// Links each row that comes before a target's row to that row's document, unless it is of the same one. The
/// row before the scope is each item's latest earlier one.
void SetLinks(db::Connection& db, const Scope& scope) {
  const QString latestEarlier =
      "SELECT (SELECT ID FROM REGISTR WHERE RUN=1 AND COD=GOODS AND DATEDOC<? ORDER BY DATEDOC DESC,ID DESC"
      " LIMIT 1) AS LATEST FROM (SELECT DISTINCT COD AS GOODS FROM REGISTR WHERE DOC=?) MOVED";
  const QString movements = Covered("ID,DOC,COD,DATEDOC") +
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
      Joined({{scope.doc, scope.from, scope.from, scope.doc}, scope.targetValues}));
  // A posted row's link always names the document of the row after it, so only an unposted one can still
  // point to a target: the document's own rows once it is unposted.
  db.Execute("UPDATE REGISTR SET DOCNEXT=NULL,DATENEXT=NULL WHERE (RUN=0 OR RUN IS NULL)" + kGoods +
                 " AND DOCNEXT IN (" + scope.targets + ")",
             Joined({{scope.doc}, scope.targetValues}));
}

/// Only what differs is written.
void Recalculate(db::Connection& db, const Scope& scope) {
  SetBalances(db, scope);
  SetLinks(db, scope);
}

/// Gives every posted row from `from` on its balance, and every posted row of the same goods a link to the
/// document of the row after it, for all goods that have such a row: a declined re-post may have left any of
/// them stale, before the date too. It takes one pass over the whole posted history of those goods, which
/// their running sums need anyway. Rows of one moment share the balance after the last of them; the chain
/// runs by date, then by ID, and a row followed by one of its own document, or by none, links to nothing.
/// Only what differs is written.
void Rechain(db::Connection& db, const QDateTime& from) {
  const QString link = "IF(NEXT_DOC<>ROW_DOC,NEXT_DOC,NULL)";
  const QString linkDate = "IF(NEXT_DOC<>ROW_DOC,NEXT_DATE,NULL)";
  WriteBalances(
      db,
      "UPDATE REGISTR JOIN (SELECT ID AS ROW_ID,DOC AS ROW_DOC,DATEDOC AS ROW_DATE,SUM(KOL) OVER (PARTITION BY COD"
      " ORDER BY DATEDOC) AS BALANCE,LEAD(DOC) OVER CHAIN AS NEXT_DOC,LEAD(DATEDOC) OVER CHAIN AS NEXT_DATE"
      " FROM REGISTR WHERE RUN=1 AND COD IN (SELECT COD FROM REGISTR WHERE RUN=1 AND DATEDOC>=?)"
      " WINDOW CHAIN AS (PARTITION BY COD ORDER BY DATEDOC,ID)) HISTORY ON ID=ROW_ID"
      " SET OSTKOL=IF(ROW_DATE>=?,BALANCE,OSTKOL),DOCNEXT=" +
          link + ",DATENEXT=" + linkDate + " WHERE ROW_DATE>=? AND NOT OSTKOL<=>BALANCE OR NOT (DOCNEXT<=>" +
          link + " AND DATENEXT<=>" + linkDate + ")",
      {from, from, from});
}

}  // namespace

LaterDocuments RunDocument(db::Connection& db, int doc, bool run) {
  db::Transaction transaction(db);
  const JournalEntry entry = LockDocument(db, doc);
  // A document without register rows has nothing to post, and its journal row stays as it was. A daily
  // report closes its day all the same: one whose every sale came back takes nothing off the stock, but
  // holds that day's sales for the purge and the next day's report.
  const bool hasRows = !db.Query("SELECT 1 FROM REGISTR WHERE DOC=? LIMIT 1", {doc}).Empty();
  if (hasRows || entry.typeText == common::kDailyReportText)
    db.Execute(run ? "UPDATE JOURNAL SET RUN='OK' WHERE ID=?" : "UPDATE JOURNAL SET RUN=NULL WHERE ID=?",
               {doc});
  if (hasRows && run) {
    db.Execute("UPDATE REGISTR SET RUN=1 WHERE DOC=? AND REZ=0", {doc});
    Recalculate(db, Posting(doc, entry.DocDate));
  } else if (hasRows) {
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
  Rechain(db, documents.from);
  // Of the unposted rows, those of a document unposted since it was linked on may still point to one of them.
  db.Execute(
      "UPDATE JOURNAL UNPOSTED STRAIGHT_JOIN REGISTR ON DOC=UNPOSTED.ID SET DOCNEXT=NULL,DATENEXT=NULL"
      " WHERE UNPOSTED.RUN IS NULL AND DOCNEXT IN"
      " (SELECT ID FROM JOURNAL WHERE RUN IS NOT NULL AND DATEDOC>=? AND ID<>?)",
      {documents.from, documents.after});
  transaction.Commit();
}

}  // namespace backoffice
