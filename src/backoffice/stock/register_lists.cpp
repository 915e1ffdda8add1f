/*
 * Builds the queries behind the register views, turning stored thousandths into units.
 * DocumentMovements reads its rows at once, while RegisterRows only counts them and returns a
 * function that fetches one page at a time.
 */
#include "backoffice/stock/register_lists.h"

namespace backoffice {

db::Recordset DocumentMovements(db::Connection& db, int doc) {
  // The inner join drops a row whose code has no catalog entry with COD1=1.
  return db.Query(
      "SELECT R.COD,T.NAME,R.KOL/1000,R.SUMM/1000,R.KARD,R.DATEDOC,R.OSTKOL/1000"
      " FROM REGISTR R JOIN TOVAR T ON T.COD=R.COD AND T.COD1=1 WHERE R.RUN=1 AND R.DOC=? ORDER BY R.COD,R.ID",
      {doc});
}

db::PagedRows RegisterRows(db::Connection& db, std::optional<int> code) {
  // Positions of R.ID and R.DATEDOC in the page query's select list below, used to read the
  // neighbouring row's sort keys.
  constexpr int kId = 0;
  constexpr int kDate = 3;
  // Both forms start with WHERE, so that further conditions can be added with AND.
  QString where = code ? " WHERE R.RUN=1 AND R.COD=?" : " WHERE TRUE";
  db::Values values;
  if (code) values.push_back(*code);
  // A row written later has a higher ID.
  const db::Recordset counted = db.Query("SELECT COUNT(*),MAX(R.ID) FROM REGISTR R" + where, values);
  where += " AND R.ID<=?";
  values.push_back(counted[0][1].Int64());
  // The function copies the condition and its values but refers to the connection, which must
  // outlive the returned rows.
  return {
      counted[0][0].Int(), [&db, where, values](const db::PagedRows::Run& run) {
        QString condition = where;
        db::Values bound = values;
        if (run.beside) {
          condition += " AND " + db::PagedRows::Beside(run, "R.DATEDOC", "R.ID", (*run.beside)[kDate],
                                                       (*run.beside)[kId].Int64(), bound);
        }
        const char* const order =
            run.backwards ? " ORDER BY R.DATEDOC DESC,R.ID DESC" : " ORDER BY R.DATEDOC,R.ID";
        return db.Query(
            "SELECT R.ID,J.DTYPE,R.DOC,R.DATEDOC,R.COD,R.KOL/1000,R.SUMM/1000,R.OSTKOL/1000,R.KARD,R.DOCNEXT,"
            "R.DATENEXT,R.RUN FROM REGISTR R LEFT JOIN JOURNAL J ON J.ID=R.DOC" +
                condition + order + QString(" LIMIT %1 OFFSET %2").arg(run.limit).arg(run.offset),
            bound);
      }};
}

}  // namespace backoffice
