#include "setup/installer.h"

#include <gtest/gtest.h>

#include "common/passwords.h"
#include "platform/db/structure.h"
#include "support/shop.h"

namespace {

using namespace support;

TEST(Installer, AddsOneManagerWithAHashedPassword) {
  Shop shop;
  EXPECT_TRUE(setup::AddFirstUser(shop.db, "secret"));
  EXPECT_FALSE(setup::AddFirstUser(shop.db, "other"));
  EXPECT_EQ(shop.Value("SELECT COD,NAME,ROLE FROM PERSON"), "1|Администратор|3");
  const QString stored = shop.Value("SELECT PASS FROM PERSON");
  EXPECT_FALSE(stored.contains("secret"));
  EXPECT_TRUE(common::PasswordMatches(stored, "secret"));
}

TEST(Installer, WidensAPasswordColumnTooShortForAHashAndNeverStoresAPasswordInClear) {
  Shop shop;
  shop.db.Execute("ALTER TABLE PERSON MODIFY PASS varchar(20)");
  EXPECT_THROW(setup::AddFirstUser(shop.db, "secret"), Error);
  EXPECT_EQ(shop.Count("PERSON"), 0);

  shop.AddPerson(5, "Анна", 1, "пароль");
  setup::Install(shop.db);
  EXPECT_TRUE(common::CanStorePasswordHash(shop.db));
  EXPECT_EQ(shop.Value("SELECT PASS FROM PERSON"), "пароль");
  shop.db.Execute("DELETE FROM PERSON");
  EXPECT_TRUE(setup::AddFirstUser(shop.db, "secret"));
  EXPECT_TRUE(common::IsPasswordHash(shop.Value("SELECT PASS FROM PERSON")));
}

TEST(Installer, OnAShopWithDataItOnlyAddsWhatIsMissing) {
  Shop shop;
  shop.AddGoods({.ukt = "2203"});
  shop.Set(common::setting::ReceiptCounter(1), 77);
  shop.db.Execute("UPDATE HOTKEYS SET CODE=1");
  const QStringList rows = shop.Fingerprint();
  const QStringList indexes = shop.Rows("SHOW CREATE TABLE TOVAR");
  shop.db.Execute("DROP TABLE CHECK3, CHECK20, AKZMARK");
  shop.db.Execute("DELETE FROM TERMINAL WHERE TER=5");

  setup::Install(shop.db);
  EXPECT_EQ(shop.Fingerprint(), rows);
  EXPECT_EQ(shop.Rows("SHOW CREATE TABLE TOVAR"), indexes);
  EXPECT_EQ(db::ColumnNames(shop.db, "CHECK3"), db::ColumnNames(shop.db, "CHECK1"));
}

}  // namespace
