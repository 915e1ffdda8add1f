#include "common/schema.h"

#include <optional>
#include <vector>

#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"
#include "platform/values/number_text.h"

namespace common {
namespace {

/// Numbered("N", 1, 2, "int(11)") gives "N1 int(11)", "N2 int(11)".
QStringList Numbered(const char* letter, int first, int last, const char* type) {
  QStringList columns;
  for (int n = first; n <= last; ++n) columns << QString("%1%2 %3").arg(letter).arg(n).arg(type);
  return columns;
}

QStringList SpareColumns1() { return Numbered("N", 1, 4, "int(11)") << "T1 varchar(50)"; }
QStringList SpareColumns2() { return Numbered("N", 5, 7, "int(11)"); }

void CompleteReceiptTables(db::Connection& db, int first, int last, const QStringList& columns) {
  for (int number = first; number <= last; ++number) {
    CreateReceiptTable(db, number);
    db::AddMissingColumns(db, ReceiptTable(number), columns);
  }
}

void InsertPanelKeys(db::Connection& db, int firstPanel) {
  std::vector<db::Values> keys;
  for (int panel = firstPanel; panel < firstPanel + kPanelsPerMenu; ++panel) {
    for (int level = 1; level <= kPanelLevels; ++level) {
      for (int key = 1; key <= kKeysPerLevel; ++key)
        keys.push_back({PanelKeyId(panel, level, key), 0, panel, level});
    }
  }
  db.InsertRows("HOTKEYS", "ID,CODE,REZ,LV", keys);
}

void Structure1(db::Connection& db) {
  for (const char* table : {"KASSA", "PROD", "TOVAR"}) db::AddMissingColumns(db, table, SpareColumns1());
  CompleteReceiptTables(db, 1, kBaseReceiptTables, SpareColumns1());
  db::AddMissingColumns(db, "CONST", Numbered("T", 1, 10, "varchar(50)"));
  db::AddMissingColumns(db, "HOTKEYS", {"LV int(11)", "NAME varchar(50)"});
}

void Rows1(db::Connection& db, Upgrader) {
  for (int row = 5; row <= kPanelsPerMenu; ++row)
    db.Execute("INSERT INTO CONST (COD, N4) VALUES (?,0)", {row});
  InsertPanelKeys(db, 1);
  db.Execute("UPDATE CONST SET N1=0 WHERE COD=1");
  db.Execute("UPDATE CONST SET N5=0, N6=0, N7=0, N8=0, N9=1, N10='192.168.0.202' WHERE COD=2");
  db.Execute("UPDATE CONST SET N3=1, N5=0, N6=?, N7=?, N8=?, N9=?, N10=? WHERE COD=3",
             {"    ТОВАРНЫЙ  ЧЕК", " Магазин \"Продукты\"", "ул. Центральная, 1", "    ЕДИНЫЙ НАЛОГ",
              "       СПАСИБО"});
  db.Execute("UPDATE CONST SET T1=1, T2=2, T3='COM1', T4=30, T5=0, T6=0, T7=0, T8='COM2'");
  for (int panel = 1; panel <= kPanelsPerMenu; ++panel) {
    WriteSetting(db, setting::PanelName(panel), QString("Панель № %1").arg(panel));
  }
}

void Structure2(db::Connection& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS DKHOLDER (ID int(11), CARD varchar(20), NAME varchar(50), FNAME varchar(50),"
      " ADRES varchar(20), TEL varchar(20), REZ int(11))" +
      db::EngineSuffix(db));
  db::AddMissingColumns(db, "PERSON", {"REZ varchar(50) FIRST", "ID int(11) FIRST"});
  for (const char* table : {"KASSA", "PROD", "TOVAR"}) db::AddMissingColumns(db, table, SpareColumns2());
  CompleteReceiptTables(db, 1, kPanelsPerMenu, SpareColumns1() + SpareColumns2());
  db::AddMissingColumns(db, "CONST", Numbered("T", 11, 15, "varchar(50)"));
}

void Rows2(db::Connection& db, Upgrader) { db.Execute("UPDATE CONST SET T11='0_9600'"); }

void Structure3(db::Connection& db) {
  CompleteReceiptTables(db, kPanelsPerMenu + 1, kLastTerminal, SpareColumns1() + SpareColumns2());
}

void Rows3(db::Connection& db, Upgrader upgrader) {
  for (int row = kPanelsPerMenu + 1; row <= kLastTerminal; ++row) {
    if (!db.Query("SELECT COD FROM CONST WHERE COD=?", {row}).Empty()) continue;
    db.Execute(
        "INSERT INTO CONST (COD,N4,T1,T2,T3,T4,T5,T6,T7,T8,T9,T11)"
        " VALUES (?,0,'1','2','COM3','30','0','0','0','COM2',?,'0_9600')",
        {row, upgrader == Upgrader::BackOffice ? "резерв" : ""});
  }
  InsertPanelKeys(db, kPanelsPerMenu + 1);
}

void Structure4(db::Connection& db) {
  for (int number = 1; number <= kLastTerminal; ++number) {
    const QString table = ReceiptTable(number);
    if (db::ColumnNames(db, table).contains("UKT")) continue;
    db.Execute("ALTER TABLE " + table + " MODIFY T1 varchar(100), ADD T2 varchar(200), ADD UKT varchar(24)");
  }
  const QStringList taxes = Numbered("N", 8, 9, "int(11)");
  for (const char* table : {"TOVAR", "PROD"})
    db::AddMissingColumns(db, table, taxes + QStringList{"UKT varchar(24)"});
  db::AddMissingColumns(db, "KASSA", taxes);
}

void Rows4(db::Connection& db, Upgrader) { db.Execute("UPDATE TOVAR SET UKT='' WHERE UKT IS NULL"); }

/// The sold lines' indexes that a shop installed before them lacks. The reports find a period's receipts
/// through the second, and the journal keeps the first for its order by time and ID; a shorter one is made
/// first, or the longer would stand for it. The stock finds a few goods' sales through the third. The desks
/// go on selling while the server builds them. A program that starts meanwhile leaves them to the one at
/// work: the server would build a second copy of each beside the first.
void AddSoldLinesIndexes(db::Connection& db) {
  const Error building("");
  std::optional<db::NamedLock> alone;
  try {
    alone.emplace(db, "PROD indexes", 0, building);
  } catch (const db::Error&) {
    throw;
  } catch (const Error&) {
    return;  // another program is building them
  }
  for (const char* columns : {"DATETIME", "DATETIME,TER,NUM", "COD,DATETIME"})
    db::AddMissingIndex(db, "PROD", columns);
}

/// Columns and indexes that came after version 4, which a database in use gets at the next start of either
/// program. On a shared server the desks' account may not change a table: a desk then leaves the change to
/// the back office, as it leaves the register, and works without it meanwhile.
void StructureSince4(db::Connection& db, Upgrader upgrader) {
  const auto change = [&](const std::function<void()>& add) {
    try {
      add();
    } catch (const db::Error& error) {
      if (upgrader == Upgrader::BackOffice || !error.Is(db::Error::kTableDenied)) throw;
    }
  };
  // The hash of the secret on the staff member's password card; NULL until a card is issued.
  change([&] { db::AddMissingColumns(db, "PERSON", {"CARD varchar(255)"}); });
  // A missing table is the business of those that read it.
  if (db::HasTable(db, "PROD")) change([&] { AddSoldLinesIndexes(db); });
}

/// A change of structure commits by itself, so it adds only what is missing; the rows and the new version
/// follow in one transaction.
struct Step {
  void (*structure)(db::Connection&);
  void (*rows)(db::Connection&, Upgrader);
};
constexpr Step kSteps[kSchemaVersion] = {
    {Structure1, Rows1}, {Structure2, Rows2}, {Structure3, Rows3}, {Structure4, Rows4}};

}  // namespace

QString ReceiptTable(int number) {
  if (number < 1 || number > kLastTerminal) throw OutOfRange();
  return "CHECK" + QString::number(number);
}

void CreateReceiptTable(db::Connection& db, int number) {
  db.Execute("CREATE TABLE IF NOT EXISTS " + ReceiptTable(number) +
             " (COD int(11), NAME varchar(50), KOL float, PRISE float, COST float, NDS int(11), REZ int(11),"
             " SKID int(11))" +
             db::EngineSuffix(db));
}

void CreateStampTable(db::Connection& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS AKZMARK (DAT datetime, TER int(11), NUM int(11), COD int(11), MARK varchar(10),"
      " RUN int(11), REZ int(11))" +
      db::EngineSuffix(db));
  db::AddMissingIndex(db, "AKZMARK", "MARK");
}

int ReadSchemaVersion(db::Connection& db) {
  const QString stored = ShopSettings(db).Text(setting::kSchemaVersion);
  const std::optional<int> version = stored.isEmpty() ? 0 : ParseInteger(stored);
  if (!version || *version < 0) throw db::Error("Неизвестная версия базы данных: " + stored);
  return *version;
}

void CompleteStructure(db::Connection& db, int version) {
  for (int step = 0; step < std::min(version, kSchemaVersion); ++step) kSteps[step].structure(db);
}

void UpgradeSchema(db::Connection& db, Upgrader upgrader, const std::function<void(int)>& reached) {
  for (int version = ReadSchemaVersion(db); version < kSchemaVersion;) {
    const Step& step = kSteps[version++];
    step.structure(db);
    db::Transaction transaction(db);
    step.rows(db, upgrader);
    WriteSetting(db, setting::kSchemaVersion, version);
    transaction.Commit();
    reached(version);
  }
  StructureSince4(db, upgrader);
  // A register that an earlier version made gets the tables that came since. The desks may not touch it.
  if (upgrader == Upgrader::BackOffice) CompleteRegisterTables(db);
}

bool UpdateDataBase(db::Connection& db, Upgrader upgrader, forms::Prompts& prompts) {
  try {
    UpgradeSchema(db, upgrader, [&](int version) {
      prompts.Say(QString("База данных успешно обновлена до версии %1").arg(version));
    });
    return true;
  } catch (const Error&) {
    prompts.Alert("Ошибка обновления базы данных!");
    return false;
  }
}

}  // namespace common
