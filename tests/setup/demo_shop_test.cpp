#include "setup/demo_shop.h"

#include <gtest/gtest.h>

#include "common/register_tables.h"
#include "setup/demo_goods.h"
#include "setup/installer.h"
#include "support/shop.h"

namespace {

using namespace support;

// Before the shop opens, when today's sales are hardest to fit in.
const QDateTime kNow(QDate(2024, 3, 10), QTime(0, 20));

// The posted rows whose link does not name the next posted row of their goods, by date and then ID. A row
// followed by one of its own document, or by none, links to nothing.
const char* const kMisLinked =
    "REGISTR R WHERE RUN=1 AND NOT (DOCNEXT,DATENEXT) <=> (SELECT IF(S.DOC<>R.DOC,S.DOC,NULL),"
    "IF(S.DOC<>R.DOC,S.DATEDOC,NULL) FROM REGISTR S WHERE S.RUN=1 AND S.COD=R.COD"
    " AND (S.DATEDOC,S.ID)>(R.DATEDOC,R.ID) ORDER BY S.DATEDOC,S.ID LIMIT 1)";

TEST(DemoShop, ItsBooksAgree) {
  Shop shop;
  ASSERT_TRUE(setup::AddDemoShop(shop.db, kNow, "secret"));
  EXPECT_EQ(shop.Value("SELECT COUNT(DISTINCT DATE(DATETIME)), MAX(DATETIME)<=? FROM PROD", {kNow}), "7|1");
  EXPECT_EQ(shop.Value("SELECT N3 FROM CONST WHERE COD=7"), "-1");
  EXPECT_EQ(
      shop.Value("SELECT DTYPE,MIN(DATEDOC),MAX(DATEDOC),COUNT(*) FROM JOURNAL GROUP BY DTYPE ORDER BY 2"),
      "Приходная накладная|2024-03-03 18:00:00|2024-03-03 18:00:00|1; "
      "Дневной Отчёт|2024-03-04 23:00:00|2024-03-08 23:00:00|5");

  const char* faults[] = {
      "PROD WHERE SUM2<>KOL*PRISE/1000-SKID OR (TER,NUM,DATETIME) NOT IN (SELECT TER,NUM,DAT FROM KASSA)",
      "KASSA K WHERE NUM>0 AND NOT (SUM1*1000,SKID*1000) <=>"
      " (SELECT SUM(P.SUM2+P.SKID),SUM(P.SKID) FROM PROD P WHERE P.TER=K.TER AND P.NUM=K.NUM)",
      "KASSA WHERE SUM2<>IF(OPER LIKE '% ТЕРМИНАЛ',0,SUM1-SKID)",
      "KASSA WHERE (N4 IS NULL)<>(DAT>='2024-03-10')",
      "(SELECT 1 FROM KASSA WHERE N4=10 GROUP BY TER,DATE(DAT) HAVING SUM(SUM2+PLUS-MINUS)<>0) Drawers",
      "CONST WHERE N4<>(SELECT COUNT(*) FROM KASSA WHERE TER=COD AND NUM>0)",
      // The opening stock and the closed days are in the register; the sold counters hold the sales that no
      // report holds yet, yesterday's and today's, and a service's those of today's shift.
      "TOVAR T WHERE N6 IS NULL AND OST-KOL<>150000-(SELECT IFNULL(SUM(P.KOL),0) FROM PROD P WHERE P.COD=T.COD)",
      "TOVAR T WHERE NOT OST<=>(SELECT IFNULL(SUM(R.KOL),0) FROM REGISTR R WHERE R.COD=T.COD AND R.RUN=1)",
      "TOVAR T WHERE KOL<>(SELECT IFNULL(SUM(P.KOL),0) FROM PROD P WHERE P.COD=T.COD"
      " AND P.DATETIME>=IF(T.N6 IS NULL,'2024-03-09','2024-03-10'))",
      "REGISTR R WHERE RUN=1 AND OSTKOL<>(SELECT SUM(S.KOL) FROM REGISTR S"
      " WHERE S.COD=R.COD AND S.RUN=1 AND S.DATEDOC<=R.DATEDOC)",
      kMisLinked,
      "REGISTR WHERE RUN<>(REZ=0)",
      "JOURNAL J WHERE RUN IS NULL OR DTYPE='Дневной Отчёт' AND SUMM<>"
      "(SELECT SUM(P.SUM2) FROM PROD P WHERE DATE(P.DATETIME)=DATE(J.DATEDOC))",
      "DISCOUNT WHERE TOTAL<>1+(SELECT IFNULL(SUM(SUM1),0)*100 FROM KASSA WHERE N5=REZ)",
      "HOTKEYS WHERE (CODE<>0 OR ID<10) AND CODE NOT IN (SELECT COD FROM TOVAR)",
      "TOVAR WHERE LEFT(BARCODE,2) IN ('20','23','98')",
  };
  for (const char* rows : faults) EXPECT_EQ(shop.Count(rows), 0) << rows;

  // The check of the links finds them lost, or leading where the register does not go on.
  const char* spoilt[] = {
      "UPDATE REGISTR SET DOCNEXT=NULL,DATENEXT=NULL",
      "UPDATE REGISTR SET DOCNEXT=1,DATENEXT='2024-03-03 18:00:00' WHERE RUN=1 ORDER BY DATEDOC DESC,ID DESC"
      " LIMIT 1",
      "UPDATE REGISTR SET DATENEXT=DATENEXT+INTERVAL 1 DAY WHERE DOCNEXT IS NOT NULL ORDER BY ID LIMIT 1",
  };
  for (const char* spoil : spoilt) {
    const db::Transaction undone(shop.db);
    shop.db.Execute(spoil);
    EXPECT_GT(shop.Count(kMisLinked), 0) << spoil;
  }
}

TEST(DemoShop, GoesOnlyIntoAnEmptyDatabase) {
  Shop real;
  real.AddGoods({.code = 101});
  const QStringList before = real.Fingerprint();
  EXPECT_FALSE(setup::AddDemoShop(real.db, kNow, "secret"));
  EXPECT_EQ(real.Fingerprint(), before);
  EXPECT_EQ(setup::DemoHints(real.db), "");
  EXPECT_EQ(setup::DemoOfficeHints(real.db, kNow), "");

  // A shop that has so far kept only its stock documents.
  for (const char* rows : {"JOURNAL (DATEDOC,RUN) VALUES ('2024-03-01','OK')",
                           "REGISTR (DOC,COD,KOL,DATEDOC,RUN) VALUES (1,101,1000,'2024-03-01',1)"}) {
    Shop stock;
    common::CreateRegisterTables(stock.db);
    stock.db.Execute(QString("INSERT INTO ") + rows);
    const QStringList held = stock.Fingerprint();
    EXPECT_FALSE(setup::AddDemoShop(stock.db, kNow, "secret")) << rows;
    EXPECT_EQ(stock.Fingerprint(), held) << rows;
  }

  Shop unused;
  setup::AddFirstUser(unused.db, "secret");
  EXPECT_TRUE(setup::AddDemoShop(unused.db, kNow, "other"));
  EXPECT_TRUE(setup::DemoHints(unused.db).contains("Ковальчук Анна with the password 1111"));
}

TEST(DemoShop, BarcodesEndWithTheirCheckDigit) {
  EXPECT_EQ(setup::Ean13("123456789012"), "1234567890128");
  EXPECT_EQ(setup::Ean13("000000000055"), "0000000000550");
}

}  // namespace
