/*
 * Enters goods by code, through double clicks in touch mode or by calling pos::AddItemByCode
 * directly, and compares the receipt lines, the messages and the returned success. The cases cover
 * portions, the bounds of the quantity, the count sheet's looser rules, refusals, wholesale prices
 * and cigarettes. Settings are written before the login, and the wholesale flag is set on the
 * receipt after it.
 */
#include "pos/receipt/goods_entry.h"
#include "pos/salewindow/sale_window.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

/// Goods entered by their code alone, as the touch screen's tiles and keypads do.
class EntryByCode : public Grocery {
 protected:
  EntryByCode() {
    shop.AddGoods({.code = 7, .name = "Пицца", .price = "200", .wholesale = "150,125"});
    // The portion in thousandths: one double click enters 0,250, two make 0,500 at 200,00, which
    // costs 100,00.
    shop.db.Execute("UPDATE TOVAR SET N7=250 WHERE COD=7");
  }
  // The quantity must parse as a number, since the result of ParseNumber is dereferenced
  // unchecked.
  bool Add(int code, const QString& quantity = "1") {
    return pos::AddItemByCode(static_cast<pos::Form1*>(desk.Window())->GetTill(), code,
                              *ParseNumber(quantity));
  }
};

TEST_F(EntryByCode, ADoubleClickInTouchModeEntersAPortionAndAddsToItsLine) {
  shop.Set(setting::kInputMode, 1);
  desk.LogInAs();
  auto* const goods = Child<forms::DataGrid>(desk.Window(), "DataGrid1");
  // Looks the row up by name, so the test does not depend on the order of the goods in the grid.
  int pizza = 0;
  while (pizza < goods->RowCount() && goods->Text(pizza, 1) != "Пицца") ++pizza;
  DoubleClickRow(goods, pizza);
  DoubleClickRow(goods, pizza);
  EXPECT_THAT(desk.Lines(), ElementsAre("7|Пицца|0,500|200,00|100,00"));
  EXPECT_EQ(desk.Total(), "100,00");
}

TEST_F(EntryByCode, TheQuantityKeepsWithinItsBoundsExceptOnACountSheet) {
  desk.LogInAs();
  // Just outside the range, which runs from 0,001 to 9999 with both ends allowed, as the next two
  // entries show.
  for (const char* quantity : {"0,0009", "9999,5", "-1"}) {
    EXPECT_FALSE(Add(1, quantity)) << quantity;
    EXPECT_EQ(Told(), "Введите числовое значение!");
  }
  EXPECT_TRUE(Add(1, "0,001"));
  EXPECT_TRUE(Add(2, "9999"));
  EXPECT_THAT(desk.Lines(),
              ElementsAre("1|Хлеб белый|0,001|12,50|0,01", "2|Молоко 2,5% 1л|9999,000|35,90|358964,10"));

  desk.prompts.WillConfirm();
  desk.Choose("mnuChekDelete");
  desk.prompts.WillConfirm();
  desk.Choose("mnuRevis");
  // A fixed clock makes the T1 column of the count sheet predictable.
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15));
  shop.db.Execute("UPDATE TOVAR SET PRISE=0 WHERE COD=1");
  // A count sheet takes zero, negative quantities and goods without a price, and keeps each entry
  // on its own line. Only the upper bound still holds.
  for (const char* quantity : {"0", "-2", "1"}) EXPECT_TRUE(Add(1, quantity)) << quantity;
  EXPECT_FALSE(Add(1, "9999,5"));
  EXPECT_EQ(Told(), "Введите числовое значение!");
  EXPECT_EQ(shop.Value("SELECT KOL,T1 FROM CHECK1"), "0|9:30:15; -2|9:30:15; 1|9:30:15");
  EXPECT_EQ(desk.Text("TextRezerv"), "3");
}

TEST_F(EntryByCode, RefusesWhatCannotBeSoldThisWay) {
  shop.Set(setting::kStampRule, 2);
  // Cigarettes without a price: the refusal has to come before the question for the pack price.
  shop.AddGoods({.code = 8, .name = "Бесплатно", .price = "0", .excise = common::ExciseKind::Cigarettes});
  desk.LogInAs();
  const struct {
    int code;
    QString message;
  } cases[] = {
      {77, "ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!"},
      {8, "НА выбранный товар НЕТ РОЗНИЧНОЙ ЦЕНЫ!"},
      {3,
       "Для этого товара необходимо сканирование кода акцизной марки!\n\rДобавить товар в чек можно только через "
       "сканер штрих-кодов..."},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Add(c.code)) << c.code;
    EXPECT_EQ(Told(), c.message);
    EXPECT_EQ(desk.prompts.lastBox.icon, forms::Icon::Critical) << c.code;
  }
  desk.State().receipt.OptMode = true;
  EXPECT_FALSE(Add(1));
  EXPECT_EQ(Told(), "НА выбранный товар НЕТ ОПТОВОЙ ЦЕНЫ!");
  // The quantity counts portions here too: 4 of 0,250 make 1,000. The wholesale price of 150,125
  // is rounded to 150,13.
  EXPECT_TRUE(Add(7, "4"));
  EXPECT_THAT(desk.Lines(), ElementsAre("7|Пицца|1,000|150,13|150,13"));
}

TEST_F(EntryByCode, CigarettesAskThePackPriceAndEachPackIsALineOfItsOwn) {
  shop.Set(setting::kCigarettePercent, 10);
  desk.LogInAs();
  desk.prompts.WillType("50");
  // The typed 50 gets the 10 % surcharge and becomes 55, so two packs cost 110. One entry makes
  // one line, whatever its quantity.
  EXPECT_TRUE(Add(4, "2"));
  EXPECT_EQ(desk.prompts.lastQuestion.proposal, "40,00");
  for (const char* refused : {"0", "-5", "пять"}) {
    desk.prompts.WillType(refused);
    EXPECT_FALSE(Add(4));
    EXPECT_EQ(Told(), "Неверно введена цена! Выберите товар снова...") << refused;
  }
  desk.prompts.WillType("");
  EXPECT_FALSE(Add(4));
  EXPECT_TRUE(Add(1));
  // With cigarettes on the receipt, equal goods no longer merge, so the bread stands there twice.
  EXPECT_TRUE(Add(1));
  EXPECT_EQ(shop.Value("SELECT COD,KOL,PRISE,COST FROM CHECK1"), "4|2|55|110; 1|1|12.5|12.5; 1|1|12.5|12.5");
}

}  // namespace
