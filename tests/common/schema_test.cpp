#include <gmock/gmock.h>

#include "common/register_periods.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"
#include "support/shop.h"

namespace {

using namespace support;
using common::Upgrader;
using testing::ElementsAre;

void ExpectVersion4(Shop& shop) {
  EXPECT_EQ(common::ReadSchemaVersion(shop.db), 4);
  EXPECT_EQ(shop.Count("CONST WHERE T11='0_9600' AND T2='2' AND N4='0'"), 24);
  EXPECT_EQ(shop.Count("HOTKEYS"), 2170);
  EXPECT_EQ(shop.Value("SELECT CODE,REZ,LV FROM HOTKEYS WHERE ID=1335"), "0|13|2");
  EXPECT_EQ(shop.Value("SELECT T9 FROM CONST WHERE COD=7"), "Панель № 7");
  EXPECT_EQ(shop.Value("SELECT N3,N5,N6 FROM CONST WHERE COD=3"), "1|0|    ТОВАРНЫЙ  ЧЕК");
  for (const char* table : {"CHECK1", "CHECK9", "CHECK24"}) {
    EXPECT_EQ(db::ColumnNames(shop.db, table).join(' '),
              "COD NAME KOL PRISE COST NDS REZ SKID N1 N2 N3 N4 T1 N5 N6 N7 T2 UKT");
    EXPECT_EQ(db::ColumnLength(shop.db, table, "T1"), 100);
  }
  EXPECT_EQ(db::ColumnNames(shop.db, "PERSON").join(' '), "ID REZ COD NAME PASS ROLE CARD");
  EXPECT_EQ(db::ColumnNames(shop.db, "PROD").join(' '),
            "COD NAME KOL PRISE SKID SUM2 TER PERS DATETIME REZ NUM ID N1 N2 N3 N4 T1 N5 N6 N7 N8 N9 UKT");
}

TEST(Upgrade, EitherProgramBringsVersion0To4) {
  for (const auto& [upgrader, panelName] :
       {std::pair{Upgrader::CashDesk, ""}, {Upgrader::BackOffice, "резерв"}}) {
    Shop shop(Shop::Schema::Version0);
    ScriptedPrompts prompts("");
    EXPECT_TRUE(common::UpdateDataBase(shop.db, upgrader, prompts));
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("База данных успешно обновлена до версии 1",
                                                    "База данных успешно обновлена до версии 2",
                                                    "База данных успешно обновлена до версии 3",
                                                    "База данных успешно обновлена до версии 4"));
    ExpectVersion4(shop);
    EXPECT_EQ(shop.Value("SELECT T9 FROM CONST WHERE COD=13"), panelName);

    EXPECT_TRUE(common::UpdateDataBase(shop.db, upgrader, prompts));
    EXPECT_EQ(prompts.TakeMessage(), "");
  }
}

// A shop installed before the sold lines' indexes gets them at a start of either program, once: a program
// that starts while another builds them leaves them to it, as the server would build a second copy.
TEST(Upgrade, AShopInstalledBeforeTheSoldLinesIndexesGetsThemOnce) {
  Shop shop(Shop::Schema::Version0);
  ScriptedPrompts prompts("");
  const auto indexes = [&] {
    return shop.Value(
        "SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) AS COLUMNS FROM information_schema.STATISTICS"
        " WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME='PROD' AND INDEX_NAME<>'PRIMARY' GROUP BY INDEX_NAME"
        " ORDER BY COLUMNS");
  };
  {
    db::Connection building(shop.ConnectionString());
    const db::NamedLock held(building, "PROD indexes", 0, Error("busy"));
    EXPECT_TRUE(common::UpdateDataBase(shop.db, Upgrader::CashDesk, prompts));
    EXPECT_EQ(prompts.TakeMessages().size(), 4);
    EXPECT_EQ(indexes(), "");
  }
  for (int start = 1; start <= 2; ++start) {
    EXPECT_TRUE(common::UpdateDataBase(shop.db, Upgrader::BackOffice, prompts));
    EXPECT_EQ(indexes(), "COD,DATETIME; DATETIME; DATETIME,TER,NUM") << start;
  }
  EXPECT_EQ(db::ForceIndex(shop.db, "PROD", "COD,DATETIME"), " FORCE INDEX (`COD`)");
}

TEST(Upgrade, AFailedStepIsCompletedByTheNextStart) {
  Shop shop(Shop::Schema::Version0);
  ScriptedPrompts prompts("");
  db::Connection db(shop.ConnectionString());
  // Every distinct write fails the first time that it is sent.
  QSet<QString> sent;
  db.Observe([&](const QString& sql) {
    if (!sql.startsWith("UPDATE") && !sql.startsWith("INSERT") && !sql.startsWith("ALTER TABLE T")) return;
    if (sent.contains(sql)) return;
    sent << sql;
    throw db::Error("injected failure");
  });
  int failures = 0;
  for (; !common::UpdateDataBase(db, Upgrader::CashDesk, prompts); ++failures) {
    ASSERT_EQ(prompts.TakeMessages().last(), "Ошибка обновления базы данных!");
    ASSERT_LT(failures, 100);
  }
  prompts.TakeMessages();
  EXPECT_GT(failures, 10);
  ExpectVersion4(shop);
}

// A register that an earlier version made gets the tables that came since from the back office, once; the
// desks, which may not touch the register, leave it.
TEST(Upgrade, TheBackOfficeCompletesARegisterOfAnEarlierVersion) {
  Shop shop;
  common::CreateRegisterTables(shop.db);
  shop.db.Execute("DROP TABLE DOCSTRETCH");
  ScriptedPrompts prompts("");
  EXPECT_TRUE(common::UpdateDataBase(shop.db, Upgrader::CashDesk, prompts));
  EXPECT_FALSE(db::HasTable(shop.db, "DOCSTRETCH"));
  for (int start = 0; start < 2; ++start) {
    EXPECT_TRUE(common::UpdateDataBase(shop.db, Upgrader::BackOffice, prompts));
    EXPECT_EQ(db::ColumnNames(shop.db, "DOCSTRETCH").join(' '), "DOC HOUR DATEFROM DATETO");
  }
  EXPECT_EQ(prompts.TakeMessage(), "");
}

// The reports that an earlier version posted keep the stretch that they hold at the shop's hour when the
// register is completed, even by a start after one that made the table and went no further; a later start at
// another hour leaves them.
TEST(Upgrade, TheReportsOfAnEarlierVersionKeepTheirStretchOnce) {
  Shop shop;
  common::CreateRegisterTables(shop.db);
  shop.db.Execute("DELETE FROM DOCSTRETCH");
  shop.db.Execute(
      "INSERT INTO JOURNAL (ID,DTYPE,DATEDOC,SUMM,RUN,REZ) VALUES (1,?,'2024-03-04 23:00:00',0,'OK',0),"
      "(2,?,'2024-03-05 23:00:00',0,NULL,0)",
      {QString(common::kDailyReportText), QString(common::kDailyReportText)});
  ScriptedPrompts prompts("");
  for (const int hour : {8, 0}) {
    shop.Set(common::setting::kShiftHour, hour);
    EXPECT_TRUE(common::UpdateDataBase(shop.db, Upgrader::BackOffice, prompts));
    EXPECT_EQ(shop.Value("SELECT * FROM DOCSTRETCH"), "1|8|2024-03-04 08:00:00|2024-03-05 08:00:00") << hour;
  }
}

}  // namespace
