/*
 * Drives the document windows through their own controls and checks each result both on the screen
 * and in the tables. Lines being edited are kept in DOCUMENT; saving writes a JOURNAL row and the
 * lines to REGISTR, and posting marks them there and works out the balances. A test makes its
 * documents in the windows with Scan, Fill and Command, or through Post where it just needs an
 * earlier one to exist. Answers to prompts must be queued before the click that asks for them. The
 * clock is fixed, so dates and times are compared exactly.
 */
#include <QHeaderView>
#include <QLineEdit>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/stock_fixture.h"
#include "platform/system/text_file.h"
#include "support/office/back_office.h"

namespace backoffice {
namespace {

using namespace support;

class DocumentWindows : public StockTest {
 protected:
  DocumentWindows() {
    // Set before the start, so that the office runs at this moment from the beginning. A document
    // given another day keeps this time: picking 4 March gives 04.03.2024 9:05:07.
    office.machine.clock.now = At("06.03.2024 9:05:07");
    office.Start(BackOffice::Mode::Register);
  }

  /// Adds a line by its barcode, at the price proposed unless one is given.
  void Scan(QWidget* document, const QString& barcode, const QString& quantity, const QString& price = {}) {
    prompts.WillType(barcode);
    Click(document, "CmdBar");
    QWidget* dialog = Window("frmPLUdial");
    // Typed into whichever box has the focus when the dialog opens. That is the quantity, except
    // in a repricing, where it is the price, so there this argument carries the new price.
    Type(quantity);
    if (!price.isEmpty()) Fill(dialog, "TextPrice", price);
    Click(dialog, "OKButton");
  }

  /// Presses a button or chooses a menu item, and answers its questions.
  void Command(QWidget* window, const QString& name, std::initializer_list<bool> answers) {
    // The answers go in the order of the questions. For a posting that affects later documents,
    // {true, false} means post this one but leave the later ones alone; for closing an unposted
    // document, true saves it and false drops it.
    for (const bool answer : answers) prompts.WillConfirm(answer);
    name.startsWith("mnu") ? Choose(window, name) : Click(window, name);
  }

  void OpenFromJournal(int row) {
    office.OpenTab("jurn");
    DoubleClickRow(Child<forms::DataGrid>(office.window, "DataGrid6"), row);
  }

  // Joins the whole grid into one string, so a comparison covers the number and order of lines
  // too; an empty string means no lines.
  static QString Lines(QWidget* document) { return GridRows(document, "DataGrid7").join("; "); }
  static bool Enabled(QWidget* window, const QString& name) { return Child(window, name)->isEnabled(); }

  BackOffice office{shop};
  // Refers to a member of office, so it must be declared after it.
  ScriptedPrompts& prompts = office.prompts;
};

TEST_F(DocumentWindows, AnInvoiceGoesFromThePickerToTheCashDesksAndBack) {
  QWidget* invoice = office.OpenWindow("mnuDocPN", "frmDocPrN");
  EXPECT_EQ(invoice->windowTitle(), "ПРИХОДНАЯ НАКЛАДНАЯ - НОВЫЙ ДОКУМЕНТ");
  Click(invoice, "RUNButton");  // without lines: not a word
  Fill(invoice, "TextKlient", "Пекарня");
  Fill(invoice, "TextPrim", "утро");
  Click(invoice, "CmdPlus");
  PickDate(invoice, "Month0", {2024, 3, 4});

  Click(invoice, "CmdTov");
  QWidget* picker = Window("frmPLUpodb");
  EXPECT_TRUE(picker->isActiveWindow()) << "opened in front of the invoice";
  EXPECT_EQ(Focused(), "DataGrid01");
  Fill(picker, "TextFind", "хл");
  // Each Return moves one step on: the first picks the item found by "хл", the second takes the
  // quantity, the third takes the price and adds the line.
  for (const QString typed : {"", "2,5", "12,40"}) {
    Type(typed);
    Press(Qt::Key_Return);
  }
  Press(Qt::Key_Escape);
  Activate(invoice);
  // 2,5 at 12,40 makes 31,00; against the selling price of 15,50 the markup is 15,50 / 12,40 - 1,
  // or 25,0%.
  EXPECT_EQ(Lines(invoice), "1|Хлеб|2,500|12,40|31,00|15,50|25,0%");
  EXPECT_EQ(TextOf(invoice, "LblSum"), "31,00");
  // Back from the picker, the boxes hold what the document was opened with.
  EXPECT_EQ(TextOf(invoice, "TextKlient") + TextOf(invoice, "TextPrim"), "");
  Fill(invoice, "TextKlient", "Пекарня");
  Fill(invoice, "TextPrim", "утро");

  Command(invoice, "RUNButton", {true});
  EXPECT_EQ(invoice->windowTitle(), "ПРИХОДНАЯ НАКЛАДНАЯ №1 от 04.03.2024 9:05:07");
  EXPECT_EQ(Child(invoice, "LblRun")->palette().color(QPalette::Window), QColor(Qt::green));
  for (const char* name : {"RUNButton", "CmdTov", "CmdDel", "CmdPlus", "TextKlient"}) {
    EXPECT_FALSE(Enabled(invoice, name)) << name;
  }
  Click(invoice, "CmdUpd");
  // Stock is stored in thousandths, so 2,5 is 2500. The bread has two barcodes and thus two
  // catalog rows, and both must get the balance.
  EXPECT_EQ(shop.Value("SELECT OST FROM TOVAR WHERE COD=1"), "2500; 2500");
  Choose(invoice, "mnuRegistr");
  EXPECT_EQ(GridRows(Window("frmRegistr"), "DataGrid8"),
            QStringList{"1|Хлеб|2,500|31,00|0|04.03.2024 9:05:07|2,500"});
  Click(invoice, "CancelButton");
  // Closing the window clears the working lines; the posted document is opened again below from
  // what the journal and the register hold.
  EXPECT_EQ(shop.Count("DOCUMENT"), 0);

  OpenFromJournal(0);
  EXPECT_EQ(GridRows(office.window, "DataGrid6"),
            QStringList{"OK|Приходная накладная|1|04.03.2024 9:05:07|31,00|Пекарня|утро"});
  invoice = Window("frmDocPrN");
  EXPECT_EQ(TextOf(invoice, "TextKlient"), "Пекарня");
  // In a posted document Return must not open the dialog of the current line.
  Press(Qt::Key_Return);
  EXPECT_FALSE(FindWindow("frmPLUdial"));
  Command(invoice, "mnuUnRun", {true});
  Fill(invoice, "TextPrim", "вечер");
  Scan(invoice, "AB-12", "1", "100");
  // Adding a line puts the boxes back to what the document was opened with, so "вечер" is lost and
  // "утро" is what gets saved below.
  EXPECT_EQ(TextOf(invoice, "TextKlient") + TextOf(invoice, "TextPrim"), "Пекарняутро");
  Command(invoice, "CancelButton", {true});
  EXPECT_FALSE(FindWindow("frmDocPrN"));
  EXPECT_EQ(shop.Value("SELECT ID,RUN,SUMM,PRIM FROM JOURNAL"), "1|NULL|131000|утро");
  // Code, quantity, sum, balance, posted mark. An unposted document keeps its rows in the
  // register, but with balance and mark at 0. The sums 31000 and 100000 add up to the 131000 of
  // the journal.
  EXPECT_EQ(RegisterRows(1), "1|2500|31000|0|0; 2|1000|100000|0|0");
}

TEST_F(DocumentWindows, TextThatTheJournalCannotHoldIsRefusedInItsBox) {
  QWidget* invoice = office.OpenWindow("mnuDocPN", "frmDocPrN");
  Scan(invoice, "AB-12", "1", "100");
  Fill(invoice, "TextKlient", "Пекарня");
  Fill(invoice, "TextPrim", "утро ☕");
  // Counted before the click: the refusal has to come before anything is written, or a journal row
  // would be left behind for a document that was not accepted.
  const int journal = shop.Count("JOURNAL");
  Click(invoice, "RUNButton");
  EXPECT_EQ(prompts.TakeMessage(), "Недопустимые символы в тексте!");
  EXPECT_EQ(Focused(), "TextPrim");
  EXPECT_EQ(Child<QLineEdit>(invoice, "TextPrim")->selectedText(), "утро ☕");
  EXPECT_EQ(shop.Count("JOURNAL"), journal);
}

TEST_F(DocumentWindows, EachMenuItemOpensOneDocumentOfItsType) {
  const struct {
    QString item, window, refusal;
  } cases[] = {
      {"mnuDocPN", "frmDocPrN", "существует открытая Приходная Накладная!"},
      {"mnuDocRN", "frmDocRhN", "существует открытая Расходная Накладная!"},
      {"mnuDocSP", "frmDocSP", "существует открытый документ Списание!"},
      {"mnuDocIN", "frmDocIN", "существует открытый документ Инвентаризация!"},
      {"mnuPereozenk", "frmDocPRC", "существует открытый документ Переоценка!"},
      {"mnuDocPERplus", "frmDocPERplus", "существует открытое Перемещение Приход!"},
      {"mnuDocPERminus", "frmDocPERmin", "существует открытое Перемещение Расход!"},
      {"mnuDocDO", "frmDocDO", "существует открытый Дневной Отчёт!"},
  };
  // Gives the journal a document of a type whose window the loop below leaves open, so opening it
  // by a double click must be refused like the menu item, though in other words.
  Post(DocType::TransferIn, "01.03.2024", {Line(kBread, "1")});
  for (const auto& c : cases) {
    office.OpenWindow(c.item, c.window);
    Choose(office.window, c.item);
    EXPECT_EQ(prompts.TakeMessage(), c.refusal);
  }
  OpenFromJournal(0);
  EXPECT_EQ(prompts.TakeMessage(), "существует открытый документ Перемещение Приход!");

  // Another back office on the shop is refused the same, because the lines are stored under their type.
  BackOffice other{shop};
  other.machine.clock.now = office.machine.clock.now;
  other.Start(BackOffice::Mode::Register);
  for (const auto& c : cases) {
    Choose(other.window, c.item);
    EXPECT_EQ(other.prompts.TakeMessage(), c.refusal);
  }
  // Dropping the invoice removes the claim on its type, so the other office, refused a moment ago,
  // can now open one.
  Command(Window("frmDocPrN"), "CancelButton", {false});
  other.OpenWindow("mnuDocPN", "frmDocPrN");
}

TEST_F(DocumentWindows, ALineIsReplacedOnlyWhenItsDialogIsConfirmed) {
  QWidget* invoice = office.OpenWindow("mnuDocRN", "frmDocRhN");
  // 1,5 at 12,346 is 18,519 and shows as 18,52, while the price itself shows as 12,35.
  Scan(invoice, "77", "1,5", "12,346");
  Scan(invoice, "AB-12", "1");
  // The picker lists the delivery, which has no barcode of its own, with a 0 in that column;
  // typing 0 must still find nothing.
  prompts.WillType("0");
  Click(invoice, "CmdBar");
  EXPECT_EQ(prompts.TakeMessage(), "НЕТ ТАКОГО ШТРИХКОДА В БАЗЕ ДАННЫХ!");
  auto* grid = Child<forms::DataGrid>(invoice, "DataGrid7");

  DoubleClickRow(grid, 0);
  EXPECT_EQ(TextOf(Window("frmPLUdial"), "TextKol"), "1,5");
  EXPECT_EQ(TextOf(Window("frmPLUdial"), "TextPrice"), "12,35");  // as the grid shows it
  Type("9");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Lines(invoice), "1|Хлеб|1,500|12,35|18,52; 2|Сыр д'Ор|1,000|200,00|200,00");

  DoubleClickRow(grid, 0);
  // Text that is no number keeps the dialog open and the focus in the quantity. After "10" the
  // first Return goes on to the price and the second confirms.
  Type("много");
  Press(Qt::Key_Return);
  EXPECT_EQ(Focused(), "TextKol");
  Type("10");
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  ClickRow(grid, 1);
  Click(invoice, "CmdDel");
  EXPECT_EQ(Lines(invoice), "1|Хлеб|10,000|12,35|123,50");
  // Confirming stores the price as the dialog showed it, 12,35 and not the 12,346 typed at first:
  // 10 units make 123,50 where the old price would give 123,46.
  EXPECT_EQ(shop.Value("SELECT PRISE FROM DOCUMENT"), "12350");
}

TEST_F(DocumentWindows, ThePickerHandsOverOnlyAPickedItemAndOnlyToAnUnpostedDocument) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kCheese, "3", "150")});
  QWidget* writeOff = office.OpenWindow("mnuDocSP", "frmDocSP");
  Click(writeOff, "CmdTov");
  QWidget* picker = Window("frmPLUpodb");
  const auto send = [&](const QString& quantity, const QString& price) {
    Fill(picker, "TextKol", quantity);
    Fill(picker, "TextPrice", price);
    Press(Qt::Key_Return);
  };
  // Nothing has been picked yet, so a filled quantity and price must not add a line.
  send("1", "1");
  EXPECT_EQ(Lines(writeOff), "");

  prompts.WillType("AB-12");
  Click(picker, "CmnFindBar");
  EXPECT_EQ(TextOf(picker, "LbllName"), "2  Сыр д'Ор  AB-12");
  EXPECT_EQ(TextOf(picker, "TextPrice"), "200,00");
  send("0,1875", "0");
  // The quantity is rounded before it is multiplied: 0,188 at 150,00 is 28,20, while 0,1875 would
  // give 28,13. The price is that of the last purchase, not the 0 typed in the picker.
  EXPECT_EQ(Lines(writeOff), "2|Сыр д'Ор|0,188|150,00|28,20");
  Press(Qt::Key_Escape);
  Click(writeOff, "CmdTov");  // the picked item stays picked until the next pick
  send("2", "0");
  EXPECT_EQ(Lines(writeOff), "2|Сыр д'Ор|0,188|150,00|28,20; 2|Сыр д'Ор|2,000|150,00|300,00");

  Command(writeOff, "mnuRun", {true});
  // The picker is still open beside a document that is now posted, so the refusal has to come when
  // the item is handed over; the two lines stay as they were.
  send("1", "1");
  EXPECT_NE(prompts.TakeMessage(), "");
  EXPECT_EQ(shop.Count("DOCUMENT"), 2);
  Click(writeOff, "CancelButton");
  EXPECT_FALSE(FindWindow("frmPLUpodb"));
}

TEST_F(DocumentWindows, ThePickerSortsAndEditsTheCatalogKeepingItsCurrentItem) {
  Click(office.OpenWindow("mnuDocPN", "frmDocPrN"), "CmdTov");
  QWidget* picker = Window("frmPLUpodb");
  auto* list = Child<forms::DataGrid>(picker, "DataGrid01");
  const auto current = [&] { return list->Text(list->CurrentRow(), 1); };
  QStringList captions;
  for (int column = 0; column < list->model()->columnCount(); ++column) {
    captions << list->model()->headerData(column, Qt::Horizontal).toString();
    const int alignment = list->model()->index(0, column).data(Qt::TextAlignmentRole).toInt();
    // Every column but the name, which is column 1, is aligned to the right.
    EXPECT_EQ((alignment & Qt::AlignRight) != 0, column != 1) << column;
  }
  EXPECT_TRUE(list->horizontalHeader()->isVisible());
  EXPECT_EQ(captions.join(' '), "COD NAME BARCODE ROUND(PRISE/100,2) ROUND((OST-KOL)/1000,3) N5/1000");
  EXPECT_EQ(GridRows(list), (QStringList{"3|Доставка|0|30,00|5,000|0", "2|Сыр д'Ор|AB-12|200,00|0,000|0",
                                         "1|Хлеб|4820001|15,50|0,000|0"}));
  // Sorted by name the bread is in row 2. By price it is the cheapest and moves to row 0, and the
  // selection has to follow the item, not the row number.
  ClickRow(list, 2);
  Click(picker, "CmdPrice");
  EXPECT_EQ(list->CurrentRow(), 0);
  EXPECT_EQ(current(), "Хлеб");

  Click(picker, "CmdCopyPLU");
  Fill(Window("frmPLU"), "TextName", "Лаваш");
  Click(Window("frmPLU"), "OKButton");
  // The picker reads the catalog again when it becomes active and makes the new copy its current
  // item, which is the one that the deletion below removes.
  Activate(picker);
  EXPECT_EQ(current(), "Лаваш");

  Command(picker, "CmdDelPLU", {true});
  EXPECT_EQ(list->RowCount(), 3);
  EXPECT_EQ(shop.Count("TOVAR WHERE COD>3"), 0);
}

TEST_F(DocumentWindows, ABackDatedDocumentOffersToRepostTheLaterOnes) {
  // Dated a day after the office clock, so whatever the windows post today is back-dated in
  // relation to it.
  const int later = Post(DocType::PurchaseInvoice, "07.03.2024", {Line(kBread, "10"), Line(kCheese, "5")});
  QWidget* transfer = office.OpenWindow("mnuDocPERminus", "frmDocPERmin");
  Scan(transfer, "4820001", "1");

  Command(transfer, "RUNButton", {true, false});
  EXPECT_EQ(prompts.lastBox.text,
            "Документ проведён 'задним числом'!\n\rперепровести последующие за ним 1 документов?");
  // The re-post was declined, so the later invoice still shows a bread balance of 10000, as if the
  // transfer of one unit had not been made. Once it is accepted below, the balance becomes 9000.
  EXPECT_EQ(RegisterRows(later), "1|10000|10000|10000|1; 2|5000|5000|5000|1");

  Command(transfer, "mnuUnRun", {true, false});
  Command(transfer, "RUNButton", {true, true});
  EXPECT_EQ(RegisterRows(later), "1|10000|10000|9000|1; 2|5000|5000|5000|1");

  // Unposted with the re-post declined, the bread is stale until a re-post for the cheese mends it too.
  Command(transfer, "mnuUnRun", {true, false});
  Command(transfer, "CancelButton", {false});
  QWidget* writeOff = office.OpenWindow("mnuDocSP", "frmDocSP");
  Scan(writeOff, "AB-12", "1");
  Command(writeOff, "RUNButton", {true, true});
  EXPECT_EQ(RegisterRows(later), "1|10000|10000|10000|1; 2|5000|5000|4000|1");
}

TEST_F(DocumentWindows, TheDailyReportKeepsTheDayOfItsSalesAndIsFilledOnlyWhileNew) {
  // The two sales tell the shift hours apart. For 5 March, a shift from midnight holds the cheese
  // sold at 3:00 that day; one from 8:00 runs until 8:00 on the 6th and holds the bread sold at
  // 7:00 instead.
  shop.db.Execute(
      "INSERT INTO PROD (COD,NAME,KOL,SUM2,REZ,DATETIME) VALUES (1,'Хлеб',2000,31000,7,'2024-03-06 07:00'),"
      "(2,'Сыр д''Ор',1000,200000,0,'2024-03-05 03:00')");
  QWidget* report = office.OpenWindow("mnuDocDO", "frmDocDO");
  EXPECT_EQ(TextOf(report, "TextDate"), "05.03.2024");
  for (const QString hour : {"24", "8,5"}) {  // no time of day
    Fill(report, "Combo1", hour);
    Click(report, "CmdDat");
    EXPECT_EQ(prompts.TakeMessage(), "Начало смены - целое число от 0 до 23!") << hour;
  }
  Fill(report, "Combo1", "");
  Click(report, "CmdPlus");
  EXPECT_EQ(prompts.TakeMessage(), "Не установлено начало смены!!!");
  EXPECT_FALSE(Child(report, "Month0")->isVisible());
  EXPECT_FALSE(Enabled(report, "RUNButton"));

  // With an empty box or text that is no number, the shift starts at midnight.
  for (const QString hour : {"", "0", "утро"}) {
    Fill(report, "Combo1", hour);
    Click(report, "CmdDat");
    EXPECT_EQ(Lines(report), "2|Сыр д'Ор|1,000|200,00|200,00|0") << hour;
  }
  Click(report, "CmdPlus");  // the day needs no hour
  PickDate(report, "Month0", {2024, 3, 5});

  // Choosing the hour from the list also stores it as a setting of the shop, while the hours typed
  // above served just for the fill.
  PickEntry(report, "Combo1", "8");
  EXPECT_EQ(shop.Value("SELECT N8 FROM CONST WHERE COD=5"), "8");
  Click(report, "CmdDat");
  EXPECT_EQ(Lines(report), "1|Хлеб|2,000|15,50|31,00|7");
  Click(report, "CmdPlus");
  // Picked after the fill, this day must not move the report: its lines are the sales of the 5th,
  // and so its date stays the 5th at 23:00.
  PickDate(report, "Month0", {2024, 3, 1});
  // Declining to post still saves the report. From then on it is no longer new and cannot be
  // filled again.
  Command(report, "RUNButton", {false});
  EXPECT_EQ(TextOf(report, "LblData"), "05.03.2024 23:00:00");
  EXPECT_FALSE(Enabled(report, "CmdDat"));

  Command(report, "RUNButton", {true});
  EXPECT_EQ(shop.Value("SELECT RUN,DATEDOC,PRIM FROM JOURNAL"),
            "OK|2024-03-05 23:00:00|Закрытие продаж 06.03.2024 9:05:07 за 05.03.2024");
}

TEST_F(DocumentWindows, AnInventoryIsCountedAndPostedAtTheEndOfTheDay) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "3", "10")});
  QWidget* inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
  PickEntry(inventory, "ComboLoc", "Бар");
  Click(inventory, "CmdDat");
  // Sets the counted quantities to zero, so all 3 units are missing: -3 at 10,00 is -30,00.
  Click(inventory, "CmdClearFakt");
  EXPECT_EQ(TextOf(inventory, "LblSum"), "-30,00");

  prompts.WillType("два");
  Click(inventory, "CmdVar");
  EXPECT_EQ(prompts.TakeMessage(), "введите числовое значение!");
  prompts.WillType("2,5");
  Click(inventory, "CmdVar");
  EXPECT_EQ(prompts.lastQuestion.text, "Хлеб\r\rучётный остаток = 3,000");
  // Counted 2,5 against 3 on the books: the shortage of 0,5 is 5,00 at the purchase price of 10,00
  // and 7,75 at the selling price of 15,50.
  EXPECT_EQ(Lines(inventory), "1|Хлеб|3,000|2,500|-0,500|10,00|15,50|-5,00|-7,75");
  QStringList sums;
  for (const char* name : {"LblOst", "LblOstR", "LblSum", "LblSumR"}) sums << TextOf(inventory, name);
  EXPECT_EQ(sums.join(' '), "25,00 38,75 -5,00 -7,75");

  Command(inventory, "RUNButton", {true, true});
  // The time is the last minute of the day instead of the clock's 9:05:07, so the count comes
  // after the day's other movements.
  EXPECT_EQ(TextOf(inventory, "LblData"), "06.03.2024 23:59:00");
  EXPECT_EQ(RegisterRows(2), "1|-500|-5000|2500|1");
  EXPECT_FALSE(Enabled(inventory, "CmdClear"));
}

TEST_F(DocumentWindows, AnInventoryFilledTwiceBooksWhatTheCountFileCounted) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "10")});
  QWidget* inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
  Click(inventory, "CmdDat");
  Click(inventory, "CmdDat");  // the bread stays on the sheet once
  Click(inventory, "CmdClearFakt");
  // Code, quoted name and quantity in thousandths: 7000 is read as 7,000. The spaces around the
  // name do no harm.
  sys::WriteLines(office.machine.home.Path("count.txt"), {"1,\" Хлеб \",7000"});
  Click(inventory, "CmdDownlFakt");
  Fill(Window("frmImpTov"), "TextPath", "count.txt");
  Click(Window("frmImpTov"), "CmdRun");
  EXPECT_EQ(prompts.TakeMessage(), "Успешно загружено 1 строк");
  EXPECT_EQ(Lines(inventory), "1|Хлеб|10,000|7,000|-3,000|10,00|15,50|-30,00|-46,50");

  Command(inventory, "RUNButton", {true, true});
  // What is booked is the difference, 7 - 10 = -3, which brings the balance to the counted 7. A
  // bread line doubled by the second fill would show up here.
  EXPECT_EQ(RegisterRows(2), "1|-3000|-30000|7000|1");
  EXPECT_EQ(GetOstKol(shop.db, kBread), Units("7"));
}

TEST_F(DocumentWindows, ARepricingIsDroppedUnlessSavedAndChangesPricesWhenPosted) {
  // The dropped repricing comes first: the posted one changes the catalog price, and both passes
  // expect the old price to be 200,00. The flag also serves as the answer: no to saving, yes to
  // posting.
  for (const bool post : {false, true}) {
    QWidget* repricing = office.OpenWindow("mnuPereozenk", "frmDocPRC");
    Scan(repricing, "AB-12", "210");  // the focus starts in the price
    prompts.WillType("215,5");
    Click(repricing, "CmdVar");
    EXPECT_EQ(Lines(repricing), "2|Сыр д'Ор|200,00|215,50");
    Command(repricing, post ? "RUNButton" : "CancelButton", {post});
    EXPECT_EQ(shop.Count("DOCPRICE"), post ? 1 : 0);
    // Catalog prices are in hundredths, so 215,50 is 21550, unlike the thousandths of the document
    // lines.
    EXPECT_EQ(shop.Value("SELECT PRISE FROM TOVAR WHERE COD=2"), post ? "21550" : "20000");
  }
}

TEST_F(DocumentWindows, TheRegisterViewFiltersByAPickedItem) {
  Post(DocType::PurchaseInvoice, "01.03.2024 9:00", {Line(kBread, "3"), Line(kCheese, "1")});
  Post(DocType::SalesInvoice, "02.03.2024 9:00", {Line(kBread, "1"), Line(kDelivery, "1")});
  QWidget* view = office.OpenWindow("mnuRegistr", "FormJrnl");
  EXPECT_EQ(GridRows(view, "DataGrid88").size(), 4);

  Click(view, "CmdTov");
  // The picker lists by name and the bread comes last, so End selects it. After the second Return
  // the picker is gone and the view has the focus again.
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  EXPECT_FALSE(FindWindow("frmPLUpodb"));
  EXPECT_EQ(Focused(), "CheckRun");
  Click(view, "CheckRun");
  EXPECT_EQ(
      GridRows(view, "DataGrid88"),
      (QStringList{"1|Приходная накладная|1|01.03.2024 9:00:00|1|3,000|3,000|3,000|0|2|02.03.2024 9:00:00|1",
                   "3|Расходная накладная|2|02.03.2024 9:00:00|1|-1,000|-1,000|2,000|0|||1"}));
}

TEST_F(DocumentWindows, TheRegisterViewHoldsEveryRowInOrderOfDateAndId) {
  std::vector<db::Values> rows;
  // The three dates take turns, so the order by date differs from the order of entry: it begins
  // with rows 1, 4, 7. Each date is shared by 150 rows, so their ID has to settle the order among
  // them.
  for (int row = 0; row < 450; ++row) rows.push_back({1, QDateTime({2024, 3, 1 + row % 3}, {9, 0}), 1});
  shop.db.InsertRows("REGISTR", "COD,DATEDOC,RUN", rows);
  QWidget* const view = office.OpenWindow("mnuRegistr", "FormJrnl");
  QStringList ids;
  for (const QString& row : GridRows(view, "DataGrid88")) ids << row.section('|', 0, 0);
  EXPECT_EQ(ids, shop.Rows("SELECT ID FROM REGISTR ORDER BY DATEDOC,ID"));
}

TEST_F(DocumentWindows, OnlyTheAdministratorDeletesAndNeverOnePostedDocument) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "3")});
  QWidget* writeOff = office.OpenWindow("mnuDocSP", "frmDocSP");
  Scan(writeOff, "77", "1");
  // Answering no to the posting still saves the document, as number 2 and unposted, which makes it
  // the one that can be deleted.
  Command(writeOff, "RUNButton", {false});
  office.OpenTab("jurn");  // its list is read when it is first shown
  const struct {
    QStringList typed;
    QString message;
    int left;
  } cases[] = {
      {{""}, "", 2},
      {{"abc"}, "введите числовое значение!", 2},
      {{"9"}, "документа №9 НЕ существует!", 2},
      {{"1"},
       "документ Приходная накладная №1 ПРОВЕДЁН!\n\rПеред удалением необходимо отменить проведение документа",
       2},
      {{"2", " 731586"}, "Пароль неверный!", 2},
      {{"2", "731586"}, "Документ №2 удален!", 1},
  };
  // The cases run in this order because the last one really deletes. An empty entry ends without a
  // message; an unknown or a posted number is refused before the password is asked for, so no
  // second text is queued. The password must match exactly: a leading space makes it wrong.
  for (const auto& c : cases) {
    for (const QString& text : c.typed) prompts.WillType(text);
    Choose(office.window, "mnuDelOneDoc");
    EXPECT_EQ(prompts.TakeMessage(), c.message);
    EXPECT_EQ(shop.Count("REGISTR"), c.left) << c.message;
    EXPECT_EQ(GridRows(office.window, "DataGrid6").size(), c.left) << c.message;
  }
  // An empty mark that another program wrote still keeps the register rows of the document.
  shop.db.Execute("UPDATE JOURNAL SET RUN='' WHERE ID=1");
  prompts.WillType("1");
  Choose(office.window, "mnuDelOneDoc");
  EXPECT_TRUE(prompts.TakeMessage().startsWith("документ Приходная накладная №1 ПРОВЕДЁН!"));
  EXPECT_EQ(shop.Count("REGISTR"), 1);
  // The window still holds document 2, whose journal row is gone. Saving has to fail with a
  // message and leave the window open rather than write the document anew.
  Command(writeOff, "CancelButton", {true});
  EXPECT_EQ(prompts.TakeMessage(), "ОШИБКА записи документа");
  EXPECT_TRUE(writeOff->isVisible());

  prompts.WillType("731586");
  Command(office.window, "mnuClearDoc", {true});
  EXPECT_EQ(prompts.TakeMessage(), "Все документы удалены, регистр остатков обнулён!");
  EXPECT_EQ(shop.Count("JOURNAL") + shop.Count("REGISTR"), 0);
  // Clearing everything also empties the lines of a document window that is still open.
  EXPECT_EQ(Lines(writeOff), "");
}

TEST_F(DocumentWindows, AJournalRowOpensItsDocumentAsItIsNowOrSaysItIsGone) {
  const int number = Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "3")});
  shop.db.Execute("UPDATE JOURNAL SET RUN=NULL");
  office.OpenTab("jurn");
  EXPECT_EQ(GridRows(office.window, "DataGrid6").first().section('|', 0, 2), "|Приходная накладная|1");

  // Another program leaves the mark empty rather than NULL: shown as unposted, the document is so.
  shop.db.Execute("UPDATE JOURNAL SET RUN=''");
  DoubleClickRow(Child<forms::DataGrid>(office.window, "DataGrid6"), 0);
  QWidget* invoice = Window("frmDocPrN");
  EXPECT_TRUE(Enabled(invoice, "RUNButton"));
  Command(invoice, "CancelButton", {false});
  EXPECT_FALSE(FindWindow("frmDocPrN"));

  // Another back office posts it while this journal still lists it as it was.
  shop.db.Execute("UPDATE JOURNAL SET RUN='OK'");
  // The journal grid was not read again and lists the document as unposted, so the window must
  // take the mark from the database and not from the row that was clicked.
  DoubleClickRow(Child<forms::DataGrid>(office.window, "DataGrid6"), 0);
  invoice = Window("frmDocPrN");
  EXPECT_FALSE(Enabled(invoice, "RUNButton")) << "posted, so it cannot be posted twice";
  // A posted document closes without a question, so no answer is queued, unlike for the unposted
  // one above.
  Click(invoice, "CancelButton");

  // And then deletes it.
  shop.db.Execute("DELETE FROM JOURNAL");
  DoubleClickRow(Child<forms::DataGrid>(office.window, "DataGrid6"), 0);
  EXPECT_EQ(prompts.TakeMessage(), QString("документа №%1 НЕ существует!").arg(number));
  EXPECT_FALSE(FindWindow("frmDocPrN"));
}

}  // namespace
}  // namespace backoffice
