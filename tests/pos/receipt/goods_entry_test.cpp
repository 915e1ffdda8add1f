/*
 * Puts goods on a receipt by scanner, quantity box, mouse and keys, takes them off again, and
 * compares the grid, the CHECK1 table and the messages. An entry finds the goods, checks their
 * price, asks for whatever the goods need (a pack price, a number of parts or an excise stamp) and
 * then joins an existing line or starts a new one. Removal runs the other way, depends on the role
 * and leaves a trace in SPION. Many cases share one receipt, so their totals build on each other.
 */
#include "pos/core/excise_stamps.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

using Entry = Grocery;

// The short barcode belongs to the milk as well, so it raises the first line to 2,000 although the
// bread came in between.
TEST_F(Entry, EachBarcodeOfAnItemAddsToItsOneLine) {
  desk.LogInAs();
  for (const char* barcode : {kMilk, kBread, "4820"}) desk.Scan(barcode);
  EXPECT_THAT(desk.Lines(),
              ElementsAre("2|Молоко 2,5% 1л|2,000|35,90|71,80", "1|Хлеб белый|1,000|12,50|12,50"));
  EXPECT_EQ(desk.Total(), "84,30");
  EXPECT_EQ(desk.Text("TextSumK"), "3");
  EXPECT_EQ(Focused(), "DataGrid1");
}

// The desk takes the lines from what it last saw, unless the table changed behind it.
TEST_F(Entry, AScanSeesWhatWasRemovedOrChangedInTheTableMeanwhile) {
  desk.LogInAs();
  for (const char* barcode : {kMilk, kBread, kMilk}) desk.Scan(barcode);
  // The milk's line vanishes behind the desk's back, and the next scan must add to the bread
  // without bringing the milk back.
  shop.db.Execute("DELETE FROM CHECK1 WHERE COD=2");
  desk.Scan(kBread);
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб белый|2,000|12,50|25,00"));
  // The quantity of 5 must survive the next scan and reach the sale; a stale copy of the line
  // would sell 2.
  shop.db.Execute("UPDATE CHECK1 SET KOL=5,COST=62.5");
  desk.Scan(kMilk);
  EXPECT_THAT(desk.Lines(),
              ElementsAre("1|Хлеб белый|5,000|12,50|62,50", "2|Молоко 2,5% 1л|1,000|35,90|35,90"));
  desk.PayCash();
  // PROD keeps quantities in thousandths.
  EXPECT_EQ(shop.Value("SELECT COD,KOL FROM PROD ORDER BY ID"), "1|5000; 2|1000");
}

TEST_F(Entry, AScanThatNamesNothingSellableIsRefused) {
  // Goods that really carry the barcode "0", so its refusal below is a rule and not a failed
  // search.
  shop.AddGoods({.code = 7, .barcode = "0"});
  shop.AddGoods({.code = 8, .price = "0", .barcode = "488"});
  desk.LogInAs();
  for (const char* barcode : {"0", "", "0481", "48", "' OR 1=1"}) {
    desk.Scan(barcode);
    EXPECT_EQ(Told(), "ТАКОГО ШТРИХКОДА В БАЗЕ ДАННЫХ НЕТ!") << barcode;
  }
  // Found, but without a price, which gives a different message from an unknown barcode.
  desk.Scan("488");
  EXPECT_EQ(Told(), "НА выбранный товар НЕТ РОЗНИЧНОЙ ЦЕНЫ!");
  EXPECT_THAT(desk.Lines(), IsEmpty());
}

TEST_F(Entry, AMergeAddsToOneLineOnlyAndKeepsItsPrice) {
  // Two equal rows at 10,00, while the catalog says 12,50. Both entries go to the first one at its
  // own price: 1 + 1 + 0,5 make 2,500 for 25,00.
  shop.db.Execute(
      "INSERT INTO CHECK1 (COD,NAME,KOL,PRISE,COST) VALUES (1,'Хлеб',1,10,10), (1,'Хлеб',1,10,10)");
  desk.LogInAs();
  desk.Scan(kBread);
  desk.Enter(1, "0,5");
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб|2,500|10,00|25,00", "1|Хлеб|1,000|10,00|10,00"));
}

TEST_F(Entry, TheQuantityBoxTakesOnlyAQuantityWithinBounds) {
  desk.LogInAs();
  const struct {
    // What the box holds after the refusal: text is cleared, a quantity that is too small becomes
    // 1, and one that is too large stays as typed.
    QString typed, left;
  } refused[] = {{"два", ""}, {"0,0009", "1"}, {"-1", "1"}, {"9999,001", "9999,001"}};
  for (const auto& c : refused) {
    desk.Enter(1, c.typed);
    EXPECT_EQ(Told(), "Введите числовое значение!") << c.typed;
    EXPECT_EQ(desk.Text("txtValue"), c.left);
    EXPECT_EQ(Focused(), "txtValue");
    Press(Qt::Key_Escape);
  }
  // An empty box counts as 1.
  desk.Enter(1, "");
  desk.Enter(2, "9999");
  EXPECT_THAT(desk.Lines(),
              ElementsAre("1|Хлеб белый|1,000|12,50|12,50", "2|Молоко 2,5% 1л|9999,000|35,90|358964,10"));
}

TEST_F(Entry, LargeAmountsKeepTheirKopecksOrAreRefused) {
  shop.AddGoods({.code = 7, .name = "Люстра", .price = "12345,67"});
  shop.AddGoods({.code = 8, .name = "Дом", .price = "1234567,89"});
  desk.LogInAs();
  // 111 times 12345,67 has nine significant digits, more than a single-precision number can hold.
  desk.Enter(7, "111");
  EXPECT_EQ(desk.Total(), "1 370 369,37");
  // A price beyond the range is refused as a whole, so the receipt keeps its one line.
  desk.Enter(8, "1");
  EXPECT_EQ(Told(), "Число вне допустимого диапазона!");
  EXPECT_EQ(shop.Count("CHECK1"), 1);
}

TEST_F(Entry, APriceCanBeCorrectedOnlyWhereTheShopAllowsIt) {
  desk.LogInAs();
  Click(desk.Window(), "txtPrise");
  EXPECT_NE(Focused(), "txtPrise");

  shop.Set(setting::kPriceEditAllowed, 1);
  // The new setting is followed by a fresh login before the price box is tried again.
  desk.LogInAs();
  DoubleClickRow(Child<forms::DataGrid>(desk.Window(), "DataGrid1"), 0);
  Type("3");
  Fill(desk.Window(), "txtPrise", "-5");
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "НА выбранный товар НЕТ РОЗНИЧНОЙ ЦЕНЫ!");
  // The price is rounded to 12,35 before it is multiplied, hence 37,05 for three.
  Fill(desk.Window(), "txtPrise", "12,345");
  Click(desk.Window(), "CmdChek");
  EXPECT_THAT(desk.Lines(), ElementsAre("3|Водка|3,000|12,35|37,05"));
}

TEST_F(Entry, CigarettesSellAtThePackPriceWithTheSurchargeAndEndMerging) {
  shop.Set(setting::kCigarettePercent, 5);
  desk.LogInAs();
  desk.Scan(kBread);
  // The first three answers are errors with a message; the empty one cancels silently. None of
  // them adds a line.
  for (const char* answer : {"сорок", "0", "-40", ""}) {
    desk.prompts.WillType(answer);
    desk.Scan(kCigarettes);
    EXPECT_EQ(Told(), *answer ? "Неверно введена цена! Выберите товар снова..." : "") << answer;
  }
  EXPECT_EQ(desk.prompts.lastQuestion.proposal, "40,00");
  // 40,10 with 5 % is 42,105 and rounds up to 42,11.
  desk.prompts.WillType("40,10");
  desk.Scan(kCigarettes);
  desk.prompts.WillType("50");
  desk.Enter(4, "2");
  // This bread does not join the first line, because cigarettes now stand between them.
  desk.Scan(kBread);
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб белый|1,000|12,50|12,50", "4|Сигареты|1,000|42,11|42,11",
                                        "4|Сигареты|2,000|52,50|105,00", "1|Хлеб белый|1,000|12,50|12,50"));
}

// The cake costs 100,00 and has three parts. The total runs on from case to case: 0,6 rounds to
// one part and adds 33,33, while 0 or an empty answer adds a whole cake. Halves go to the even
// neighbour, so 0,5 becomes no part and is refused, and 2,5 becomes two parts and adds 66,67.
TEST_F(Entry, DivisibleGoodsAskForTheNumberOfParts) {
  desk.LogInAs();
  const struct {
    QString answer, total;
  } cases[] = {{"x", ""},       {"-1", ""},     {"0,5", ""},     {"0,6", "33,33"}, {"1", "66,66"},
               {"0", "166,66"}, {"", "266,66"}, {"5", "433,33"}, {"2,5", "500,00"}};
  for (const auto& c : cases) {
    desk.prompts.WillType(c.answer);
    desk.Scan(kCake);
    EXPECT_EQ(Told(), c.total.isEmpty() ? "Неверно введено количество! Отсканируйте товар снова..." : "")
        << c.answer;
    EXPECT_EQ(desk.Total(), c.total.isEmpty() ? "0,00" : c.total);
  }
}

TEST_F(Entry, ExciseGoodsNeedAStampThatWasNeverUsed) {
  shop.Set(setting::kStampRule, 12);
  // A stamp already sold at another desk, which must count as used here too.
  shop.db.Execute("INSERT INTO AKZMARK (DAT,TER,NUM,COD,MARK,RUN) VALUES (NOW(),2,0,3,'SOLD000001',1)");
  desk.LogInAs();
  const QString invalid = "ОТМЕНА!\r\nНекорректный штрихкод акцизной марки!";
  const QString used = "ОТМЕНА!\r\nАКЦИЗНАЯ МАРКА %1 уже была добавлена в фискальный чек!";
  // The cases build on each other, as the same stamp is accepted once and then refused. The
  // percent signs must be compared as plain characters: read as wildcards they would match
  // ABCD000001, and the stamp would be refused as used.
  const struct {
    QString stamp, message;
  } cases[] = {{"ABCD00001", invalid}, {"ABCD;00001", invalid},
               {"ABCD000001", ""},     {"ABCD000001", used.arg("ABCD000001")},
               {"ABCD%%%%%%", ""},     {"SOLD000001", used.arg("SOLD000001")}};
  for (const auto& c : cases) {
    desk.prompts.WillType(c.stamp);
    desk.Scan(kVodka);
    EXPECT_EQ(Told(), c.message);
  }
  // The quantity box offers no way around the stamp.
  desk.Enter(3, "1");
  EXPECT_TRUE(Told().startsWith("Для этого товара необходимо сканирование"));
  EXPECT_THAT(shop.Rows("SELECT T1 FROM CHECK1"), ElementsAre("ABCD000001@483", "ABCD%%%%%%@483"));
}

TEST_F(Entry, TheAutomaticDiscountComesAndGoesWithItsThreshold) {
  // 10 % from 25,00: one bread at 12,50 stays below, two reach the threshold exactly.
  GiveAutomaticDiscount(10, 25);
  desk.LogInAs();
  desk.Scan(kBread);
  EXPECT_FALSE(Child(desk.Window(), "TextSkid")->isVisible());
  desk.Scan(kBread);
  EXPECT_TRUE(Child(desk.Window(), "TextSkid")->isVisible());
  EXPECT_EQ(desk.Total() + ' ' + desk.Text("TextPrSk") + ' ' + desk.Text("TextSkid"),
            "25,00 Скидка 10% 22,50");

  // With the bread's line gone, the bag alone falls below the threshold, and its stored percent
  // has to go back to 0 as well.
  desk.Scan(kBag);
  DoubleClickRow(Child<forms::DataGrid>(desk.Window(), "DataGrid2"), 0);
  EXPECT_FALSE(Child(desk.Window(), "TextSkid")->isVisible());
  EXPECT_EQ(shop.Value("SELECT COD,SKID FROM CHECK1"), "6|0");
}

TEST_F(Entry, AWholesaleReceiptKeepsItsDiscountWhileItReachesTheThreshold) {
  GiveAutomaticDiscount(10, 0);
  shop.db.Execute("UPDATE TOVAR SET ID=987");
  desk.LogInAs();
  desk.State().receipt.OptMode = true;
  desk.Scan(kBread);
  // Sets up a card discount of 50 % in both the desk's state and the table, since the two must
  // agree.
  desk.State().receipt.discount = pos::Discount{50, pos::AppliedCard{"2001"}};
  shop.db.Execute("UPDATE CHECK1 SET SKID=50");
  desk.Scan(kBread);
  desk.Scan(kMilk);
  EXPECT_TRUE(desk.State().receipt.SkidOn());
  // The bread keeps its 50 % instead of taking the automatic 10 %, and the milk that comes later
  // gets none.
  EXPECT_EQ(shop.Value("SELECT KOL,COST,SKID FROM CHECK1"), "2|1.98|50; 1|0.99|0");
  // This agrees with the unrounded price of 0,987: half of two plus one whole is 1,974. The
  // rounded costs would give 1,98.
  EXPECT_EQ(desk.Text("TextSkid") + '|' + desk.Text("TextDiscount"), "1,97|");

  GiveAutomaticDiscount(10, 100);
  desk.Scan(kBread);
  EXPECT_FALSE(desk.State().receipt.SkidOn());
  EXPECT_EQ(shop.Value("SELECT SKID FROM CHECK1"), "0; 0");
}

TEST_F(Entry, EveryWayToClearTheReceiptNeedsTheRightToClearIt) {
  // Filled in after each login. The actions below capture it by reference, so they use the grid of
  // the current window.
  forms::DataGrid* lines = nullptr;
  const struct {
    const char* way;
    std::function<void()> clear;
  } ways[] = {{"Esc in the goods", [] { Press(Qt::Key_Escape); }},
              {"Esc in the receipt",
               [&] {
                 ClickRow(lines, 0);
                 Press(Qt::Key_Escape);
               }},
              {"a swipe", [&] { Swipe(lines->viewport()); }}};
  using enum pos::Role;
  const struct {
    pos::Role role;
    bool clears;
  } roles[] = {{Restricted, false}, {Junior, false}, {Cashier, true},
               {Senior, true},      {Manager, true}, {Guard, true}};
  for (const auto& [role, clears] : roles) {
    desk.LogInAs(role);
    lines = Child<forms::DataGrid>(desk.Window(), "DataGrid2");
    for (const auto& w : ways) {
      SCOPED_TRACE(std::to_string(static_cast<int>(role)) + ", " + w.way);
      desk.Scan(kBread);
      // The log grows over all the roles, so only the difference counts.
      const int logged = shop.Count("SPION");
      if (clears) desk.prompts.WillConfirm();
      w.clear();
      EXPECT_EQ(Told(), clears ? "" : "У Вас нет доступа к удалению чека!");
      EXPECT_EQ(desk.Lines().empty(), clears);
      EXPECT_EQ(shop.Count("SPION"), logged + (clears ? 1 : 0));
    }
    // The refused roles leave their bread on the receipt, and the next role must start with an
    // empty one.
    shop.db.Execute("DELETE FROM CHECK1");
  }
}

TEST_F(Entry, WhatIsRemovedIsLoggedLineByLineAndARefusalLogsNothing) {
  // Packs sold at the prices typed from them, each a line of its own.
  shop.db.Execute(
      "INSERT INTO CHECK1 (COD,NAME,KOL,PRISE,COST) VALUES"
      " (4,'Сигареты',2,40,80), (1,'Хлеб белый',1,12.5,12.5), (4,'Сигареты',1,42,42)");
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(9, 5));
  desk.LogInAs(pos::Role::Junior);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Told(), "У Вас нет доступа к удалению чека!");
  auto* const lines = Child<forms::DataGrid>(desk.Window(), "DataGrid2");
  DoubleClickRow(lines, 0);
  EXPECT_EQ(Told(), "У Вас нет доступа к аннуляции товара!");
  EXPECT_EQ(shop.Count("SPION"), 0);

  desk.LogInAs(pos::Role::Cashier);
  // The line goes back into the entry boxes with its own quantity and price, and this already
  // writes the first log row.
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { DoubleClickRow(lines, 0); });
  EXPECT_EQ(desk.Text("txtName") + ' ' + desk.Text("txtValue") + ' ' + desk.Text("txtPrise"),
            "Сигареты 2 40,00");
  // No confirmation is prepared here: this Esc only puts the item away, and the next one clears
  // the receipt.
  Press(Qt::Key_Escape);
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    desk.prompts.WillConfirm();
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(desk.Total(), "0,00");
  EXPECT_THAT(shop.Rows("SELECT * FROM SPION"),
              ElementsAre("4|Сигареты|2.000|40.000|01.03.2024 09:05:00: Кассир1|1|11|0",
                          "4|Сигареты|1.000|42.000|01.03.2024 09:05:00: Кассир1|1|11|0",
                          "1|Хлеб белый|1.000|12.500|01.03.2024 09:05:00: Кассир1|1|11|0"));

  // A count sheet's goods come back with all that was counted of them.
  desk.prompts.WillConfirm();
  desk.Choose("mnuRevis");
  desk.Scan(kBread);
  desk.Enter(1, "2");
  desk.prompts.WillConfirm();
  // The double click hits one of two bread lines, but both are removed: 1 and 2 come back as 3,
  // and the log gains two rows.
  DoubleClickRow(lines, 1);
  EXPECT_EQ(Told(), "Удаляю ВСЕ строки с кодом 1 из инвентаризационной ведомости!");
  EXPECT_EQ(desk.Text("txtValue"), "3");
  EXPECT_EQ(shop.Count("SPION"), 5);
}

}  // namespace
