/*
 * Opens the receipt list and the sales journal over the sale window and checks what they show,
 * what they print and where the focus goes when they close. Most tests start from the two receipts
 * of SellTwice, whose numbers and sums they expect. In print mode 1 the output goes to a file
 * mapped to COM1, which Printed() reads and empties; in modes 2 and 3 there is no printer, and the
 * commands sent to the viewer are compared instead. A print mode has to be set before the login
 * that should use it.
 */
#include "platform/system/text_file.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

class ShiftWindows : public Grocery {
 protected:
  ShiftWindows() {
    // The four fields are the heading of a receipt. Three are blank but still printed, so the
    // number of a copy stands in its fifth line.
    shop.db.Execute("UPDATE CONST SET N6='Лавка', N7='', N8='', N9='' WHERE COD=3");
    shop.Set(setting::PrintMode(1), 2);
    shop.Set(setting::PrintWidth(1), 24);
    desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(9, 5));
  }

  /// Two receipts: 2 × bread and milk, then half a bread with a discount of 10 %.
  void SellTwice() {
    desk.LogInAs();
    desk.Enter(1, "2");
    desk.Scan(kMilk);
    desk.PayCash();
    // Given between the two payments, so the discount applies to the second receipt alone.
    GiveAutomaticDiscount(10, 0);
    desk.Enter(1, "0,5");
    desk.PayCash();
    // The times become 09:01 and 09:02, built from the receipt number. This works only while the
    // number has a single digit.
    shop.db.Execute("UPDATE KASSA SET TIM=CONCAT(DATE(TIM),' 09:0',NUM)");
  }
  QString Viewed() { return desk.machine.programs.started.join(" | "); }
  QString ViewedPrintFile() { return "viewer " + desk.machine.home.Path("Print"); }

  /// From the next login the desk prints on a raw printer instead of into the print file alone.
  void PlugInPrinter() {
    shop.Set(setting::PrintMode(1), 1);
    desk.machine.settings.Set("ports/COM1", Printer());
    // The file must exist before the login, or opening the port would fail.
    sys::WriteFile(Printer(), {});
  }
  QString Printer() { return desk.machine.home.Path("printer"); }
  /// What the printer printed since it was last asked.
  QStringList Printed() {
    const QStringList lines = sys::ReadLines(Printer());
    sys::WriteFile(Printer(), {});
    return lines;
  }

  // Twelve pairs of a dash and a blank fill the 24 places of the print width.
  static constexpr const char* kRule = "- - - - - - - - - - - - ";
};

TEST_F(ShiftWindows, TheReceiptListPrintsACopyOfTheChosenReceipt) {
  desk.LogInAs();
  desk.Choose("mnuPrint");
  EXPECT_EQ(Told(), "Продажи отсутствуют!");
  EXPECT_EQ(FindWindow("Dialog2"), nullptr);

  // The printer comes first because SellTwice logs in, and that login takes up the new print mode.
  PlugInPrinter();
  SellTwice();
  Printed();
  desk.Choose("mnuPrint");
  QWidget* dialog = Window("Dialog2");
  // The first receipt is 2 × 12,50 + 35,90 = 60,90. The second is 0,5 × 12,50 = 6,25, of which
  // 0,62 is the discount and 5,63 remains to pay.
  EXPECT_THAT(GridRows(dialog, "DataGrid5"),
              ElementsAre("1|60,90|0,00|1|13|9:01:00", "2|6,25|0,62|1|13|9:02:00"));
  EXPECT_EQ(Focused(), "DataGrid5");
  // The list opens on its last receipt, so one Up reaches the first, and without it Enter copies
  // the second.
  Press(Qt::Key_Up);
  Press(Qt::Key_Return);
  EXPECT_THAT(Printed(),
              ElementsAre("Лавка", "", "", "", "  КОПИЯ ЧЕКА № 1", "Кассир 13", "Касса 1    9:01:00", kRule,
                          "Хлеб белый", "2 x    12,50       25,00", "Молоко 2,5% 1л     35,90", kRule,
                          "ИТОГО               60,90", "01.03.2024"));
  EXPECT_EQ(Viewed(), "");
  EXPECT_EQ(FindWindow("Dialog2"), nullptr);
  EXPECT_EQ(Focused(), "DataGrid1");

  desk.Choose("mnuPrint");
  Press(Qt::Key_Return);
  // The seven lines skipped are the heading, the title, the cashier and the desk.
  EXPECT_THAT(Printed().mid(7), ElementsAre(kRule, "Хлеб белый", "0,5 x    12,50      6,25", kRule,
                                            "Промеж. Cумма         6,25", "Скидка               0,62",
                                            "ИТОГО                5,63", "01.03.2024"));

  for (const auto& [key, modifiers, focus] : {std::tuple{Qt::Key_Escape, Qt::NoModifier, "DataGrid1"},
                                              std::tuple{Qt::Key_B, Qt::ControlModifier, "TxtSkaner"}}) {
    desk.Choose("mnuPrint");
    Press(key, modifiers);
    EXPECT_EQ(FindWindow("Dialog2"), nullptr);
    EXPECT_EQ(Focused(), focus);
  }
  desk.Choose("mnuPrint");
  Click(Window("Dialog2"), "CancelButton");
  // Covers all three ways of leaving the list: Esc, Ctrl+B and the cancel button.
  EXPECT_THAT(Printed(), IsEmpty());
}

TEST_F(ShiftWindows, TheLastReceiptCopyIsThisTerminalsOwn) {
  PlugInPrinter();
  desk.LogInAs();
  Press(Qt::Key_F12);
  EXPECT_EQ(Told(), "Продажи отсутствуют!");
  SellTwice();
  // A newer receipt of terminal 2 with a higher number, which a search that ignored the terminal
  // would pick.
  shop.db.Execute("INSERT INTO KASSA (SUM1,SKID,SUM2,TER,NUM,DAT,TIM) VALUES (9,0,9,2,77,NOW(),NOW())");
  Printed();
  Activate(desk.Window());
  Press(Qt::Key_F12);
  // The bytes are the shop's name in Windows-1251. Since the output has to begin with them, no
  // control code can have gone out first.
  EXPECT_TRUE(sys::ReadFile(Printer()).startsWith("\xCB\xE0\xE2\xEA\xE0\r\n"))
      << "no drawer kick before the copy";
  EXPECT_EQ(Printed().at(4), "  КОПИЯ ЧЕКА № 2");

  shop.Set(setting::FiscalType(1), 3);
  desk.LogInAs();
  EXPECT_FALSE(CanChoose(desk.Window(), "mnuLastChkNF"));
}

// The print file holds the last document that wrote it, which a copy never does.
TEST_F(ShiftWindows, WithoutAPrinterACopyPrintsNothingAndF12ShowsThePrintFile) {
  for (const int mode : {2, 3}) {
    shop.Set(setting::PrintMode(1), mode);
    desk.machine.programs.started.clear();
    // Emptied, so that a filled print file further down can only come from the sale of this round.
    sys::WriteFile(desk.machine.home.Path("Print"), {});
    desk.LogInAs();
    Press(Qt::Key_F12);
    EXPECT_EQ(Viewed(), ViewedPrintFile()) << "even before the day's first sale, and without a word";

    desk.Scan(kBread);
    desk.PayCash();
    const QStringList receipt = desk.PrintFile();
    ASSERT_FALSE(receipt.isEmpty());
    Activate(desk.Window());
    Press(Qt::Key_F12);
    desk.Choose("mnuPrint");
    Press(Qt::Key_Return);
    EXPECT_EQ(FindWindow("Dialog2"), nullptr);
    EXPECT_EQ(desk.PrintFile(), receipt) << mode;
    // Both modes start the viewer for the two F12 presses; mode 2 starts it once more in the
    // course of the sale and the copy.
    const QString viewed = ViewedPrintFile() + " | " + ViewedPrintFile();
    EXPECT_EQ(Viewed(), mode == 2 ? viewed + " | " + ViewedPrintFile() : viewed) << mode;
  }
}

TEST_F(ShiftWindows, TheJournalShowsTheDayAndFindsLinesByReceiptCodeAndDay) {
  SellTwice();
  desk.Scan(kBread);
  // Turns the scanned bread into a return, which becomes a third receipt with a negative quantity
  // and sum.
  desk.Choose("mnuBack");
  QWidget* const window = desk.Window();
  Activate(window);
  Press(Qt::Key_F3);
  QWidget* journal = Window("Form2");
  const auto lines = [&] {
    // Field 8 is cut out, so the comparison does not depend on it; the fields on either side are
    // joined again.
    QStringList shown = GridRows(journal, "DataGrid3");
    for (QString& line : shown) line = line.section('|', 0, 7) + '|' + line.section('|', 9);
    return shown;
  };
  EXPECT_THAT(lines(), ElementsAre("1|Хлеб белый|2,000|12,500|0,000|25,000|1|13|1",
                                   "2|Молоко 2,5% 1л|1,000|35,900|0,000|35,900|1|13|1",
                                   "1|Хлеб белый|0,500|12,500|0,625|5,625|1|13|2",
                                   "1|Хлеб белый|-1,000|12,500|0,000|-12,500|1|13|3"));
  EXPECT_EQ(GridRows(journal, "DataGrid4").size(), 3);
  EXPECT_EQ(Focused(), "DataGrid3");

  Press(Qt::Key_Up);
  // The journal opened on the fourth line, so Up leads to the third: code 1 on receipt 2, which
  // Enter copies into the two search boxes.
  Press(Qt::Key_Return);
  EXPECT_EQ(TextOf(journal, "Text1") + ' ' + TextOf(journal, "Text2"), "1 2");
  DoubleClickRow(Child<forms::DataGrid>(journal, "DataGrid3"), 0);
  EXPECT_FALSE(Child(journal, "DataGrid4")->isVisible());
  EXPECT_EQ(lines().size(), 4);

  // Receipt 1 has two lines that make 60,90, code 1 has three lines and no total, and an unknown
  // receipt or an empty day gives 0,00. The last row is no number: its lines and total are not
  // looked at, as the loop only checks for the message, an emptied box and the focus.
  const struct {
    QString box, typed, button;
    int lines;
    QString total;
  } views[] = {{"Text2", "1", "CmdFilCheck", 2, "60,90"},
               {"Text2", "9", "CmdFilCheck", 0, "0,00"},
               {"Text1", "1", "CmdFiltr", 3, ""},
               {"TextDate", "01.01.2020 г.", "CmdDat", 0, "0,00"},
               {"Text2", "1,5", "CmdFilCheck", 0, "0,00"}};
  for (const auto& v : views) {
    Fill(journal, v.box, v.typed);
    Click(journal, v.button);
    if (v.typed == "1,5") {
      EXPECT_EQ(Told(), "Введите числовое значение!");
      EXPECT_EQ(TextOf(journal, "Text2") + Focused(), "Text2");
      continue;
    }
    EXPECT_EQ(lines().size(), v.lines) << v.typed;
    EXPECT_EQ(TextOf(journal, "LblSum"), v.total) << v.typed;
  }
  Click(journal, "CmdMinus");
  // The step counts from today although the box was given 01.01.2020 before, and it goes by the
  // real date, not by the desk's fixed clock.
  EXPECT_EQ(TextOf(journal, "TextDate"), QDate::currentDate().addDays(-1).toString("dd.MM.yyyy") + " г.");
  Click(journal, "CmdPlus");
  Click(journal, "CmdDat");
  // The whole day again: 60,90 + 5,63 - 12,50 = 54,03.
  EXPECT_EQ(TextOf(journal, "LblSum"), "54,03");

  // Esc keeps the view for the next time; the exit goes back to today's lines.
  ClickRow(Child<forms::DataGrid>(journal, "DataGrid3"), 0);
  Press(Qt::Key_Escape);
  EXPECT_EQ(FindWindow("Form2"), nullptr);
  EXPECT_EQ(Focused(), "DataGrid1");
  Press(Qt::Key_F3);
  EXPECT_TRUE(Child(journal, "CmdExit")->isVisible());
  Click(journal, "CmdExit");
  EXPECT_EQ(FindWindow("Form2"), nullptr);
  Press(Qt::Key_F3);
  EXPECT_TRUE(Child(journal, "DataGrid4")->isVisible());
  // Typing in the receipt grid closes the journal too, just as Esc does.
  Click(Child<forms::DataGrid>(journal, "DataGrid4")->viewport());
  Type("5");
  EXPECT_EQ(FindWindow("Form2"), nullptr);

  // A scan begun over the journal goes to the sale window.
  Press(Qt::Key_F3);
  Press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(FindWindow("Form2"), nullptr);
  EXPECT_EQ(Focused(), "TxtSkaner");

  // Working in the sale window puts the journal away.
  Press(Qt::Key_F3);
  ClickRow(Child<forms::DataGrid>(window, "DataGrid1"), 0);
  EXPECT_EQ(FindWindow("Form2"), nullptr);
  Press(Qt::Key_F3);
  Click(window, "TxtSkaner");
  EXPECT_EQ(FindWindow("Form2"), nullptr);
}

TEST_F(ShiftWindows, TheJournalOpensOnTheDaysLastLineShownWhole) {
  for (int line = 1; line <= 40; ++line) {
    // The forty lines are one minute apart, the first 40 minutes old and the last one minute. PROD
    // takes amounts in thousandths, so 12500 is 12,50, while KASSA below takes 12.5 as it is.
    shop.db.Execute(
        "INSERT INTO PROD (COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,DATETIME,NUM) "
        "VALUES (1,'Хлеб белый',1000,12500,0,12500,1,13,NOW() - INTERVAL ? MINUTE,?)",
        {41 - line, line});
    shop.db.Execute(
        "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,TER,NUM,DAT,TIM) VALUES ('Чек',12.5,0,12.5,1,?,NOW(),NOW())",
        {line});
  }
  desk.LogInAs();
  Activate(desk.Window());
  Press(Qt::Key_F3);
  for (const char* name : {"DataGrid3", "DataGrid4"}) {
    const auto* const grid = Child<forms::DataGrid>(Window("Form2"), name);
    EXPECT_EQ(grid->CurrentRow(), grid->RowCount() - 1) << name;
    // The whole cell has to lie inside the visible area; a last row cut off at the lower edge
    // would fail.
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()))) << name;
  }
}

}  // namespace
