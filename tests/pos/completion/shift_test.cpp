/*
 * Covers what a cash desk does besides selling: returns, cash put in and taken out, and the X and
 * Z reports that total and close a shift. These operations all end up in KASSA, where a row
 * belongs to the open shift as long as its N4 is NULL; the Z report fills N4 and locks the desk
 * until the next login. Most tests first build up sales or rows, then choose a menu item or key,
 * and compare the booked rows with the printed slip. The fixed clock and paper width make the
 * slips predictable.
 */
#include "platform/system/text_file.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

class Shift : public Grocery {
 protected:
  Shift() {
    shop.db.Execute("UPDATE CONST SET N6='Лавка', N7='', N8='', N9='', N10='СПАСИБО' WHERE COD=3");
    shop.Set(setting::PrintMode(1), 2);
    shop.Set(setting::PrintWidth(1), 30);
    desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(9, 5));
  }

  /// F8 or F9, the amount, Enter.
  void MoveCash(Qt::Key key, const QString& amount) {
    // The key press names no window and goes to the active one, so the desk's main window is
    // brought forward first. A refused amount can leave the dialog open, and the caller then has
    // to close it.
    Activate(desk.Window());
    Press(key);
    Type(amount);
    Press(Qt::Key_Return);
  }
  void Return() { desk.Choose("mnuBack"); }
  QString CashRows() {
    return shop.Value("SELECT OPER,SUM1,SKID,SUM2,PLUS,MINUS,NUM,N6 FROM KASSA ORDER BY ID");
  }
  QString Viewed() { return desk.machine.programs.started.join(" | "); }

  static constexpr const char* kRule = "- - - - - - - - - - - - - - - ";
};

TEST_F(Shift, AReturnTakesBackWhatWasSoldWithNegativeRowsUnderTheNextNumber) {
  desk.LogInAs();
  desk.Enter(1, "2");
  desk.Scan(kMilk);
  desk.PayCash();
  desk.Enter(1, "0,5");
  desk.Scan(kMilk);
  Return();

  // Half a loaf is 6,25 and the milk 35,90, together 42,15. The books carry the return as negative
  // sums and quantities, whereas the slip prints the same amounts without a sign.
  EXPECT_EQ(shop.Value("SELECT OPER,SUM1,SKID,SUM2,NUM,N5,N6 FROM KASSA WHERE NUM=2"),
            "  Возврат товара|-42.150|0.000|-42.150|2|NULL|NULL");
  EXPECT_THAT(shop.Rows("SELECT COD,KOL,PRISE,SKID,SUM2,REZ,NUM,N5,N6 FROM PROD WHERE NUM=2 ORDER BY ID"),
              ElementsAre("1|-500|12500|0|-6250|0|2|0|NULL", "2|-1000|35900|0|-35900|0|2|0|NULL"));
  // Sold quantities go back down: 2000 - 500 leaves 1500 for the bread, and both rows of the milk
  // return to 0.
  EXPECT_EQ(shop.Value("SELECT KOL FROM TOVAR WHERE COD<3 ORDER BY COD"), "1500; 0; 0");
  EXPECT_EQ(shop.Value("SELECT N4 FROM CONST WHERE COD=1"), "2");
  EXPECT_THAT(desk.Lines(), IsEmpty());
  EXPECT_EQ(desk.Total() + ' ' + desk.Text("TxtNChek") + ' ' + Focused(), "-42,15 2 DataGrid1");
  EXPECT_THAT(desk.PrintFile(),
              ElementsAre("Лавка", "", "", "ВОЗВРАТНЫЙ ЧЕК  ", "Кассир 13    № 2", "01.03.2024 09:05:00",
                          kRule, "Хлеб белый", "0,5 x 12,50               6,25", "Молоко 2,5% 1л",
                          "1 x 35,90                35,90", kRule, "ВОЗВРАТ                 42,15"));
  // The complete list of started programs is compared, so the viewer has to open for the return
  // and for nothing else.
  EXPECT_EQ(Viewed(), "viewer " + desk.machine.home.Path("Print"));
}

TEST_F(Shift, AReturnMustBeCoveredByTodaysSalesOfEachCode) {
  desk.LogInAs();
  desk.Scan(kMilk);
  Return();
  EXPECT_EQ(Told(), "Продажи отсутствуют!");
  // A refused return keeps its lines, so the receipt has to be deleted, with a confirmation,
  // before the next attempt.
  desk.prompts.WillConfirm();
  desk.Choose("mnuChekDelete");

  desk.Enter(1, "0,4");
  desk.PayCash();
  // The order matters, because accepted returns use up the 0,4 sold. 0,401 and 0,2 + 0,201 exceed
  // it; 0,3 is accepted and leaves 0,1; then 0,2 is too much and 0,1 brings the balance to
  // nothing.
  const struct {
    QStringList quantities;
    bool accepted;
  } cases[] = {
      {{"0,401"}, false},     {{"0,2", "0,201"}, false},  // the lines of one code count together
      {{"0,2", "0,1"}, true}, {{"0,2"}, false},           // what the first return took back is sold no more
      {{"0,1"}, true},
  };
  for (const auto& c : cases) {
    for (const QString& quantity : c.quantities) desk.Enter(1, quantity);
    Return();
    EXPECT_EQ(Told(), c.accepted ? "" : "Продажи отсутствуют!") << c.quantities.join(' ');
    EXPECT_EQ(desk.Lines().isEmpty(), c.accepted) << c.quantities.join(' ');
    if (c.accepted) continue;
    desk.prompts.WillConfirm();
    desk.Choose("mnuChekDelete");
  }
  // Milk was never paid for, so it stays refused whatever happened to the bread: cover is counted
  // per code.
  desk.Scan(kMilk);
  Return();
  EXPECT_EQ(Told(), "Продажи отсутствуют!");
  // Sales and returns cancel out: 400 - 300 - 100 = 0.
  EXPECT_EQ(shop.Value("SELECT SUM(KOL) FROM PROD"), "0");
}

TEST_F(Shift, ThePlimEditionReturnsWithoutAskingForTodaysSales) {
  CashDesk plim(shop, "103=1");
  plim.LogInAs();
  plim.Scan(kMilk);
  plim.Choose("mnuBack");
  // The milk was never sold, yet the return is booked. In this edition the sale and the return
  // leave PROD empty, so there are no sold lines to compare with.
  EXPECT_EQ(shop.Value("SELECT OPER,SUM1,SUM2,NUM FROM KASSA"), "  Возврат товара|-35.900|-35.900|1");
  EXPECT_EQ(shop.Count("PROD") + shop.Count("TOVAR WHERE KOL<>0"), 0);
  EXPECT_EQ(plim.PrintFile().last(), "ВОЗВРАТ                 35,90");
}

TEST_F(Shift, AReturnFailedAtAnyStatementChangesNothing) {
  shop.db.Execute("UPDATE CONST SET N8=1, N9='105Сбор', N10='210Акциз' WHERE COD=1");
  desk.LogInAs();
  desk.Scan(kBread);
  desk.Scan(kVodka);
  desk.PayCash();
  // The goods are returned in the opposite order of the sale, so each line must find its own price
  // and tax by code and not by position.
  desk.Scan(kVodka);
  desk.Scan(kBread);
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    EXPECT_EQ(desk.Lines().size(), 2);
    Return();
  });
  EXPECT_EQ(shop.Value("SELECT SUM1,SUM2,N8,N9 FROM KASSA WHERE NUM=2"), "-123.130|-123.130|-625|-10000");
  // Sums and both taxes, 0,625 on the bread and 10,00 on the vodka, cancel the sale exactly, to
  // the last thousandth.
  EXPECT_EQ(shop.Value("SELECT SUM(SUM2),SUM(N8),SUM(N9) FROM PROD"), "0|0|0");
  // The first 11 lines are skipped: seven of heading and two for each of the goods.
  EXPECT_THAT(desk.PrintFile().mid(11),
              ElementsAre(kRule, "Сбор   0,63", "Акциз   10,00", "ВОЗВРАТ                123,13"));
}

TEST_F(Shift, AFiscalReturnMarksExactlyTheRowsThatThePrinterTook) {
  shop.Set(setting::FiscalType(1), 4);
  desk.LogInAs();
  ScriptedComponents& driver = desk.machine.components;
  // Two of each are sold so that both accepted returns below are covered.
  for (const char* goods : {kBag, kBread, kBag, kBread}) desk.Scan(goods);
  desk.PayCash();

  // The Exellio breaks the return off: nothing is booked, and the goods stay for another try.
  driver.Returns("LastError", 5, 2);
  desk.Scan(kBag);
  desk.Scan(kBread);
  desk.prompts.WillConfirm();
  Return();
  EXPECT_EQ(desk.Lines().size(), 2);
  EXPECT_EQ(shop.Count("KASSA WHERE SUM1<0") + shop.Count("PROD WHERE KOL<0"), 0);
  // The counter still stands at the sale's number, so the broken-off return has not used up number
  // 2.
  EXPECT_EQ(shop.Value("SELECT N4 FROM CONST WHERE COD=1"), "1");

  driver.ForgetScript();
  // The answer to the question decides whether the fiscal printer takes the return. The first
  // round uses the lines left by the failed attempt; each round then scans goods for a following
  // one, and those of the last round stay open.
  for (const bool onThePrinter : {true, false}) {
    desk.prompts.WillConfirm(onThePrinter);
    Return();
    desk.Scan(kBag);
    desk.Scan(kBread);
  }
  // N6 is 1 where the printer took the return and NULL where it was booked without it, on the cash
  // row and on the goods rows alike.
  EXPECT_EQ(shop.Value("SELECT NUM,N6 FROM KASSA WHERE SUM1<0 ORDER BY ID"), "2|1; 3|NULL");
  EXPECT_THAT(shop.Rows("SELECT NUM,COD,N6 FROM PROD WHERE KOL<0 ORDER BY ID"),
              ElementsAre("2|6|1", "2|1|1", "3|6|NULL", "3|1|NULL"));
  EXPECT_TRUE(driver.TakeCalls().join(' ').contains("OpenReturnReceipt"));
}

TEST_F(Shift, DepositsAndWithdrawalsMoveTheDrawerSum) {
  desk.LogInAs();
  MoveCash(Qt::Key_F8, "500");
  EXPECT_THAT(desk.PrintFile(), ElementsAre("Кассир 13", "01.03.2024", kRule, "Аванс        500,00", kRule));
  EXPECT_EQ(desk.Text("TxtXGT"), "500,00");

  using enum forms::Icon;
  // The drawer holds 500,00, so 500,01 is one kopeck too much. An empty entry counts as
  // cancelling, text as not a number, and a number too large to book is the one case shown with
  // the critical icon.
  const struct {
    QString typed, message;
    forms::Icon icon;
  } refused[] = {{"500,01", "НЕДОСТАТОЧНО НАЛИЧНЫХ В КАССЕ!", Exclamation},
                 {"", "Операция отменена!", Exclamation},
                 {"много", "Введите числовое значение!", Exclamation},
                 {"1000000000000", "Число вне допустимого диапазона!", Critical}};
  for (const auto& c : refused) {
    MoveCash(Qt::Key_F9, c.typed);
    EXPECT_EQ(Told(), c.message) << c.typed;
    EXPECT_EQ(desk.prompts.lastBox.icon, c.icon) << c.typed;
    // Not every refusal closes the dialog; one left open would catch the next key presses.
    if (FindWindow("Dialog1")) Press(Qt::Key_Escape);
  }
  // The amount is rounded to kopecks, so 499,999 becomes 500,00 and empties the drawer exactly.
  MoveCash(Qt::Key_F9, "499,999");
  EXPECT_THAT(desk.PrintFile(),
              ElementsAre("Кассир 13", "01.03.2024", kRule, "Инкассация      -500,00", kRule));
  EXPECT_EQ(desk.Text("TxtXGT") + ' ' + Focused(), "0,00 DataGrid1");
  // Two rows in all, so the four refusals wrote nothing. Cash movements use PLUS and MINUS, leave
  // the sale sums at zero and take no receipt number.
  EXPECT_EQ(CashRows(),
            "Ввод в кассу|0.000|0.000|0.000|500.000|0.000|0|NULL; "
            "Вывод из кассы|0.000|0.000|0.000|0.000|500.000|0|NULL");
  EXPECT_EQ(FindWindow("Dialog1"), nullptr);
}

TEST_F(Shift, TheXReportTotalsThisTerminalsOpenShiftOnly) {
  desk.LogInAs();
  desk.Choose("mnuXX");
  EXPECT_EQ(Told(), "Продажи отсутствуют!");

  shop.db.Execute("UPDATE CONST SET N8=1, N9='105Сбор', N10='210Акциз' WHERE COD=1");
  // In order: a sale with discount, a sale paid entirely by card, a return, a deposit and a
  // withdrawal. The last two rows, of another terminal and of a closed shift, carry 1000 so that
  // counting either would spoil the totals visibly.
  shop.db.Execute(
      "INSERT INTO KASSA (SUM1,SKID,SUM2,PLUS,MINUS,TER,N4,N8,N9) VALUES"
      " (100,10,90,0,0,1,NULL,1234,NULL), (50,0,0,0,0,1,NULL,NULL,NULL), (-20,0,-20,0,0,1,NULL,-500,NULL),"
      " (0,0,0,500,0,1,NULL,NULL,NULL), (0,0,0,0,200,1,NULL,NULL,NULL),"
      " (1000,0,1000,0,0,2,NULL,1000,1000), (1000,0,1000,0,0,1,10,1000,1000)");
  shop.Set(setting::ReceiptCounter(1), 7);
  desk.LogInAs();
  desk.Choose("mnuXX");
  // Sales less discount are 100 - 10 + 50 = 140, of which 90 is cash and 50 card. The drawer is 90
  // - 20 + 500 - 200 = 370. The first tax is 1234 - 500 = 734 thousandths, printed as 0,73, and a
  // tax that is NULL throughout prints as 0,00. The last receipt number comes from the counter.
  EXPECT_THAT(desk.PrintFile(),
              ElementsAre("Х - ОТЧЁТ Касса №1", "Кассир №13  Кассир3", kRule, "Сумма со скид         140,00",
                          "Сумма термин           50,00", "Сумма наличн           90,00", kRule,
                          "Возврат товара        -20,00", kRule, "Аванс             500,00",
                          "Инкассация              200,00", kRule, "В КАССЕ               370,00",
                          "Сбор                 0,73", "Акциз                 0,00", kRule,
                          "Кол-во оплач.чеков: 2", "Последний чек № 7", "01.03.2024"));
  // Five open rows of this terminal and one of the other still have no N4: the X report reads the
  // shift and closes nothing.
  EXPECT_EQ(shop.Count("KASSA WHERE N4 IS NULL"), 6);
}

TEST_F(Shift, ThePagePrinterGetsTheReportsAndNotesInItsOwnLayout) {
  shop.Set(setting::PrintMode(1), 0);
  desk.LogInAs();
  // Hides the fixture's constant of the same name, whose spaces between the dashes are not seen in
  // the page's lines.
  const QString kRule = "---------------";  // as the reader of the printed page sees it
  MoveCash(Qt::Key_F8, "50");
  EXPECT_EQ(desk.machine.printer.Jobs(), 3) << "the login slip, the note, and the page that opens the drawer";
  desk.Scan(kBread);
  Return();
  EXPECT_EQ(Told(), "Продажи отсутствуют!");
  // The refused return left the bread on the receipt, so this sells it without another scan and
  // gives the next return its cover.
  desk.PayCash();
  desk.Scan(kBread);
  Return();
  EXPECT_THAT(desk.machine.printer.LastLines(),
              ElementsAre("Лавка", "ВОЗВРАТНЫЙ ЧЕК", "Кассир 13 № 2", "01.03.2024 09:05:00", kRule,
                          "Хлеб белый", "1 x 12,50 = 12,50", kRule, "ВОЗВРАТ 12,50"));
  desk.Choose("mnuXX");
  EXPECT_THAT(
      desk.machine.printer.LastLines(),
      ElementsAre("Х - ОТЧЁТ Касса №1", "Кассир №13 Кассир3", kRule, "Сумма продаж 12,50", "Скидка: 0 = 0,00",
                  "Сумма со скид 12,50", "Сумма термин 0,00", "Сумма наличн 12,50", kRule,
                  "Возврат товара -12,50", kRule, "Аванс 50,00", "Инкассация 0,00", kRule, "В КАССЕ 50,00",
                  kRule, "Кол-во оплач.чеков: 1", "Последний чек № 2", "01.03.2024"));
}

TEST_F(Shift, TheZReportClosesExactlyWhatItTotalledAndThenNothingSells) {
  desk.LogInAs();
  desk.Scan(kBread);
  desk.PayCash();
  shop.db.Execute("INSERT INTO KASSA (SUM1,SKID,SUM2,PLUS,MINUS,TER) VALUES (7,0,7,0,0,2)");
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { desk.Choose("mnuZZ"); });
  // N4 is filled on the row of terminal 1 alone; the sale of terminal 2 belongs to a shift that is
  // still open.
  EXPECT_EQ(shop.Value("SELECT TER,N4 FROM KASSA ORDER BY ID"), "1|10; 2|NULL");
  EXPECT_THAT(desk.PrintFile().mid(17), ElementsAre("Последний чек № 1", "01.03.2024", "КАССА ОБНУЛЕНА!"));
  EXPECT_EQ(desk.PrintFile().front(), "Z-ОТЧЁТ ДНЕВНОЙ Касса №1");

  for (const char* item :
       {"mnuEnter", "mnuNonFisk", "mnuEnterTerm", "mnuBack", "mnuIn", "mnuOut", "mnuPrint", "mnuXX", "mnuZZ"})
    EXPECT_FALSE(CanChoose(desk.Window(), item)) << item;
  desk.Scan(kBread);
  // The keys have to be dead too and not just the menu items: no dialog may open and no row may be
  // added to the two already there.
  for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F8}) Press(key);
  EXPECT_EQ(FindWindow("Dialog1"), nullptr);
  EXPECT_EQ(shop.Count("KASSA"), 2);

  desk.LogInAs();
  EXPECT_TRUE(CanChoose(desk.Window(), "mnuEnter"));
}

TEST_F(Shift, AZReportThatCannotBePrintedStillClosesTheShiftAndSaysSo) {
  shop.Set(setting::PrintMode(1), 1);
  // The folder does not exist, so opening the port fails each time something is printed.
  desk.machine.settings.Set("ports/COM1", desk.machine.home.Path("missing/printer"));
  desk.LogInAs();
  // Login and sale report the failed printer as well. Those messages are taken away first, so that
  // the last one read belongs to the Z report.
  Told();
  desk.Scan(kBread);
  desk.PayCash();
  Told();
  desk.Choose("mnuZZ");
  EXPECT_TRUE(Told().startsWith("Касса обнулена, но Z-отчёт не напечатан!\n"));
  EXPECT_EQ(shop.Value("SELECT N4 FROM KASSA"), "10");
}

// The server may go away right after the shift was closed: the report of what it closed is printed all the
// same, from what was read before, and only the screen's drawer sum waits for the server.
TEST_F(Shift, AZReportIsPrintedEvenWhenTheServerGoesAwayRightAfterTheShiftClosed) {
  desk.LogInAs();
  desk.Scan(kBread);
  desk.PayCash();
  bool committed = false;
  // The flag is tested before it is set, so COMMIT itself passes and the first statement after it
  // throws. From then on the flag stays true, because the throw comes before the assignment.
  desk.State().db.Observe([&](const QString& sql) {
    if (committed) throw db::Error("the server has gone away");
    committed = sql == "COMMIT";
  });
  desk.Choose("mnuZZ");
  // The callback refers to the local flag and would fail any further statement of the desk, so it
  // is removed before the checks.
  desk.State().db.Observe({});
  // Without this the test could pass with no COMMIT ever seen, and so with no failure provoked.
  EXPECT_TRUE(committed);
  EXPECT_EQ(shop.Value("SELECT N4 FROM KASSA"), "10");
  EXPECT_EQ(desk.PrintFile().front(), "Z-ОТЧЁТ ДНЕВНОЙ Касса №1");
  EXPECT_THAT(desk.PrintFile(), testing::Contains("Сумма наличн           12,50"));
  // The drawer sum on the screen could not be read again, and the user must be told so.
  EXPECT_NE(Told(), "");
}

}  // namespace
