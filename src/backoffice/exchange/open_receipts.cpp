/*
 * Reads a cash desk's open receipt and deletes goods from it with a log entry. Both start from
 * SelectLines, so the log takes its values from the same rounded columns that the list shows.
 */
#include "backoffice/exchange/open_receipts.h"

#include "common/schema.h"
#include "platform/values/dates.h"

namespace backoffice {
namespace {

/// The amounts are FLOAT columns, which arrive with six digits unless they are read as doubles.
QString SelectLines(int terminal) {
  return "SELECT COD,NAME,ROUND(KOL+0e0,3),ROUND(PRISE+0e0,3),ROUND(COST+0e0,3) FROM " +
         common::ReceiptTable(terminal);
}

}  // namespace

db::Recordset ReadOpenReceipt(db::Connection& db, int terminal) { return db.Query(SelectLines(terminal)); }

void DeleteCheckRow(db::Connection& db, int terminal, int code, const QDateTime& now) {
  db::Transaction transaction(db);
  std::vector<db::Values> log;
  // FOR UPDATE holds the rows until the transaction ends, so the desk cannot change them between
  // the log entry and the DELETE.
  for (const db::Row line : db.Query(SelectLines(terminal) + " WHERE COD=? FOR UPDATE", {code})) {
    // The values follow the column list of InsertRows below. The line's sum, line[4], is not
    // logged.
    log.push_back({code, line[1].Text(), line[2].Units<Quantity>().Exact(),
                   RoundToKopeck(line[3].Units<Money>()).Exact(), FormatDateTimeWithZero(now), terminal, 0,
                   0});
  }
  db.InsertRows("SPION", "COD,NAME,KOL,PRISE,DATETIME,TER,KAS,REZ", log);
  db.Execute("DELETE FROM " + common::ReceiptTable(terminal) + " WHERE COD=?", {code});
  transaction.Commit();
}

}  // namespace backoffice
