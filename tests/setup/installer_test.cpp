/*
 * Runs the installer on new, used and outdated shop databases and checks that it adds what is
 * missing and leaves existing data alone. The first user is added separately from the tables, and
 * the password column must be wide enough for a hash by then. Each test has its own Shop, so none
 * depends on another.
 */
#include "setup/installer.h"

#include <gtest/gtest.h>

#include "common/passwords.h"
#include "common/register_tables.h"
#include "platform/db/structure.h"
#include "support/shop.h"

namespace {

using namespace support;

TEST(Installer, AddsOneManagerWithAHashedPassword) {
  Shop shop;
  EXPECT_TRUE(setup::AddFirstUser(shop.db, "secret"));
  // Returns false because a person exists by now; the checks below show that the first password
  // stayed in force.
  EXPECT_FALSE(setup::AddFirstUser(shop.db, "other"));
  EXPECT_EQ(shop.Value("SELECT COD,NAME,ROLE FROM PERSON"), "1|Администратор|3");
  const QString stored = shop.Value("SELECT PASS FROM PERSON");
  EXPECT_FALSE(stored.contains("secret"));
  EXPECT_TRUE(common::PasswordMatches(stored, "secret"));
}

TEST(Installer, WidensAPasswordColumnTooShortForAHashAndNeverStoresAPasswordInClear) {
  Shop shop;
  shop.db.Execute("ALTER TABLE PERSON MODIFY PASS varchar(20)");
  // With 20 characters there is no room for a hash. The call fails before it adds anyone, instead
  // of storing a cut-off hash or the plain text.
  EXPECT_THROW(setup::AddFirstUser(shop.db, "secret"), Error);
  EXPECT_EQ(shop.Count("PERSON"), 0);

  shop.AddPerson(5, "Анна", 1, "пароль");
  setup::Install(shop.db);
  EXPECT_TRUE(common::CanStorePasswordHash(shop.db));
  EXPECT_EQ(shop.Value("SELECT PASS FROM PERSON"), "пароль");
  // AddFirstUser adds someone only while the table is empty, so the person with the old password
  // has to go first.
  shop.db.Execute("DELETE FROM PERSON");
  EXPECT_TRUE(setup::AddFirstUser(shop.db, "secret"));
  EXPECT_TRUE(common::IsPasswordHash(shop.Value("SELECT PASS FROM PERSON")));
}

TEST(Installer, OnAShopWithDataItOnlyAddsWhatIsMissing) {
  Shop shop;
  shop.AddGoods({.ukt = "2203"});
  shop.Set(common::setting::ReceiptCounter(1), 77);
  shop.db.Execute("UPDATE HOTKEYS SET CODE=1");
  // Taken before the tables and the terminal row are removed, so that equality afterwards shows
  // the loss made good and the rest untouched.
  const QStringList rows = shop.Fingerprint();
  const QStringList indexes = shop.Rows("SHOW CREATE TABLE TOVAR");
  shop.db.Execute("DROP TABLE CHECK3, CHECK20, AKZMARK");
  shop.db.Execute("DELETE FROM TERMINAL WHERE TER=5");

  setup::Install(shop.db);
  EXPECT_EQ(shop.Fingerprint(), rows);
  EXPECT_EQ(shop.Rows("SHOW CREATE TABLE TOVAR"), indexes);
  EXPECT_EQ(db::ColumnNames(shop.db, "CHECK3"), db::ColumnNames(shop.db, "CHECK1"));
}

TEST(Installer, TurnsTheNumberedWorkingLinesOfAnEarlierVersionIntoThoseOfTheirType) {
  Shop shop;
  common::CreateRegisterTables(shop.db);
  shop.db.Execute("INSERT INTO DOCUMENT (COD,TYP) VALUES (1,1),(2,11),(3,27),(4,0)");
  shop.db.Execute("INSERT INTO DOCINVENT (DOC,COD) VALUES (-1,1),(-2,2),(5,3)");
  shop.db.Execute("INSERT INTO DOCPRICE (DOC,COD) VALUES (-3,4),(6,5)");

  setup::Install(shop.db);
  // Types 11 and 27 become 1 and 7, their last digit, while 1 and 0 stay. In the two tables below,
  // the numbers -2 and -3 become -1, and the positive document numbers 5 and 6 are kept.
  EXPECT_EQ(shop.Value("SELECT COD,TYP FROM DOCUMENT ORDER BY ID"), "1|1; 2|1; 3|7; 4|0");
  EXPECT_EQ(shop.Value("SELECT COD,DOC FROM DOCINVENT ORDER BY ID"), "1|-1; 2|-1; 3|5");
  EXPECT_EQ(shop.Value("SELECT COD,DOC FROM DOCPRICE ORDER BY ID"), "4|-1; 5|6");
}

}  // namespace
