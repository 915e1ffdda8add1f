/*
 * Builds the SQL text that sums unreported sales and sets catalog stock from them, and changes a
 * shop for the length of a scope. The unreported stretches are asked of the program and written
 * into the text as literals when a statement is built. A statement built before MoreUnreported
 * changes the reports therefore still reads the old stretches, so build it afterwards.
 */
#include "harness/unreported.h"

#include <QStringList>
#include <QTextStream>

#include "backoffice/stock/document_types.h"
#include "backoffice/stock/unreported_sales.h"
#include "harness/bare.h"

namespace bench {
namespace {

/// The program's unreported stretches as a condition on DATETIME with its moments written out, as bare
/// statements take them.
QString UnreportedMoments(support::Shop& shop) {
  QStringList stretches;
  for (const Period& period : backoffice::UnreportedPeriods(shop.db))
    stretches << "DATETIME>=" + Literal(period.from) + " AND DATETIME<" + Literal(period.to);
  // With no stretch the condition is (FALSE), which keeps the WHERE valid and selects no line. The
  // parentheses hold the ORs together beside other conditions.
  return '(' + (stretches.isEmpty() ? QString("FALSE") : stretches.join(" OR ")) + ')';
}

}  // namespace

QString IndexOn(support::Shop& shop, const QString& table, const QString& columns) {
  // The comma added on both sides makes whole column names match: DATETIME finds "DATETIME,ID,"
  // but not "DATETIME2,". List `columns` without spaces. Of several matches the index with the
  // fewest columns wins.
  const QStringList names = shop.Rows(
      "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=?"
      " GROUP BY INDEX_NAME HAVING CONCAT(GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX),',') LIKE ?"
      " ORDER BY COUNT(*)",
      {table, columns + ",%"});
  if (names.isEmpty()) throw Error(table + " has no index on " + columns);
  return '`' + names.first() + '`';
}

QString BareUnreportedSales(support::Shop& shop) {
  return "SELECT COD,SUM(KOL) AS SOLD FROM PROD FORCE INDEX (" + IndexOn(shop, "PROD", "DATETIME") +
         ") WHERE " + UnreportedMoments(shop) + " GROUP BY COD";
}

QString BareLatestBalance(support::Shop& shop, const QString& goods) {
  // COD and RUN are fixed, so the index read backwards already yields the latest date and highest
  // ID first, and LIMIT 1 stops there without a sort.
  return "IFNULL((SELECT OSTKOL FROM REGISTR R FORCE INDEX (" +
         IndexOn(shop, "REGISTR", "COD,RUN,DATEDOC,ID") + ") WHERE R.COD=" + goods +
         " AND R.RUN=1 ORDER BY R.DATEDOC DESC,R.ID DESC LIMIT 1),0)";
}

QString BareCatalogStock(support::Shop& shop) {
  return "UPDATE TOVAR T LEFT JOIN (" + BareUnreportedSales(shop) +
         ") S ON S.COD=T.COD SET T.KOL=IFNULL(S.SOLD,0),T.OST=" + BareLatestBalance(shop, "T.COD");
}

QStringList BareCatalogStockInParts(support::Shop& shop) {
  constexpr int kCodesPerPart = 10'000;
  // Run these in order on one connection, which owns the temporary table and the isolation level.
  // OST is stored as the new value but KOL as a difference: with 5 in the catalog and 8 unreported
  // it holds 3, so a sale of 2 counted in between ends at 10 instead of being overwritten. <=>
  // treats NULL as a value, so a NULL counter is still set to 0.
  QStringList statements{
      "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED", "DROP TEMPORARY TABLE IF EXISTS BARE_TARGETS",
      "CREATE TEMPORARY TABLE BARE_TARGETS (COD int NOT NULL, COD1 int NOT NULL, OST bigint, KOL bigint,"
      " PRIMARY KEY (COD,COD1))",
      // Made once, so that each row's balance is one dive.
      "INSERT INTO BARE_TARGETS SELECT COD,COD1,NEW_OST,NEW_KOL-IFNULL(KOL,0) FROM (SELECT T.COD,T.COD1,T.OST,"
      "T.KOL," +
          BareLatestBalance(shop, "T.COD") +
          " AS NEW_OST,IFNULL(S.SOLD,0) AS NEW_KOL FROM TOVAR T LEFT JOIN (" + BareUnreportedSales(shop) +
          ") S ON S.COD=T.COD LIMIT 18446744073709551615) X WHERE NOT (OST<=>NEW_OST AND KOL<=>NEW_KOL)"};
  const int codes = shop.Value("SELECT IFNULL(MAX(COD),0) FROM TOVAR").toInt();
  // Parts span code values, not rows: a highest code of 25,000 gives three, the first for codes 1
  // to 10,000. An empty catalog gets no UPDATE.
  for (int from = 0; from < codes; from += kCodesPerPart) {
    statements << QString(
                      "UPDATE BARE_TARGETS T STRAIGHT_JOIN TOVAR ON TOVAR.COD=T.COD AND TOVAR.COD1=T.COD1"
                      " SET TOVAR.OST=T.OST,TOVAR.KOL=IFNULL(TOVAR.KOL,0)+T.KOL WHERE T.COD>%1 AND T.COD<=%2")
                      .arg(from)
                      .arg(from + kCodesPerPart);
  }
  return statements;
}

int UnreportedLines(support::Shop& shop) {
  return shop
      .Value("SELECT COUNT(*) FROM PROD FORCE INDEX (" + IndexOn(shop, "PROD", "DATETIME") + ") WHERE " +
             UnreportedMoments(shop))
      .toInt();
}

MoreUnreported::MoreUnreported(support::Shop& shop, int wanted) : shop_(shop) {
  const QStringList latestFirst = shop.Rows(
      "SELECT ID FROM JOURNAL WHERE DTYPE=BINARY ? AND RUN IS NOT NULL ORDER BY DATEDOC DESC,ID DESC",
      {backoffice::JournalText(backoffice::DocType::DailyReport)});
  lines = UnreportedLines(shop);
  // Counted anew after each report, since the program decides what its unposting uncovers. The
  // loop ends early when reports run out, so `lines` can stay below `wanted`.
  for (const QString& report : latestFirst) {
    if (lines >= wanted) break;
    shop.db.Execute("UPDATE JOURNAL SET RUN=NULL WHERE ID=?", {report.toInt()});
    unposted_.push_back(report.toInt());
    lines = UnreportedLines(shop);
  }
  reports = static_cast<int>(unposted_.size());
  QTextStream(stderr)
      << QString("%1 unreported lines, with %2 daily reports unposted\n").arg(lines).arg(reports);
}

// The generated reports are posted as "OK", and hold no register rows.
MoreUnreported::~MoreUnreported() {
  for (const int report : unposted_) shop_.db.Execute("UPDATE JOURNAL SET RUN='OK' WHERE ID=?", {report});
}

KeptStock::KeptStock(support::Shop& shop) : shop_(shop) {
  // The copy lives on this connection under a fixed name, so only one KeptStock can exist on it at
  // a time.
  shop.db.Execute("CREATE TEMPORARY TABLE FORMER_STOCK SELECT COD,COD1,OST,KOL FROM TOVAR");
}

KeptStock::~KeptStock() {
  shop_.db.Execute("UPDATE TOVAR T JOIN FORMER_STOCK F USING (COD,COD1) SET T.OST=F.OST,T.KOL=F.KOL");
  shop_.db.Execute("DROP TEMPORARY TABLE FORMER_STOCK");
}

}  // namespace bench
