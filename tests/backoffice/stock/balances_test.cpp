#include "backoffice/stock/balances.h"

#include <gtest/gtest.h>

#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/register_setup.h"
#include "common/register_tables.h"
#include "support/shop.h"

namespace backoffice {
namespace {

using support::Sum;
using support::Units;

class Register : public testing::Test {
 protected:
  void AddRows(const QString& rows) {
    common::CreateRegisterTables(shop.db);
    shop.db.Execute("INSERT INTO REGISTR (COD,DOCTYP,DATEDOC,KOL,SUMM,OSTKOL,RUN) VALUES " + rows);
  }
  QString Mode() { return shop.Value("SELECT N3 FROM CONST WHERE COD=7"); }

  support::Shop shop;
  support::ScriptedPrompts prompts{"ZENTOR"};
};

TEST_F(Register, IsCreatedOnlyOnRequestAndKeepsItsRows) {
  CreateRegistr(shop.db, prompts, false);
  EXPECT_EQ(Mode(), "0");
  EXPECT_FALSE(common::HasRegisterTables(shop.db));
  EXPECT_EQ(GetOstKol(shop.db, 1), Quantity());

  shop.db.Execute("INSERT INTO TOVAR (COD,COD1) VALUES (1,1)");
  for (const bool oldServer : {true, false}) {
    prompts.WillConfirm(oldServer);
    CreateRegistr(shop.db, prompts, true);
    shop.db.Execute("INSERT INTO JOURNAL (SUMM) VALUES (1)");
  }
  EXPECT_EQ(Mode(), "-1");
  EXPECT_EQ(shop.Count("JOURNAL"), 2);
  EXPECT_EQ(shop.Value("SELECT N5,N7 FROM TOVAR"), "0|0");
}

TEST_F(Register, AnswersFromTheLatestPostedRow) {
  AddRows(
      "(1,1,'2024-03-02 10:00:00',2000,24689,5000,1),"  // 12,3445 a unit
      "(1,3,'2024-03-02 10:00:00',-1000,-9000,4000,1),"
      "(1,1,'2024-03-01 10:00:00',3000,30000,3000,1),"
      "(1,1,'2024-03-03 10:00:00',1000,99000,0,0),"
      "(2,1,'2024-03-01 10:00:00',0,5000,0,1)");
  const int codes[] = {1, 2, 3};
  const QDateTime first({2024, 3, 1}, {10, 0});

  for (const Quantity balance : {GetOstKol(shop.db, 1), Balances(shop.db)[1], Balances(shop.db, codes)[1]}) {
    EXPECT_EQ(balance, Units("4"));
  }
  for (const Money price : {GetLastPurchasePrice(shop.db, 1), LastPurchasePrices(shop.db)[1],
                            LastPurchasePrices(shop.db, codes)[1]}) {
    EXPECT_EQ(price, Sum("12,344"));
  }
  EXPECT_EQ(GetOstKolDate(shop.db, 1, first), Units("3"));
  EXPECT_EQ(BalancesAt(shop.db, first)[1], Units("3"));
  EXPECT_EQ(GetOstKolDate(shop.db, 1, first.addSecs(-1)), Quantity());
  EXPECT_EQ(GetLastPurchasePrice(shop.db, 2), Money());
  EXPECT_EQ(Balances(shop.db)[3], Quantity());

  shop.db.Execute("ALTER TABLE REGISTR DROP OSTKOL");
  EXPECT_THROW(GetOstKol(shop.db, 1), db::Error);
}

TEST_F(Register, RefreshGivesTheCatalogItsBalancesAndTheSalesOfTodaysShift) {
  shop.AddGoods({.code = 1, .stock = "7", .extraBarcodes = {"482"}});
  shop.AddGoods({.code = 2, .stock = "9"});
  shop.Set(common::setting::kShiftHour, 8);
  shop.db.Execute("UPDATE TOVAR SET KOL=500");
  shop.db.Execute(
      "INSERT INTO PROD (COD,KOL,DATETIME) VALUES (1,1,'2024-03-05 07:59:59'),(1,20,'2024-03-05 08:00:00'),"
      "(1,300,'2024-03-06 07:59:59'),(1,4000,'2024-03-06 08:00:00')");
  const auto refresh = [&] { RefreshTovOst(shop.db, {2024, 3, 5}); };
  const QString catalog = "SELECT COD,OST,KOL FROM TOVAR ORDER BY COD";

  refresh();
  EXPECT_EQ(shop.Value(catalog), "1|7000|320; 1|7000|320; 2|9000|0");

  AddRows("(1,1,'2024-03-01 10:00:00',3000,30000,3000,1)");
  support::ExpectAllOrNothing(shop, shop.db, prompts, refresh);
  EXPECT_EQ(shop.Value(catalog), "1|3000|320; 1|3000|320; 2|0|0");
}

}  // namespace
}  // namespace backoffice
