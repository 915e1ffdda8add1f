#include "backoffice/stock/register_lists.h"

namespace backoffice {

db::Recordset DocumentMovements(db::Connection& db, int doc) {
  return db.Query(
      "SELECT R.COD,T.NAME,R.KOL/1000,R.SUMM/1000,R.KARD,R.DATEDOC,R.OSTKOL/1000"
      " FROM REGISTR R JOIN TOVAR T ON T.COD=R.COD AND T.COD1=1 WHERE R.RUN=1 AND R.DOC=? ORDER BY R.COD,R.ID",
      {doc});
}

db::Recordset RegisterRows(db::Connection& db, std::optional<int> code) {
  const QString select =
      "SELECT R.ID,J.DTYPE,R.DOC,R.DATEDOC,R.COD,R.KOL/1000,R.SUMM/1000,R.OSTKOL/1000,R.KARD,R.DOCNEXT,"
      "R.DATENEXT,R.RUN FROM REGISTR R LEFT JOIN JOURNAL J ON J.ID=R.DOC";
  const QString order = " ORDER BY R.DATEDOC,R.ID";
  return code ? db.Query(select + " WHERE R.RUN=1 AND R.COD=?" + order, {*code}) : db.Query(select + order);
}

}  // namespace backoffice
