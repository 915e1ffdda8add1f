#include "common/register_tables.h"

#include <QStringList>

#include <algorithm>

#include "common/register_periods.h"
#include "platform/db/structure.h"

namespace common {
namespace {

struct RegisterTable {
  const char* name;
  const char* columns;
  QStringList indexes;
  /// Came after the register's first tables, so a register that an earlier version made may lack it.
  bool later = false;
};

const RegisterTable kTables[] = {
    {"REGISTR",
     "ID bigint(20) NOT NULL AUTO_INCREMENT PRIMARY KEY, DOC int(11), DOCTYP tinyint(4), COD mediumint(8),"
     " KOL int(11), SUMM int(11), OSTKOL int(11), KARD int(11), DATEDOC datetime, DOCNEXT int(11),"
     " DATENEXT datetime, RUN tinyint(4), REZ int(11)",
     // With KOL in it, the first index alone sums up an item's whole history; with DOC, it also finds the
     // documents that the history runs through, as re-posting does. With the type before the date, the
     // second finds an item's latest purchase in one dive, where the first reads back along its rows, and
     // with the sum and quantity it gives the price without the row.
     {"COD,RUN,DATEDOC,ID,KOL,DOC", "COD,RUN,DOCTYP,DATEDOC,ID,SUMM,KOL", "DOC", "DOCNEXT", "DATEDOC"}},
    {"JOURNAL",
     "ID int(11) NOT NULL AUTO_INCREMENT PRIMARY KEY, DTYPE varchar(20), DATEDOC datetime, SUMM int(11),"
     " KLIENT varchar(50), PRIM varchar(50), CNTRL int(11), RUN varchar(2), REZ int(11)",
     {"DATEDOC"}},
    {"DOCUMENT",
     "ID bigint(20) NOT NULL AUTO_INCREMENT PRIMARY KEY, COD mediumint(8), NAME varchar(50), KOL int(11),"
     " PRISE int(11), COST int(11), REZ int(11), TYP tinyint(4)",
     {"TYP"}},
    {"DOCINVENT",
     "ID bigint(20) NOT NULL AUTO_INCREMENT PRIMARY KEY, DOC int(11), COD mediumint(8), NAME varchar(50),"
     " OST int(11), KOL int(11), PRC int(11), PRCR int(11), REZ int(11)",
     {"DOC"}},
    {"DOCPRICE",
     "ID bigint(20) NOT NULL AUTO_INCREMENT PRIMARY KEY, DOC int(11), COD mediumint(8), NAME varchar(50),"
     " PRC1 int(11), PRC2 int(11), REZ int(11)",
     {"DOC"}},
    // Beside the journal, whose columns other programs read: a daily report's start hour and the sold lines
    // it holds, by its number.
    {kStretchTable,
     "DOC int(11) NOT NULL PRIMARY KEY, HOUR tinyint(4), DATEFROM datetime, DATETO datetime",
     {},
     true},
};

void CreateRegisterTable(db::Connection& db, const RegisterTable& table, const QString& engineSuffix) {
  db.Execute(QString("CREATE TABLE IF NOT EXISTS %1 (%2)%3").arg(table.name, table.columns, engineSuffix));
  for (const QString& index : table.indexes) db::AddMissingIndex(db, table.name, index);
}

}  // namespace

bool HasRegisterTables(db::Connection& db) { return db::HasTable(db, "REGISTR"); }

void LockRegister(db::Connection& db) { db.Query("SELECT ID FROM JOURNAL ORDER BY ID LIMIT 1 FOR UPDATE"); }

void HoldRegister(db::Connection& db) {
  db.Query("SELECT ID FROM JOURNAL ORDER BY ID LIMIT 1 LOCK IN SHARE MODE");
}

bool IsRegisterTable(const QString& table) {
  return std::ranges::any_of(kTables, [&](const RegisterTable& known) { return table == known.name; });
}

void CreateRegisterTables(db::Connection& db, const QString& engineSuffix) {
  for (const RegisterTable& table : kTables) CreateRegisterTable(db, table, engineSuffix);
}

void CompleteRegisterTables(db::Connection& db) {
  if (!HasRegisterTables(db)) return;
  // Of the first tables, only those that are there get the indexes that came since.
  for (const RegisterTable& table : kTables) {
    if (table.later || db::HasTable(db, table.name)) CreateRegisterTable(db, table, db::EngineSuffix(db));
  }
  // The reports that an earlier version posted hold their shifts at the shop's hour. Kept as they read now,
  // once, they stay so whatever hour is picked since. Until a stretch is kept the register is as that version
  // left it, even when a start that made the table ended before it was filled.
  if (db.Query(QString("SELECT 1 FROM %1 LIMIT 1").arg(kStretchTable)).Empty()) KeepPostedStretches(db);
}

void CreateRegisterTables(db::Connection& db) { CreateRegisterTables(db, db::EngineSuffix(db)); }

void CarryOverWorkingLines(db::Connection& db) {
  db::Transaction transaction(db);
  db.Execute("UPDATE DOCUMENT SET TYP=TYP MOD 10 WHERE TYP>=10");
  for (const QString table : {"DOCINVENT", "DOCPRICE"})
    db.Execute("UPDATE " + table + " SET DOC=-1 WHERE DOC<-1");
  transaction.Commit();
}

}  // namespace common
