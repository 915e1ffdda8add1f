/*
 * Lists, adds and deletes the rows of KLIENT, whose sums are kept in hundredths and divided by 100
 * for display.
 */
#include "pos/admin/clients.h"

#include "common/schema.h"
#include "platform/db/sql.h"
#include "platform/values/code_pages.h"

namespace pos {

db::Recordset ClientList(db::Connection& db) {
  // Form5 depends on the column order: its headings follow it, and it takes the code from the
  // first column.
  return db.Query(
      "SELECT COD AS cod, NAME AS name, ROUND(TOTAL/100,2) AS total, ROUND(SUM1/100,2) AS last,"
      " DATETIME AS date, NUM AS num FROM KLIENT ORDER BY " +
      db::Cyrillic("NAME") + ",COD");
}

void AddClient(db::Connection& db, int code, const QString& name) {
  if (name.trimmed().isEmpty()) throw Error("Введите наименование клиента!");
  if (name.size() > common::kNameLength) throw Error("Наименование клиента слишком длинное!");
  Storable(name);
  db::Transaction transaction(db);
  // Looked up inside the transaction that inserts, with a locking read, so the answer still holds
  // when the row is written.
  if (!db.Query("SELECT COD FROM KLIENT WHERE COD=? FOR UPDATE", {code}).Empty())
    throw Error("Клиент с таким кодом уже есть!");
  db.Execute("INSERT INTO KLIENT (COD,NAME,TOTAL,SUM1) VALUES (?,?,0,0)", {code, name.trimmed()});
  transaction.Commit();
}

void DeleteClient(db::Connection& db, int code) { db.Execute("DELETE FROM KLIENT WHERE COD=?", {code}); }

}  // namespace pos
