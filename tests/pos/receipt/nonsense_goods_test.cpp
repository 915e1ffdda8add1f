// NULLs and nonsense in the catalog: goods that cannot be sold are refused with a message, the rest sell as
// far as their rows make sense, and no receipt line is written from a number that does not fit.

#include "support/desk/grocery.h"

namespace {

using namespace support;

class NonsenseInTheCatalog : public Grocery {
 protected:
  NonsenseInTheCatalog() { shop.AddPerson(5, "Кассир", 3); }
};

TEST_F(NonsenseInTheCatalog, IsRefusedWithAMessageOrSoldAsFarAsItMakesSense) {
  shop.db.Execute("INSERT INTO TOVAR (COD,COD1,BARCODE) VALUES (20,1,'4900')");
  shop.db.Execute(
      "INSERT INTO TOVAR (COD,COD1,NAME,PRISE,BARCODE,N1,N5,N7) VALUES (21,1,?,1000,'4901',99,-3,-1000)",
      {"Кефир\x1b[0m\t1%"});
  shop.db.Execute("INSERT INTO TOVAR (COD,COD1,NAME,PRISE,BARCODE) VALUES (22,1,'Золото',?,'4902')",
                  {std::numeric_limits<std::int64_t>::max()});
  desk.LogIn("Кассир", "1");
  const struct {
    const char* scan;
    const char* told;
    int lines;
  } cases[] = {
      {"4900", "НА выбранный товар НЕТ РОЗНИЧНОЙ ЦЕНЫ!", 0},
      {"4901", "", 1},
      {"4902", "Число вне допустимого диапазона!", 1},
  };
  for (const auto& c : cases) {
    desk.Scan(c.scan);
    EXPECT_EQ(desk.prompts.TakeMessage(), c.told) << c.scan;
    EXPECT_EQ(desk.Lines().size(), c.lines) << c.scan;
    EXPECT_EQ(shop.Count("CHECK1"), c.lines) << c.scan;
  }
  ASSERT_EQ(desk.Lines().size(), 1);
  EXPECT_TRUE(desk.Lines()[0].startsWith("21|")) << desk.Lines()[0];
  desk.PayCash("100");
  EXPECT_EQ(shop.Count("KASSA"), 1) << desk.prompts.TakeMessage();
}

}  // namespace
