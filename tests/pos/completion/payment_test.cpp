/*
 * Plays payments at a simulated cash desk and compares the database, the screen and the message
 * boxes with what each sale should have left. A test logs in, puts goods on the open receipt and
 * pays; the open lines live in CHECK1, and payment normally turns them into one KASSA row for the
 * receipt, PROD rows for its lines and new quantities in TOVAR, while CONST keeps the receipt
 * counter. The tests also reach that database directly through `shop`, to prepare or disturb what
 * `desk` works on.
 */
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

class Payment : public Grocery {
 protected:
  // Columns come back joined by a bar and rows by a semicolon and a space. With nothing booked the
  // result is an empty string, which the tests use as proof that a refusal wrote no row.
  QString CashRows() { return shop.Value("SELECT OPER,SUM1,SKID,SUM2,NUM FROM KASSA ORDER BY ID"); }
};

TEST_F(Payment, BooksTheReceiptUnderTheTerminalsNextNumber) {
  // A counter that is NULL counts as zero, so the first receipt here gets number 1, and the
  // counter of terminal 1 must stay untouched.
  shop.Set(setting::ReceiptCounter(3), std::nullopt);
  desk.UseTerminal(3, 4);
  desk.LogInAs();
  desk.Scan(kMilk);
  desk.Enter(1, "0,333");
  desk.PayCash("100");

  EXPECT_EQ(CashRows(), "        Чек|40.060|0.000|40.060|1");
  EXPECT_EQ(shop.Value("SELECT TER,PERS,N4,N5,N6,N8,DAT=TIM FROM KASSA"), "3|13|NULL|0|NULL|NULL|1");
  // PROD keeps quantities and money in thousandths. The bread is 0,333 x 12,50 = 4,1625, kept here
  // as 4162, while the receipt's total takes it as 4,16: 35,90 + 4,16 = 40,06.
  EXPECT_THAT(shop.Rows("SELECT COD,KOL,PRISE,SKID,SUM2,TER,PERS,REZ,NUM,N1,N5,N6,N8 FROM PROD ORDER BY ID"),
              ElementsAre("2|1000|35900|0|35900|3|13|0|1|0|0|NULL|NULL",
                          "1|333|12500|0|4162|3|13|0|1|0|0|NULL|NULL"));
  // Codes 1 and 2 fill three rows: two of them carry the code of the milk, and both must receive
  // its quantity.
  EXPECT_EQ(shop.Value("SELECT KOL FROM TOVAR WHERE COD<3 ORDER BY COD"), "333; 1000; 1000");
  EXPECT_EQ(shop.Value("SELECT N4 FROM CONST WHERE COD IN (1,3) ORDER BY COD"), "0; 1");

  EXPECT_EQ(FindWindow("Dialog1"), nullptr);
  EXPECT_THAT(desk.Lines(), IsEmpty());
  // After payment the total shows the change as a negative number, 40,06 - 100 = -59,94, until the
  // timer clears it.
  EXPECT_EQ(desk.Total() + ' ' + desk.Text("TxtNChek") + ' ' + Focused(), "-59,94 1 DataGrid1");
  Tick(desk.Window(), "Timer1");
  EXPECT_EQ(desk.Total(), "0,00");
}

TEST_F(Payment, TakesOnlyAnAmountThatSettlesTheReceipt) {
  // The receipt is 100,00. Cash must reach that sum, whereas a card can't exceed it or go below
  // zero. An empty field is refused as not being a number, not taken as zero.
  const struct {
    bool card;
    QString typed, message;
  } cases[] = {{false, "99,99", "НЕПРАВИЛЬНО ВВЕДЕНА СУММА!"},
               {false, "сто", "Введите числовое значение!"},
               {true, "100,01", "НЕПРАВИЛЬНО ВВЕДЕНА СУММА!"},
               {true, "-1", "НЕПРАВИЛЬНО ВВЕДЕНА СУММА!"},
               {true, "", "Введите числовое значение!"}};
  CashDesk other(shop, "127=2");
  other.LogInAs();
  other.Scan(kVodka);
  for (const auto& c : cases) {
    c.card ? other.PayByCard(c.typed) : other.PayCash(c.typed);
    EXPECT_EQ(other.prompts.TakeMessage(), c.message) << c.typed;
    EXPECT_EQ(Focused(), "TxtCash");
    EXPECT_EQ(CashRows(), "");
  }
  // SUM2 is the part paid in cash: 100 - 60 on the card leaves 40. Without an amount the card
  // takes the whole sum and SUM2 is 0.
  other.PayByCard("60");
  other.Scan(kVodka);
  other.PayByCard();
  EXPECT_EQ(CashRows(),
            "        Чек ТЕРМИНАЛ|100.000|0.000|40.000|1;         Чек ТЕРМИНАЛ|100.000|0.000|0.000|2");
}

TEST_F(Payment, DiscountAndImposedTaxesAreBookedPerLine) {
  GiveAutomaticDiscount(10, 0);
  shop.db.Execute("UPDATE CONST SET N8=1, N9='105Сбор', N10='210Акциз' WHERE COD=1");
  desk.LogInAs();
  desk.Scan(kBread);
  desk.Scan(kVodka);
  // Bread bears 5 percent and vodka 10: 12,50 x 1,05 + 100 x 1,10 = 123,125, shown as 123,13. The
  // 10 percent discount comes off before the tax: 11,25 x 1,05 + 90 x 1,10 = 110,8125, shown as
  // 110,81.
  EXPECT_EQ(desk.Total() + ' ' + desk.Text("TextSkid"), "123,13 110,81");
  desk.PayCash("110,81");
  // SKID is the difference of the two rounded totals, 123,13 - 110,81 = 12,32, so the three sums
  // of the row agree with each other.
  EXPECT_EQ(shop.Value("SELECT SUM1,SKID,SUM2,N8,N9 FROM KASSA"), "123.130|12.320|110.810|562|9000");
  EXPECT_EQ(shop.Value("SELECT SKID,SUM2,N8,N9 FROM PROD ORDER BY ID"),
            "1250|11250|562|0; 10000|90000|0|9000");
}

TEST_F(Payment, TheCardAndTheClientAccumulateTheSale) {
  shop.db.Execute("INSERT INTO DISCOUNT VALUES ('2001',1,'0',0,7)");
  shop.db.Execute("INSERT INTO KLIENT (COD,NAME,TOTAL) VALUES (1,'Первый',0), (2,'Д''Артаньян',100)");
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(9, 5));
  desk.LogInAs();
  // The reference stays usable across payments, because the desk goes on with the same receipt
  // object and resets its fields.
  pos::Receipt& receipt = desk.State().receipt;
  for (const char* card : {"2001", "2002"}) {
    desk.Scan(kBread);
    // Card 2002 has no row in DISCOUNT. That is reported, yet its sale is still booked and takes
    // number 2, which is why the wholesale receipt below is number 3.
    receipt.discount = pos::Discount{0, pos::AppliedCard{card, 7}};
    desk.PayCash();
  }
  EXPECT_EQ(Told(), "ДИСКОНТНАЯ КАРТА НЕ ЗАРЕГИСТРИРОВАНА!");
  desk.Scan(kBread);
  receipt.OptMode = true;
  receipt.KlientSel = 2;
  desk.PayCash();
  EXPECT_EQ(shop.Value("SELECT OPER,N5 FROM KASSA WHERE NUM<>2"),
            "Дисконтная карта № 7|7; Оптовый чек: Д'Артаньян|0");
  EXPECT_EQ(shop.Value("SELECT TOTAL,LASTCASH FROM DISCOUNT"), "1251|01.03.2024 9:05:00");
  // The client's earlier 100 grows by 1250 kopecks to 1350; SUM1 and NUM describe the latest sale
  // alone.
  EXPECT_EQ(shop.Value("SELECT TOTAL,SUM1,NUM FROM KLIENT WHERE COD=2"), "1350|1250|3");
  EXPECT_FALSE(receipt.OptMode || receipt.KlientSel != 0);

  // The journals still tell a wholesale sale to a client without a name from no operation at all; an empty
  // name is a name.
  shop.db.Execute("INSERT INTO KLIENT (COD,NAME,TOTAL) VALUES (3,NULL,0), (4,'',0)");
  for (const int unnamed : {3, 4}) {
    desk.Scan(kBread);
    receipt.OptMode = true;
    receipt.KlientSel = unnamed;
    desk.PayCash();
  }
  EXPECT_EQ(shop.Value("SELECT OPER FROM KASSA WHERE NUM>3 ORDER BY ID"), "Оптовый чек; Оптовый чек: ");
}

TEST_F(Payment, ThePlimEditionBooksOnlyTheCashRow) {
  CashDesk plim(shop, "103=1");
  plim.LogInAs();
  plim.Scan(kBread);
  plim.PayCash();
  EXPECT_EQ(CashRows(), "        Чек|12.500|0.000|12.500|1");
  // Neither count can be negative, so a sum of zero proves both are zero.
  EXPECT_EQ(shop.Count("PROD") + shop.Count("TOVAR WHERE KOL<>0"), 0);
}

TEST_F(Payment, FailingAtAnyStatementLeavesTheReceiptOpenAndNothingBooked) {
  desk.LogInAs();
  desk.Scan(kBread);
  desk.Scan(kMilk);
  // The checks stand before the payment inside the callback so that every attempt has to start
  // from the intact receipt, with no print file left by a failed one. The number 1 booked at the
  // end shows that failures use up no receipt number.
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    EXPECT_EQ(desk.Lines().size(), 2);
    EXPECT_FALSE(QFile::exists(desk.machine.home.Path("Print")));
    desk.PayCash();
  });
  EXPECT_EQ(CashRows(), "        Чек|48.400|0.000|48.400|1");
}

TEST_F(Payment, TheStampsOfAFiscalReceiptAreBookedWithItsSaleOrNotAtAll) {
  shop.Set(setting::FiscalType(1), 9);
  shop.Set(setting::kStampRule, 12);
  desk.LogInAs();
  for (const char* stamp : {"STAMP00001", "STAMP00002"}) {
    desk.prompts.WillType(stamp);
    desk.Scan(kVodka);
  }
  desk.Scan(kBread);
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    EXPECT_EQ(desk.Lines().size(), 3);
    desk.PayCash();
  });
  desk.prompts.TakeMessages();
  // The subquery needs KASSA to hold a single row, so this has to run before the second sale
  // below.
  EXPECT_THAT(shop.Rows("SELECT TER,NUM,COD,MARK,RUN,DAT=(SELECT DAT FROM KASSA) FROM AKZMARK ORDER BY MARK"),
              ElementsAre("1|0|3|STAMP00001|1|1", "1|0|3|STAMP00002|1|1"));

  // A stamp sold is refused, and a transfer, which prints no fiscal receipt, records none.
  desk.prompts.WillType("STAMP00002");
  desk.Scan(kVodka);
  EXPECT_EQ(Told(), "ОТМЕНА!\r\nАКЦИЗНАЯ МАРКА STAMP00002 уже была добавлена в фискальный чек!");
  desk.prompts.WillType("STAMP00003");
  desk.Scan(kVodka);
  Press(Qt::Key_F4);
  Press(Qt::Key_Return);
  // 22 stands for two cash rows and two stamps: the transfer was booked, but STAMP00003 was not.
  EXPECT_EQ(shop.Count("KASSA") * 10 + shop.Count("AKZMARK"), 22);
}

TEST_F(Payment, AReceiptThatChangedUnseenIsShownAgainInsteadOfBeingClosed) {
  // Each change is made behind the desk's back. The last one alters a name and leaves the total at
  // 48,40, so comparing sums alone would not notice it.
  const struct {
    const char* change;
    QString total;
  } cases[] = {{"DELETE FROM CHECK1 WHERE COD=2", "12,50"},
               {"UPDATE CHECK1 SET KOL=3,COST=37.5 WHERE COD=1", "73,40"},
               {"UPDATE CHECK1 SET PRISE=36,COST=36 WHERE COD=2", "48,50"},
               {"UPDATE CHECK1 SET NAME='Хлеб ржаной' WHERE COD=1", "48,40"}};
  desk.LogInAs();
  for (const auto& c : cases) {
    desk.Scan(kBread);
    desk.Scan(kMilk);
    shop.db.Execute(c.change);
    desk.PayCash();
    EXPECT_EQ(Told(), "Чек был изменён! Проверьте товары и сумму.") << c.change;
    EXPECT_EQ(desk.Total(), c.total) << c.change;
    Click(Window("Dialog1"), "CmdOK");  // what is shown now is booked
  }
  EXPECT_THAT(shop.Rows("SELECT NUM,NAME,KOL,PRISE FROM PROD ORDER BY ID"),
              ElementsAre("1|Хлеб белый|1000|12500", "2|Хлеб белый|3000|12500", "2|Молоко 2,5% 1л|1000|35900",
                          "3|Хлеб белый|1000|12500", "3|Молоко 2,5% 1л|1000|36000",
                          "4|Хлеб ржаной|1000|12500", "4|Молоко 2,5% 1л|1000|35900"));

  desk.Scan(kBread);
  desk.Scan(kMilk);
  shop.db.Execute("DELETE FROM CHECK1 WHERE COD=2");
  desk.PayCash();
  EXPECT_EQ(Told(), "Чек был изменён! Проверьте товары и сумму.");
  EXPECT_EQ(desk.Total(), "12,50");

  // The dialog is still open when the receipt is cleared behind it.
  desk.prompts.WillConfirm();
  desk.Choose("mnuChekDelete");
  Click(Window("Dialog1"), "CmdOK");
  EXPECT_EQ(Told(), "Чек не набран!");
  // The four receipts of the loop are all there is; the cleared one added no row.
  EXPECT_EQ(shop.Count("KASSA"), 4);
}

TEST_F(Payment, TheTouchKeypadTypesTheAmountAndAScanEndsTheDialog) {
  shop.Set(setting::kInputMode, 1);
  desk.LogInAs();
  desk.Scan(kBread);
  Click(desk.Window(), "CmdEnter");
  Type("7");
  // Ctrl+B, the barcode and Enter arrive as a scanner would send them. The 7 already typed is
  // dropped and the bag joins the receipt.
  Press(Qt::Key_B, Qt::ControlModifier);
  Type(kBag);
  Press(Qt::Key_Return);
  EXPECT_EQ(FindWindow("Dialog1"), nullptr);

  Click(desk.Window(), "CmdEnter");
  for (const char* key : {"Cmd9", "CmdClr", "Cmd2", "Cmd0", "CmdCm", "Cmd5", "OKButton"})
    Click(Window("Dialog1"), key);
  // Bread and bag come to 13,50. The 9 is cleared and the keys then make 20,5, so the change is
  // 7,00.
  EXPECT_EQ(desk.Total(), "-7,00");
}

// Most lines sell one quantity, some another, and ten goods are on two lines.
TEST_F(Payment, AReceiptOfAThousandLinesCloses) {
  shop.db.Execute(
      "INSERT INTO TOVAR (COD,COD1,NAME,PRISE,KOL) SELECT seq,1,'Товар',70,seq FROM seq_101_to_1100");
  shop.db.Execute(
      "INSERT INTO CHECK1 (COD,NAME,KOL,PRISE,COST)"
      " SELECT seq,'Товар',IF(seq%4,3,1),0.07,IF(seq%4,0.21,0.07) FROM seq_101_to_1100");
  shop.db.Execute(
      "INSERT INTO CHECK1 (COD,NAME,KOL,PRISE,COST) SELECT seq,'Товар',2,0.07,0.14 FROM seq_101_to_110");
  desk.LogInAs();
  desk.PayCash();
  EXPECT_EQ(CashRows(), "        Чек|176.400|0.000|176.400|1");
  EXPECT_EQ(shop.Value("SELECT COUNT(*),SUM(SUM2) FROM PROD"), "1010|176400");
  // Stock started out equal to the code, so a quantity added to the wrong row shows. Code 104, for
  // example, sells 1 and 2 and must end at 104 + 3000 = 3104.
  EXPECT_EQ(shop.Count("TOVAR WHERE COD>100 AND KOL=COD+1000*(IF(COD%4,3,1)+IF(COD<=110,2,0))"), 1000);
}

TEST_F(Payment, TheDrawerSumIsShownAtLoginToSeniorStaffOnly) {
  shop.db.Execute(
      "INSERT INTO KASSA (SUM2,PLUS,MINUS,TER,N4) VALUES (1000,500,0.5,1,NULL), (7,0,0,2,NULL), (9,0,0,1,10)");
  desk.LogInAs(pos::Role::Cashier);
  EXPECT_FALSE(Child(desk.Window(), "TxtXGT")->isVisible());
  desk.LogInAs(pos::Role::Senior);
  EXPECT_TRUE(Child(desk.Window(), "TxtXGT")->isVisible());
  // 1000 + 500 - 0,5 = 1499,50. The row of terminal 2 and the row whose N4 is already filled stay
  // out of the sum.
  EXPECT_EQ(desk.Text("TxtXGT"), "1 499,50");
}

}  // namespace
