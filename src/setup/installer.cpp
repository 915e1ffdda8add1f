/*
 * Creates the base tables and their starting rows, brings a database of any earlier state to the
 * current structure, and adds the first user. InstallBase lays the ground, and Install calls it
 * first, then the upgrade, and the indexes only after that, because some of them need columns that
 * the upgrade brings. The steps look for what is there before adding to it, so a repeated run
 * keeps the shop's data. AddFirstUser is called separately, after Install has made room for
 * password hashes.
 */
#include "setup/installer.h"

#include <set>
#include <vector>

#include "common/passwords.h"
#include "common/register_tables.h"
#include "common/schema.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"

namespace setup {
namespace {

struct TableColumns {
  const char* table;
  // A full SQL definition in kBaseTables, but only the names of the indexed columns, in index
  // order, in kIndexes.
  const char* columns;
};

// Readers outside this system take some of these columns by position, so their order is fixed.
constexpr TableColumns kBaseTables[] = {
    {"CONST",
     "COD int NOT NULL PRIMARY KEY, N1 varchar(255), N2 varchar(255), N3 varchar(255), N4 varchar(255),"
     " N5 varchar(255), N6 varchar(255), N7 varchar(255), N8 varchar(255), N9 varchar(255), N10 varchar(255)"},
    {"TOVAR",
     "COD int NOT NULL, COD1 int NOT NULL, NAME varchar(50), OST bigint, KOL bigint, PRISE bigint,"
     " BARCODE varchar(50), NDS int, REZ int, ID bigint, PRIMARY KEY (COD,COD1)"},
    {"PROD",
     "COD int, NAME varchar(50), KOL bigint, PRISE bigint, SKID bigint, SUM2 bigint, TER int, PERS int,"
     " DATETIME datetime, REZ int, NUM int, ID int NOT NULL AUTO_INCREMENT PRIMARY KEY"},
    {"KASSA",
     "OPER varchar(100), SUM1 decimal(15,3), SKID decimal(15,3), SUM2 decimal(15,3), PLUS decimal(15,3),"
     " MINUS decimal(15,3), TER int, PERS int, DAT datetime, TIM datetime, NUM int,"
     " ID int NOT NULL AUTO_INCREMENT PRIMARY KEY"},
    {"HOTKEYS", "ID int NOT NULL PRIMARY KEY, CODE int, REZ int"},
    {"SPION",
     "COD int, NAME varchar(50), KOL decimal(15,3), PRISE decimal(15,3), DATETIME varchar(100), TER int, KAS int,"
     " REZ int"},
    {"DISCOUNT", "BARCODE varchar(20), TOTAL bigint, LASTCASH varchar(50), PROZ int, REZ int"},
    {"TOTALSKID", "ID int, CARD int, TOV int, PROZ int, TOTAL bigint, REZ int"},
    {"PERSON", "COD int NOT NULL PRIMARY KEY, NAME varchar(50), PASS varchar(255), ROLE int"},
    {"KLIENT",
     "COD int NOT NULL PRIMARY KEY, NAME varchar(50), TOTAL bigint, SUM1 bigint, DATETIME varchar(50), NUM int"},
    {"TERMINAL",
     "TER int NOT NULL PRIMARY KEY, SUMM bigint, TRZ bigint, SYST varchar(50), CARD varchar(50), AUTH varchar(50),"
     " SUMK bigint, BANK varchar(50), DEV varchar(50)"},
    {"NEWBAR", "ID int NOT NULL AUTO_INCREMENT PRIMARY KEY, COD int, COD1 int, BARCODE varchar(50)"},
};

// The open-receipt tables get no key: their order is the order of entry.
constexpr TableColumns kIndexes[] = {
    {"TOVAR", "COD,COD1"},     {"TOVAR", "BARCODE"},

    {"PROD", "DATETIME"},      {"PROD", "TER,NUM,DATETIME"},
    {"PROD", "COD,DATETIME"},  {"PROD", "DATETIME,TER,NUM"},

    {"KASSA", "DAT"},          {"KASSA", "TER,NUM"},
    {"KASSA", "N4,TER"},       {"KASSA", "TIM"},

    {"HOTKEYS", "REZ,LV"},

    {"DISCOUNT", "BARCODE"},   {"DISCOUNT", "REZ"},
    {"TOTALSKID", "CARD,TOV"}, {"DKHOLDER", "ID"},
    {"DKHOLDER", "CARD"},
};

/// Gives `table` a row for each key from `first` to `last`. `columns` starts with the key; the rest get 0.
void AddMissingRows(db::Connection& db, const QString& table, const QString& columns, int first, int last) {
  std::set<int> present;
  for (const db::Row row : db.Query("SELECT " + columns + " FROM " + table)) present.insert(row[0].Int());
  std::vector<db::Values> missing;
  for (int key = first; key <= last; ++key) {
    // A row that exists keeps its values, so another run does not wipe the keys that the shop has
    // assigned.
    if (present.contains(key)) continue;
    // The number of commas plus one is the number of columns: "ID,CODE,REZ" makes three zeros, and
    // key 4 turns them into 4, 0, 0.
    missing.emplace_back(columns.count(',') + 1, db::Value(0)).front() = key;
  }
  // The list is empty when no key was missing, as on a second run, so InsertRows has to accept
  // that.
  db.InsertRows(table, columns, missing);
}

}  // namespace

void InstallBase(db::Connection& db) {
  const QString suffix = db::EngineSuffix(db);
  for (const auto& [table, columns] : kBaseTables) {
    // A table that exists is left as it is, even if it lacks columns; completing it is up to
    // Install.
    db.Execute(QString("CREATE TABLE IF NOT EXISTS %1 (%2)%3").arg(table, columns, suffix));
  }
  for (int number = 1; number <= common::kBaseReceiptTables; ++number) common::CreateReceiptTable(db, number);

  // Opened only after the tables are made, because CREATE TABLE commits by itself and would end
  // the transaction early.
  db::Transaction transaction(db);
  AddMissingRows(db, "CONST", "COD,N4", 1, 4);
  AddMissingRows(db, "HOTKEYS", "ID,CODE,REZ", 0, 9);
  AddMissingRows(db, "TERMINAL", "TER,SUMM", 1, common::kLastTerminal);
  transaction.Commit();
}

void Install(db::Connection& db) {
  InstallBase(db);
  // A table that was missing from an upgraded database has only its base columns so far.
  common::CompleteStructure(db, common::ReadSchemaVersion(db));
  common::UpgradeSchema(db, common::Upgrader::CashDesk, [](int) {});
  common::CreateStampTable(db);
  common::MakeRoomForPasswordHashes(db);
  // Has to follow the upgrade: KASSA.N4, HOTKEYS.LV and the table DKHOLDER are not among the base
  // tables above.
  for (const auto& [table, columns] : kIndexes) db::AddMissingIndex(db, table, columns);
  // Only a register that is already there is brought up to date. A shop without one stays without,
  // until something else, such as AddDemoShop, creates its tables.
  if (common::HasRegisterTables(db)) {
    common::CreateRegisterTables(db);
    common::CarryOverWorkingLines(db);
  }
}

bool AddFirstUser(db::Connection& db, const QString& password) {
  // Anyone in PERSON counts, not just code 1, so a shop that has removed its first user does not
  // get him back.
  if (!db.Query("SELECT COD FROM PERSON LIMIT 1").Empty()) return false;
  // A password is never stored in the clear.
  if (!common::CanStorePasswordHash(db)) throw Error(common::kPasswordColumnTooShort);
  // HoldsData in the demo relies on code 1 to tell the first user from a shop's own staff.
  db.Execute("INSERT INTO PERSON (COD,NAME,PASS,ROLE) VALUES (1,?,?,3)",
             {kFirstUser, common::HashPassword(password)});
  return true;
}

}  // namespace setup
