/*
 * Checks the purge of old sales and the cut of the annulment log, run on a connection of their
 * own, db, while shop.db fills and reads the tables.
 */
#include "common/sales_purge.h"

#include <gtest/gtest.h>

#include "support/shop.h"

namespace {

class SalesPurge : public testing::Test {
 protected:
  void LogAnnulments(int first, int last) {
    std::vector<db::Values> rows;
    for (int n = first; n <= last; ++n) rows.push_back({n, QString("время %1.").arg(n), 5});
    shop.db.InsertRows("SPION", "COD,DATETIME,REZ", rows);
  }

  support::Shop shop;
  db::Connection db{shop.ConnectionString()};
  const QDate lastDay{2004, 12, 31};
};

TEST_F(SalesPurge, CutsALongAnnulmentLogToTheTimesOfItsLastHundredRows) {
  LogAnnulments(1, 1000);
  shop.db.Execute("DROP TABLE AKZMARK");
  EXPECT_EQ(common::DeleteOldSales(db, {.lastDay = lastDay, .exciseStamps = true, .annulmentLog = true}),
            std::nullopt);
  // A log of 1000 rows is left whole; the 1001st row below brings on the cut.
  EXPECT_EQ(shop.Count("SPION WHERE REZ=5"), 1000);

  LogAnnulments(1001, 1001);
  // Rows are kept by time, not by place: the last hundred, 902 to 1001, include 950, so row 3,
  // given that time, stays too. That makes 101 rows, and their REZ goes from 5 to 0.
  shop.db.Execute("UPDATE SPION SET DATETIME='время 950.' WHERE COD=3");
  EXPECT_EQ(common::DeleteOldSales(db, {.lastDay = lastDay}), std::nullopt);
  EXPECT_EQ(shop.Count("SPION"), 1001);
  EXPECT_EQ(common::DeleteOldSales(db, {.lastDay = lastDay, .annulmentLog = true}), std::nullopt);
  EXPECT_EQ(shop.Value("SELECT COUNT(*),MAX(REZ) FROM SPION"), "101|0");
  EXPECT_EQ(shop.Value("SELECT COD FROM SPION LIMIT 2"), "3; 902");
}

TEST_F(SalesPurge, NeitherHoldsUpNorLosesWhatADeskWritesMeanwhile) {
  shop.db.Execute("INSERT INTO PROD (DATETIME) VALUES ('2004-01-01')");
  LogAnnulments(1, 1001);
  shop.db.Execute("SET SESSION innodb_lock_wait_timeout=1");
  int written = 0;
  // Statements of the purge are met by inserts from the other connection. A lock that blocks one
  // makes it fail after the second set above, not after a long wait.
  db.Observe([&](const QString&) {
    shop.db.Execute("INSERT INTO PROD (DATETIME) VALUES (NOW())");
    shop.db.Execute("INSERT INTO SPION (COD,DATETIME,REZ) VALUES (0,?,0)", {++written});
  });
  EXPECT_EQ(common::DeleteOldSales(db, {.lastDay = lastDay, .annulmentLog = true}), std::nullopt);
  EXPECT_EQ(shop.Count("PROD"), written);
  EXPECT_EQ(shop.Count("SPION WHERE COD=0"), written);
}

}  // namespace
