/*
 * Drives the till's sale window by menu items, keys, scans and typed fields, and checks the result
 * both on the screen, through desk, and in the database tables, through shop. The tests cover
 * wholesale selling to a client, putting a receipt aside, counting stock into a text file and
 * refreshing the catalog. Settings and rows are prepared first and take hold at login, so most
 * set-up comes before LogInAs. Answers to questions are queued in desk.prompts before the step
 * that asks, and Told() gives the message shown after it.
 */
#include <QDir>
#include <QFile>

#include "platform/system/data_access_file.h"
#include "platform/system/text_file.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
namespace setting = common::setting;

class TillCommands : public Grocery {
 protected:
  TillCommands() {
    // ID holds the wholesale price in thousandths, so 10500 shows as 10,500 on a receipt line. The
    // retail PRISE of the same table is in hundredths: 1300 shows as 13,00.
    shop.db.Execute("UPDATE TOVAR SET ID=10500 WHERE COD=1");
    // Client 8 sorts before client 7 by name, so a grid ordered by code would fail the tests that
    // pick a client by its row.
    shop.db.Execute(
        "INSERT INTO KLIENT (COD,NAME,TOTAL,SUM1) VALUES (7,'ООО \"Ромашка\"',0,0), (8,'Бар \"Луна\"',0,0)");
  }
  void UseWholesale() { shop.Set(setting::kInputMode, 2); }
  forms::DataGrid* Clients() { return Child<forms::DataGrid>(Window("Form5"), "DataGrid9"); }
  // Gives the receipt put aside, fields joined by | and rows by ;. Amounts and prices are in
  // thousandths here. The query has no ORDER BY, so a test with two lines counts on rows coming
  // back in the order they were entered.
  QString Reserved() { return shop.Value("SELECT COD,KOL,PRISE,COST,SKID,T1 FROM CHECK2"); }
  /// Logs in, counts one loaf and opens "Обмен данных", where the sheet is written out.
  QWidget* CountBreadAndOpenTheExchange() {
    desk.LogInAs();
    // Starting a count asks a question, so the answer has to be queued before the menu item is
    // chosen.
    desk.prompts.WillConfirm();
    desk.Choose("mnuRevis");
    desk.Scan(kBread);
    desk.Choose("mnuChangeData");
    return Window("frmData");
  }
};

TEST_F(TillCommands, ThePriceSwitchAsksForAClientAndBooksTheSaleToIt) {
  UseWholesale();
  desk.LogInAs();
  EXPECT_EQ(desk.Text("CmdOPT"), "Переключить цену");  // the wider layouts spell it out
  Click(desk.Window(), "CmdOPT");
  EXPECT_EQ(Focused(), "DataGrid9");
  EXPECT_THAT(GridRows(Clients()),
              ElementsAre("8|Бар \"Луна\"|0,00|0,00||", "7|ООО \"Ромашка\"|0,00|0,00||"));
  // The cursor starts on client 8, the first row, so one step down reaches client 7, whose total
  // is checked after payment.
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_EQ(FindWindow("Form5"), nullptr);
  EXPECT_TRUE(Child(desk.Window(), "TextOpt")->isVisible());

  // Once the receipt has a line, the price switch is refused. Otherwise one receipt could mix
  // wholesale and retail prices.
  desk.Scan(kBread);
  Press(Qt::Key_F1);
  EXPECT_EQ(Told(), "Чек не пустой!");
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб белый|1,000|10,500|10,50"));
  // Payment adds the sum to the client's TOTAL in hundredths, 10,50 as 1050, and returns the desk
  // to retail for the next receipt.
  desk.PayCash();
  EXPECT_EQ(shop.Value("SELECT OPER FROM KASSA"), "Оптовый чек: ООО \"Ромашка\"");
  EXPECT_EQ(shop.Value("SELECT TOTAL FROM KLIENT WHERE COD=7"), "1050");
  EXPECT_FALSE(desk.State().receipt.OptMode);
  EXPECT_FALSE(Child(desk.Window(), "TextOpt")->isVisible());
}

TEST_F(TillCommands, EscapeLeavesTheClientOpenAndTheSwitchGoesBackToRetail) {
  UseWholesale();
  desk.LogInAs();
  Press(Qt::Key_F1);
  // Escape closes the choice but not the mode: the receipt stays wholesale with client 0. The next
  // F1 therefore switches back to retail instead of asking for a client again.
  Press(Qt::Key_Escape);
  EXPECT_TRUE(desk.State().receipt.OptMode);
  EXPECT_EQ(desk.State().receipt.KlientSel, 0);
  Press(Qt::Key_F1);
  EXPECT_FALSE(desk.State().receipt.OptMode);
  EXPECT_FALSE(Child(desk.Window(), "TextOpt")->isVisible());
  Press(Qt::Key_F1);
  Press(Qt::Key_F4);  // in the clients window: back to retail
  EXPECT_FALSE(desk.State().receipt.OptMode);
  EXPECT_EQ(FindWindow("Form5"), nullptr);

  // The stored mode is read again at login; with 0 both the menu item and the button are gone.
  shop.Set(setting::kInputMode, 0);
  desk.LogInAs();
  EXPECT_FALSE(CanChoose(desk.Window(), "mnuPer"));
  EXPECT_FALSE(Child(desk.Window(), "CmdOPT")->isVisible());
}

TEST_F(TillCommands, TheClientsWindowAddsAndDeletesClients) {
  UseWholesale();
  desk.LogInAs();
  desk.Choose("mnuKlient");
  QWidget* const clients = Window("Form5");
  Fill(clients, "TextCod", "7");
  Fill(clients, "TextName", "Дубль");
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "Клиент с таким кодом уже есть!");
  // The name refused with code 7 is still in its field. Return in the code field must not save it
  // under code 9, which the count of 0 below also proves.
  Fill(clients, "TextCod", "9");
  Press(Qt::Key_Return);
  Fill(clients, "TextName", "Кафе ☕");
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "Недопустимые символы в тексте!");
  EXPECT_EQ(shop.Count("KLIENT WHERE COD=9"), 0);
  // Apostrophes are allowed and must reach the table unchanged, so the name cannot simply be
  // pasted between quotes in an SQL statement.
  Fill(clients, "TextName", "Кафе 'У моря'");
  Press(Qt::Key_Return);
  EXPECT_EQ(Focused(), "DataGrid9");
  EXPECT_EQ(Clients()->Text(Clients()->CurrentRow(), 1), "Кафе 'У моря'");
  EXPECT_EQ(shop.Value("SELECT COD,NAME,TOTAL,SUM1 FROM KLIENT WHERE COD=9"), "9|Кафе 'У моря'|0|0");

  // The cursor is on the client just added, so both ways of deleting, the key and the button, aim
  // at code 9. Each asks first, and a "no" keeps the row.
  desk.prompts.WillConfirm(false);
  Press(Qt::Key_Delete);
  EXPECT_EQ(shop.Count("KLIENT WHERE COD=9"), 1);
  desk.prompts.WillConfirm();
  Click(clients, "CmdDelete");
  EXPECT_EQ(shop.Count("KLIENT WHERE COD=9"), 0);
  EXPECT_EQ(Clients()->RowCount(), 2);
  Press(Qt::Key_Escape);
  EXPECT_EQ(FindWindow("Form5"), nullptr);
}

TEST_F(TillCommands, TheReserveKeyPutsTheReceiptAsideAndBringsItBack) {
  desk.LogInAs();
  Press(Qt::Key_F7);
  EXPECT_EQ(Told(), "Нельзя резервировать пустой чек!");
  desk.Enter(2, "9999");  // whose sum a single holds only roughly in thousandths
  desk.Scan(kBread);
  desk.Scan(kBread);
  const QStringList lines = desk.Lines();
  ASSERT_EQ(lines.first(), "2|Молоко 2,5% 1л|9999,000|35,90|358964,10");
  // Putting aside moves lines from one table to another. A failure halfway must not lose them or
  // leave them in both, hence the all-or-nothing check here and on the way back.
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { Press(Qt::Key_F7); });
  EXPECT_THAT(desk.Lines(), IsEmpty());
  EXPECT_EQ(desk.Text("TextRezerv"), "резерв: 2");
  // 9999 x 35,90 is 358964,10, or 358964100 in thousandths, but COST keeps only 358964000. The
  // line must still come back as 358964,10, so its sum cannot be taken from COST alone.
  EXPECT_EQ(Reserved(), "2|9999000|35900|358964000|0|; 1|2000|12500|25000|0|");

  desk.prompts.WillType("0");  // the cake whole
  desk.Scan(kCake);
  // F7 works both ways: it puts a receipt aside when the reserve is empty and brings it back when
  // the receipt is empty. With lines in both it refuses, so two receipts never merge.
  Press(Qt::Key_F7);
  EXPECT_EQ(Told(), "Сначала необходимо очистить чек!");
  desk.prompts.WillConfirm();
  desk.Choose("mnuChekDelete");
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { Press(Qt::Key_F7); });
  EXPECT_EQ(desk.Lines(), lines);
  EXPECT_EQ(shop.Count("CHECK2"), 0);
  EXPECT_FALSE(Child(desk.Window(), "TextRezerv")->isVisible());
}

TEST_F(TillCommands, AWholesaleReceiptComesBackWithItsClientAndARetailOneWithout) {
  UseWholesale();
  desk.LogInAs();
  Press(Qt::Key_F1);
  Press(Qt::Key_Return);  // the first client, by name
  desk.Scan(kBread);
  Press(Qt::Key_F7);
  EXPECT_FALSE(desk.State().receipt.OptMode);
  // The client is kept with the reserve, so the mode and client 8 return without the clients
  // window opening.
  Press(Qt::Key_F7);
  EXPECT_TRUE(desk.State().receipt.OptMode);
  EXPECT_EQ(desk.State().receipt.KlientSel, 8);
  EXPECT_EQ(FindWindow("Form5"), nullptr);
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб белый|1,000|10,500|10,50"));

  desk.prompts.WillConfirm();
  desk.Choose("mnuChekDelete");
  // The receipt before this one was wholesale for client 8. Retail mode and client 0 at the end
  // show that nothing of it stays behind in the reserve.
  desk.Scan(kBread);
  Press(Qt::Key_F7);
  Press(Qt::Key_F7);
  EXPECT_FALSE(desk.State().receipt.OptMode);
  EXPECT_EQ(desk.State().receipt.KlientSel, 0);
}

TEST_F(TillCommands, AWholesaleReceiptPutAsideWithoutAClientAsksForOneWhenItComesBack) {
  UseWholesale();
  GiveAutomaticDiscount(5, 0);
  desk.LogInAs();
  Press(Qt::Key_F1);
  Press(Qt::Key_Escape);
  desk.Scan(kBread);
  shop.db.Execute("UPDATE CHECK1 SET SKID=10");  // as a card left it
  Press(Qt::Key_F7);
  EXPECT_EQ(Reserved(), "1|1000|10500|10500|10|");
  // No client was stored with this wholesale reserve, so bringing it back opens the clients grid.
  Press(Qt::Key_F7);
  EXPECT_TRUE(desk.State().receipt.OptMode);
  EXPECT_EQ(Focused(), "DataGrid9");
  // Without the card's discount the percent does not come back with the line.
  EXPECT_EQ(shop.Value("SELECT SKID FROM CHECK1"), "0");
  EXPECT_EQ(desk.Total(), "10,50");
}

TEST_F(TillCommands, CountingStockMakesEachEntryALineAndEndsOnlyOnceTheSheetIsWritten) {
  // The fixed clock decides both the file name, day, month and year and then the time, and the
  // time inside each line, where the hour is padded with a space.
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15));
  shop.db.Execute("INSERT INTO KASSA (OPER,SUM2,TER) VALUES ('Чек',25,1)");  // sold earlier in the shift
  desk.LogInAs(pos::Role::Cashier);
  desk.Scan(kBread);
  desk.Choose("mnuRevis");
  EXPECT_EQ(Told(), "Сначала необходимо очистить чек!");
  // Qt flips the mark of a checkable action as it is triggered, so a refused or declined start has
  // to put the mark back.
  EXPECT_FALSE(Child<QAction>(desk.Window(), "mnuRevis")->isChecked());
  desk.prompts.WillConfirm();
  desk.Choose("mnuChekDelete");

  desk.prompts.WillConfirm(false);
  desk.Choose("mnuRevis");
  EXPECT_FALSE(Child<QAction>(desk.Window(), "mnuRevis")->isChecked());
  desk.prompts.WillConfirm();
  desk.Choose("mnuRevis");
  EXPECT_TRUE(Child<QAction>(desk.Window(), "mnuRevis")->isChecked());
  EXPECT_EQ(desk.Total(), "УЧЁТ");
  for (const char* item :
       {"mnuEnter", "mnuNonFisk", "mnuBack", "mnuPer", "mnuRezerv", "mnuReg", "mnuChekDelete"})
    EXPECT_FALSE(CanChoose(desk.Window(), item)) << item;

  // On a sale two scans of bread join into one line of 2,000. In a count they stay apart, and a
  // negative amount is accepted as a correction, which makes three entries.
  desk.Scan(kBread);
  desk.Scan(kBread);
  desk.Enter(2, "-1");
  EXPECT_EQ(desk.Text("TextRezerv"), "3");
  desk.Choose("mnuRevis");
  EXPECT_EQ(Told(), "Сначала необходимо выгрузить инвентаризацию!");

  desk.Choose("mnuChangeData");
  QWidget* const exchange = Window("frmData");
  const QString path = desk.machine.home.Path("Report/Rev_05032024_093015.txt");
  EXPECT_EQ(TextOf(exchange, "TextPath"), path);
  Click(exchange, "CmdRevis");
  EXPECT_EQ(Told(), "Выгрузка инвентаризации в файл\n\r" + path + "\n\rуспешно завершена!");
  // Each line holds the code, the quoted time and name, and the amount in thousandths. The quotes
  // matter because a name can contain a comma, as the milk's does.
  EXPECT_THAT(sys::ReadLines(path),
              ElementsAre("1,\" 9:30:15 Хлеб белый \",1000", "1,\" 9:30:15 Хлеб белый \",1000",
                          "2,\" 9:30:15 Молоко 2,5% 1л \",-1000"));
  EXPECT_THAT(desk.Lines(), IsEmpty());
  EXPECT_EQ(shop.Count("SPION"), 1);  // only the receipt cleared before counting

  desk.prompts.WillConfirm();
  desk.Choose("mnuRevis");
  EXPECT_EQ(desk.Total(), "0,00");
  EXPECT_TRUE(Child(desk.Window(), "TxtXGT")->isVisible());
  EXPECT_EQ(desk.Text("TxtXGT"), "25,00");
  EXPECT_TRUE(CanChoose(desk.Window(), "mnuEnter"));
  EXPECT_FALSE(CanChoose(desk.Window(), "mnuKassa"));  // not a cashier's, before counting or after
}

TEST_F(TillCommands, ASheetThatCannotBeWrittenStays) {
  QWidget* const exchange = CountBreadAndOpenTheExchange();
  Fill(exchange, "TextPath", desk.machine.home.Path("missing/folder/Rev.txt"));
  Press(Qt::Key_Return);
  EXPECT_THAT(Told().toStdString(), testing::HasSubstr("missing/folder/Rev.txt"));
  // The counted line survives the failed write, so the sheet can still be written to another path.
  EXPECT_EQ(desk.Lines().size(), 1);
  Press(Qt::Key_Escape);
  EXPECT_EQ(FindWindow("frmData"), nullptr);
}

TEST_F(TillCommands, TheSheetGoesOnlyIntoACountFileOfItsOwnOutsideTheInstallFolder) {
  const sys::InstallFolder& home = desk.machine.home;
  QDir().mkpath(home.Path("Report"));
  if (!QFile::exists(home.Path("settings.ini"))) sys::WriteFile(home.Path("settings.ini"), "[drivers]\n");
  sys::WriteLines(home.Path("Report/notes.txt"), {"Купить хлеба"});
  // A link with a harmless name in the report folder that leads to the settings file; writing
  // through it would overwrite the settings.
  QFile::link(home.Path("settings.ini"), home.Path("Report/settings.txt"));
  const QString counted = home.Path("Report/Rev_01032024_180000.txt");
  sys::WriteLines(counted, {"5,\" 18:00:00 Сыр \",1000"});
  // Reads the four files that must stay untouched. The settings come first, which before[0] relies
  // on further down.
  const auto files = [&] {
    QStringList contents;
    for (const char* name :
         {"settings.ini", sys::kDataAccessFile, "Report/notes.txt", "Report/Rev_01032024_180000.txt"})
      contents << sys::ReadFile(home.Path(name));
    return contents;
  };
  const QStringList before = files();
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15));
  QWidget* const exchange = CountBreadAndOpenTheExchange();

  const struct {
    QString path;
    QString told;
  } cases[] = {
      {home.Path("settings.ini"), "Файл не будет записан: " + home.Path("settings.ini")},
      {home.Path(sys::kDataAccessFile), "Файл не будет записан: " + home.Path(sys::kDataAccessFile)},
      {home.Path("Report/notes.txt"), "Файл не будет перезаписан: " + home.Path("Report/notes.txt")},
      {home.Path("Report/settings.txt"), "Файл не будет перезаписан: " + home.Path("Report/settings.txt")},
      {"C:\\Dorvano\\a.txt", ""},  // shorter than any path the window offers
  };
  for (const auto& c : cases) {
    Fill(exchange, "TextPath", c.path);
    Click(exchange, "CmdRevis");
    // Only the first line of the message is compared; an empty string in the table means that no
    // message is expected.
    EXPECT_EQ(Told().section('\n', 0, 0), c.told) << c.path;
    EXPECT_EQ(files(), before) << c.path;
    EXPECT_EQ(desk.Lines().size(), 1) << c.path;
  }
  EXPECT_FALSE(QFile::exists(home.Path("a.txt")));

  Fill(exchange, "TextPath", counted);
  desk.prompts.WillConfirm(false);
  Click(exchange, "CmdRevis");
  EXPECT_EQ(desk.prompts.lastBox.text, "Файл уже существует. Заменить его?\n\r" + counted);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(desk.Lines().size(), 1);

  // Another user of a shared folder puts a link in the file's place while the question is open.
  const QString earlier = home.Path("Report/earlier.txt");
  // The file is swapped between the question and the answer, so a check made only before asking
  // would pass. The target has to be judged again after the "yes".
  desk.prompts.WhileNextIsOpen([&] {
    QFile::rename(counted, earlier);
    QFile::link(home.Path("settings.ini"), counted);
  });
  desk.prompts.WillConfirm();
  Click(exchange, "CmdRevis");
  EXPECT_EQ(Told().section('\n', 0, 0), "Файл не будет перезаписан: " + counted);
  EXPECT_EQ(sys::ReadFile(home.Path("settings.ini")), before[0]);
  EXPECT_EQ(desk.Lines().size(), 1);
  // Removing the link leaves the settings file alone. It has to go first, because QFile::rename
  // does not replace an existing file.
  QFile::remove(counted);
  QFile::rename(earlier, counted);

  desk.prompts.WillConfirm();
  Click(exchange, "CmdRevis");
  EXPECT_TRUE(Told().startsWith("Выгрузка инвентаризации в файл"));
  EXPECT_THAT(sys::ReadLines(counted), ElementsAre("1,\" 9:30:15 Хлеб белый \",1000"));
  EXPECT_THAT(desk.Lines(), IsEmpty());
}

TEST_F(TillCommands, WholesaleAccessNeedsTheAdministratorsPasswordAndWaitsForARestart) {
  desk.LogInAs();
  desk.prompts.WillType("123");
  desk.Choose("mnuOpt");
  EXPECT_EQ(Told(), "Пароль неверный!");
  EXPECT_FALSE(Child<QAction>(desk.Window(), "mnuOpt")->isChecked());
  desk.prompts.WillType("731586");
  desk.Choose("mnuOpt");
  EXPECT_EQ(Told(), "Параметры программы изменены!\n\rПерезапустите программу!");
  EXPECT_TRUE(Child<QAction>(desk.Window(), "mnuOpt")->isChecked());
  EXPECT_EQ(shop.Value("SELECT N5 FROM CONST WHERE COD=3"), "2");
  // The new mode is stored at once, but the running window keeps the old one until the desk is
  // started again.
  EXPECT_FALSE(Child(desk.Window(), "CmdOPT")->isVisible());

  desk.Start();
  desk.LogInAs();
  EXPECT_TRUE(Child(desk.Window(), "CmdOPT")->isVisible());
  desk.prompts.WillType("731586");
  desk.Choose("mnuOpt");
  EXPECT_EQ(Told(), "Параметры программы изменены!\n\rПерезапустите программу!");
  EXPECT_EQ(shop.Value("SELECT N5 FROM CONST WHERE COD=3"), "0");

  // The mark says what is meant, whatever another desk has stored since.
  UseWholesale();
  // Storage now says 2 while the mark is still off. Choosing the item sets the mark and stores 2;
  // flipping the stored value would have given 0.
  desk.prompts.WillType("731586");
  desk.Choose("mnuOpt");
  Told();
  EXPECT_TRUE(Child<QAction>(desk.Window(), "mnuOpt")->isChecked());
  EXPECT_EQ(shop.Value("SELECT N5 FROM CONST WHERE COD=3"), "2");
}

TEST_F(TillCommands, TheRefreshShowsTheCatalogAndTheReserveAsTheyAreNow) {
  desk.LogInAs();
  desk.Choose("mnuAutoNew");
  EXPECT_EQ(shop.Value("SELECT N3 FROM CONST WHERE COD=3"), "0");
  EXPECT_FALSE(Child<QAction>(desk.Window(), "mnuAutoNew")->isChecked());
  // Both rows change behind the window's back, as if from another desk. The catalog price is in
  // hundredths and the reserve's in thousandths, so 1300 and 13000 are the same 13,00.
  shop.db.Execute("UPDATE TOVAR SET PRISE=1300 WHERE COD=1");
  shop.db.Execute("INSERT INTO CHECK2 (COD,NAME,KOL,PRISE,COST) VALUES (1,'Хлеб',1000,13000,13000)");
  Press(Qt::Key_F11, Qt::ControlModifier);
  EXPECT_THAT(GridRows(desk.Window(), "DataGrid1"), testing::Contains("1|Хлеб белый|10,000|13,00|481"));
  EXPECT_EQ(desk.Text("TextRezerv"), "резерв: 1");
  desk.Choose("mnuAutoNew");
  EXPECT_EQ(shop.Value("SELECT N3 FROM CONST WHERE COD=3"), "1");
}

}  // namespace
