/*
 * Scans the labels that scales print and checks the goods, weight and price read from them. A
 * label holds the code and the weight in grams, and a setting says how many digits the code takes.
 * Draught drinks sold by the litre also lose the weight of their bottle, which is looked up in the
 * tare file. A sale then adds that bottle as goods of its own, while a count sheet keeps only the
 * net weight.
 */
#include "platform/system/text_file.h"
#include "pos/core/install_files.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

class WeighedGoods : public Grocery {
 protected:
  WeighedGoods() {
    shop.AddGoods({.code = 123, .name = "Сыр", .price = "45,60", .wholesale = "40,123"});
    shop.AddGoods({.code = 124, .name = "Пиво разливное", .price = "80"});
    shop.AddGoods({.code = 125, .name = "Вино разливное", .price = "200"});
    for (int code = 901; code <= 904; ++code) shop.AddGoods({.code = code, .name = "Бутылка", .price = "5"});
    // The N7 column separates the two drinks: with 1000 the bottle is taken off, with 500 it is
    // not.
    shop.db.Execute("UPDATE TOVAR SET N7=1000 WHERE COD=124");
    shop.db.Execute("UPDATE TOVAR SET N7=500 WHERE COD=125");
  }
};

TEST_F(WeighedGoods, TheLabelNamesTheGoodsAndTheirWeightForAnyLengthOfCode) {
  const struct {
    // After the leading 23 come the code, the weight and one last digit. With 5 digits
    // 2300123012343 splits into 00123 and 01234, with 4 digits 2301230023451 splits into 0123 and
    // 002345.
    int digits;
    const char* label;
    const char* line;
  } cases[] = {
      {5, "2300123012343", "123|Сыр|1,234|45,60|56,27"},
      {4, "2301230023451", "123|Сыр|2,345|45,60|106,93"},
      {6, "2300012312341", "123|Сыр|1,234|45,60|56,27"},
  };
  for (const auto& c : cases) {
    shop.Set(setting::kWeighedCodeDigits, c.digits);
    desk.LogInAs();
    desk.Scan(c.label);
    EXPECT_THAT(desk.Lines(), ElementsAre(c.line)) << c.label;
    shop.db.Execute("DELETE FROM CHECK1");
  }
}

TEST_F(WeighedGoods, TwoLabelsOfTheSameGoodsAddUpOnOneLine) {
  desk.LogInAs();
  desk.Scan("2300123012343");
  // 500 g more make 1,734, and 45,60 times that is 79,07.
  desk.Scan("2300123005005");
  EXPECT_THAT(desk.Lines(), ElementsAre("123|Сыр|1,734|45,60|79,07"));
  EXPECT_EQ(desk.Total(), "79,07");
}

TEST_F(WeighedGoods, AMalformedOrUnknownLabelIsRefused) {
  desk.LogInAs();
  // The first three fail on length or on a character that is no digit, the fourth on its code. The
  // last is well formed but weighs 0 g, so the quantity check refuses it.
  const struct {
    const char* label;
    const char* message;
  } cases[] = {
      {"23001230123", "Некорректный штрихкод весового товара!"},
      {"230012301X343", "Некорректный штрихкод весового товара!"},
      {"23 0123012343", "Некорректный штрихкод весового товара!"},
      {"2300777012343", "ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!"},
      {"2300123000003", "Введите числовое значение!"},
  };
  for (const auto& c : cases) {
    desk.Scan(c.label);
    EXPECT_EQ(Told(), c.message) << c.label;
  }
  EXPECT_THAT(desk.Lines(), IsEmpty());
}

TEST_F(WeighedGoods, ABottleOfDraughtDrinkLosesItsWeightAndIsSoldAsWell) {
  // Four bottle weights in grams, then the codes of the bottles in the same order. From 1150 g the
  // 500 g bottle is taken, which leaves 650 g of beer and sells code 902. The 2400 g are added in
  // full, hence 3,050.
  sys::WriteLines(desk.machine.home.Path(pos::kTareFile), {"1,350,500,650,800,901,902,903,904"});
  desk.LogInAs();
  desk.Scan("2300124011503");  // 1150 g: the litre bottle
  desk.Scan("2300124024003");  // 2400 g: no bottle is that large
  desk.Scan("2300125011503");  // goods sold by the half
  EXPECT_THAT(desk.Lines(),
              ElementsAre("124|Пиво разливное|3,050|80,00|244,00", "902|Бутылка|1,000|5,00|5,00",
                          "125|Вино разливное|1,150|200,00|230,00"));
}

TEST_F(WeighedGoods, ACountSheetTakesTheNetWeightWithoutTheBottle) {
  sys::WriteLines(desk.machine.home.Path(pos::kTareFile), {"1,350,500,650,800,901,902,903,904"});
  desk.LogInAs();
  desk.State().RevisMode = true;
  desk.Scan("2300124011503");
  // The same label again makes a second line, as a count sheet does not merge.
  desk.Scan("2300124011503");
  EXPECT_THAT(desk.Lines(),
              ElementsAre("124|Пиво разливное|0,650|80,00|52,00", "124|Пиво разливное|0,650|80,00|52,00"));
}

TEST_F(WeighedGoods, AtWholesaleTheWholesalePriceCounts) {
  shop.Set(setting::kInputMode, 2);
  desk.LogInAs();
  desk.State().receipt.OptMode = true;
  desk.Scan("2300123010003");
  // Code 1, the bread, has no wholesale price and must not fall back to its retail price.
  desk.Scan("2300001010003");
  EXPECT_EQ(Told(), "НА выбранный товар НЕТ ОПТОВОЙ ЦЕНЫ!");
  EXPECT_THAT(desk.Lines(), ElementsAre("123|Сыр|1,000|40,123|40,12"));
}

}  // namespace
