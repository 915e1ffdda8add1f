// NULLs and nonsense in the shop's settings: the desk takes the defaults, stores them, and loses no sale.

#include "support/desk/grocery.h"

namespace {

using namespace support;
namespace setting = common::setting;

class NonsenseInSettings : public Grocery {
 protected:
  // Has no password argument, yet the tests log this person in with 1.
  NonsenseInSettings() { shop.AddPerson(5, "Кассир", 3); }
};

TEST_F(NonsenseInSettings, GetsTheDefaultsStoredAndTheDeskSells) {
  const struct {
    common::Setting setting;
    const char* stored;
    const char* after;
  } cases[] = {
      {setting::kCardPrefix, "x2", "20"},
      {setting::kWeighedPrefix, "-5", "23"},
      {setting::kWeighedCodeDigits, "999999999", "5"},
      {setting::kLanguage, "256", "0"},
      {setting::kCigarettePercent, "1e5", "0"},
      {setting::kStampRule, nullptr, "0"},
      {setting::kStockHidden, "  ", "0"},
      {setting::ScalesModel(1), "\x01", "0"},
  };
  // A null pointer becomes an empty db::Value, which stores NULL; the other texts are stored as
  // they are. All of this happens before the login that has to repair it.
  for (const auto& c : cases) shop.Set(c.setting, c.stored ? db::Value(c.stored) : db::Value());
  desk.LogIn("Кассир", "1");
  for (const auto& c : cases) {
    // The column name is put into the text because SQL cannot bind a name as a parameter; the row
    // number is bound.
    EXPECT_EQ(shop.Value(QString("SELECT %1 FROM CONST WHERE COD=?").arg(c.setting.field), {c.setting.row}),
              c.after)
        << c.setting.field << " of row " << c.setting.row;
  }
  const pos::Settings& settings = desk.State().settings;
  EXPECT_EQ(settings.DkPrefix, 20);
  EXPECT_EQ(settings.VesPrefix, 23);
  EXPECT_EQ(settings.VesFormat, 5);
  EXPECT_EQ(desk.State().Lng, 0);

  // Read with the defaults just restored, the barcode splits into prefix 23, goods code 00001,
  // weight 00150 and a check digit. That gives 0,150 of goods 1.
  desk.Scan("2300001001500");
  ASSERT_EQ(desk.Lines().size(), 1);
  EXPECT_TRUE(desk.Lines()[0].startsWith("1|Хлеб белый|0,150|")) << desk.Lines()[0];
}

TEST_F(NonsenseInSettings, OfTheReceiptCounterIsToldAndTheReceiptStaysOpen) {
  desk.LogIn("Кассир", "1");
  desk.Scan(kBread);
  // One counter is no number, and the other is the largest signed 32-bit value, which has no room
  // for the next receipt.
  for (const char* counter : {"abc", "2147483647"}) {
    shop.Set(setting::ReceiptCounter(1), counter);
    desk.PayCash("20");
    EXPECT_NE(desk.prompts.TakeMessage(), "") << counter;
    EXPECT_EQ(shop.Count("KASSA"), 0) << counter;
    EXPECT_EQ(shop.Count("CHECK1"), 1) << counter;
    while (FindWindow("Dialog1")) Press(Qt::Key_Escape);
  }
  // With a sound counter the same open receipt can be paid, and it gets the number after 7.
  shop.Set(setting::ReceiptCounter(1), "7");
  desk.PayCash("20");
  EXPECT_EQ(shop.Value("SELECT NUM,SUM1 FROM KASSA"), "8|12.500");
}

}  // namespace
