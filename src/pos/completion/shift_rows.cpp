/*
 * Reads the open shift from KASSA and the sold lines from PROD for lists and totals. The journal's
 * lines and its total take their filter from one function, so both cover the same rows. Lists are
 * sorted by time and then by ID, which gives rows of the same moment a fixed order.
 */
#include "pos/completion/shift_rows.h"

#include "platform/db/sql.h"
#include "platform/db/structure.h"
#include "platform/values/dates.h"

namespace pos {
namespace {

// The values must match the question marks in the text in number and order; an empty text selects
// every row.
struct Condition {
  QString sql;
  db::Values values;
};

Condition ConditionOf(const JournalView& view) {
  switch (view.kind) {
    case JournalView::Kind::Day: {
      // The start belongs to the day and the end does not, so a line stamped exactly at the end is
      // not counted in two adjoining periods.
      const Period day = CalendarDay(view.day);
      return {" WHERE DATETIME >= ? AND DATETIME < ?", {day.from, day.to}};
    }
    case JournalView::Kind::Receipt: return {" WHERE NUM = ?", {view.number}};
    case JournalView::Kind::Goods: return {" WHERE COD = ?", {view.number}};
    case JournalView::Kind::All: return {};
  }
  return {};
}

}  // namespace

db::Recordset ReadReceiptsOfDay(db::Connection& db, std::optional<int> terminal) {
  // The server's date decides what today is, not the terminal's clock. Rows that an open shift
  // booked on an earlier day are left out.
  const Period today = CalendarDay(db::ServerToday(db));
  db::Values values{today.from, today.to};
  QString sql =
      "SELECT NUM,SUM1,SKID,TER,PERS,TIM FROM KASSA WHERE N4 IS NULL AND SUM1 <> 0 AND DAT >= ? AND DAT < ?";
  // The terminal is the third question mark, so its value has to come after the two dates.
  if (terminal) {
    sql += " AND TER = ?";
    values.push_back(*terminal);
  }
  return db.Query(sql + " ORDER BY TIM,ID", values);
}

ReceiptOfDay ReceiptOf(db::Row row) {
  return {.number = row[0].Int(),
          .sum = row[1].Units<Money>(),
          .discount = row[2].Units<Money>(),
          .terminal = row[3].Int(),
          .cashier = row[4].Int(),
          .time = row[5].DateTime().time()};
}

db::Recordset ReadOpenShift(db::Connection& db) {
  // The time comes as text with no leading zero in the hour, such as 9:05:07.
  return db.Query(
      "SELECT OPER,PLUS,MINUS,SUM1,SKID,SUM2,TER,PERS,DATE(DAT),DATE_FORMAT(TIM,'%k:%i:%s'),NUM FROM KASSA"
      " WHERE N4 IS NULL"
      " ORDER BY DAT,TIM,ID");
}

db::PagedRows ReadJournalLines(db::Connection& db, const JournalView& view) {
  const Condition where = ConditionOf(view);
  // Only the IDs are read at once; the callback fetches full rows for the IDs it is given. It
  // holds a reference to the connection, which must outlive the result.
  return {
      db.Query("SELECT ID FROM PROD" + where.sql + " ORDER BY DATETIME,ID", where.values),
      [&db](const db::Values& ids) {
        return db.Query(
            "SELECT COD,NAME,KOL*0.001,PRISE*0.001,SKID*0.001,SUM2*0.001,TER,PERS,DATETIME,NUM,ID FROM PROD"
            " WHERE ID IN " +
                db::Placeholders(ids.size()),
            ids);
      }};
}

Money JournalTotal(db::Connection& db, const JournalView& view) {
  const Condition where = ConditionOf(view);
  // SUM2 is added up in thousandths and converted once at the end: 12500 becomes 12.50.
  return db.Query("SELECT SUM(SUM2) FROM PROD" + where.sql, where.values).Scalar().Thousandths<Money>();
}

}  // namespace pos
