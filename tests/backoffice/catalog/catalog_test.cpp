/*
 * Tests the goods list of the catalog tab, the item card frmPLU and the stock refresh, by clicks
 * and keys on the windows and by queries on the tables behind them. Tests usually fill the shop
 * first and then call Open, which starts the office and sets page and grid for the other helpers.
 * An item may have several TOVAR rows, one for each barcode, with the same COD and different COD1.
 * Prices are stored in hundredths and quantities in thousandths, so 30,00 is 3000 and 2,500 is
 * 2500.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "common/register_tables.h"
#include "support/office/back_office.h"

namespace {

using namespace support;

class CatalogTab : public testing::Test {
 protected:
  // Until this runs, page and grid are null and the helpers that use them must not be called. A
  // second call with another mode points both at the window then current.
  void Open(BackOffice::Mode mode = BackOffice::Mode::Plain) {
    office.Start(mode);
    office.OpenTab("sprav");
    page = Child(office.window, "FrameSprav");
    grid = Child<forms::DataGrid>(page, "DataGrid1");
  }
  // Three items in five rows, since the two extra barcodes of item 2 have rows of their own. By
  // name they stand as 7, 2, 1, which differs from the order by code. The gap before 7 makes the
  // next new code 8.
  void AddShelf() {
    shop.AddGoods({.code = 1, .name = "Вода", .price = "30", .barcode = "300", .ukt = "2201"});
    shop.AddGoods(
        {.code = 2, .name = "батон", .price = "20", .barcode = "900", .extraBarcodes = {"100", "101"}});
    // The apostrophe and the percent sign are here on purpose: either would upset a search that
    // put the typed text into SQL or a LIKE pattern as it stands.
    shop.AddGoods({.code = 7, .name = "Бар'єр 5%", .price = "40", .barcode = "200", .stock = "2,5"});
  }
  /// Goods 1 to `count` with no stock in the catalog, and in the register a balance of each one's code in
  /// units.
  void AddGoodsWithBalances(int count) {
    // Names are padded to four digits, as in Товар 0001, so that the order by name is the order by
    // code and grid row n holds code n+1.
    std::vector<db::Values> rows;
    for (int code = 1; code <= count; ++code)
      rows.push_back({code, 1, QString("Товар %1").arg(code, 4, 10, QChar('0')), 0, 0});
    shop.db.InsertRows("TOVAR", "COD,COD1,NAME,OST,KOL", rows);
    common::CreateRegisterTables(shop.db);
    // A balance of COD*1000 thousandths is COD units, so a row's right stock can be told from its
    // code: item 2600 must show 2600,000.
    shop.db.Execute(
        "INSERT INTO REGISTR (DOC,COD,DOCTYP,DATEDOC,KOL,SUMM,OSTKOL,RUN) SELECT 1,COD,1,'2024-03-01 09:00:00',"
        "COD*1000,0,COD*1000,1 FROM TOVAR");
  }
  // Reads the codes as the grid shows them, from the top row down, so the string checks both which
  // items are listed and their order.
  QString Codes() const {
    QStringList codes;
    for (int row = 0; row < grid->RowCount(); ++row) codes << grid->Text(row, 0);
    return codes.join(' ');
  }
  QString CurrentCode() const { return grid->Text(grid->CurrentRow(), 0); }
  QWidget* Card(const QString& button) {
    Click(page, button);
    return Window("frmPLU");
  }
  static QString Shown(QWidget* card, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) texts << TextOf(card, name);
    return texts.join('|');
  }

  Shop shop;
  BackOffice office{shop};
  ScriptedPrompts& prompts = office.prompts;
  QWidget* page = nullptr;
  forms::DataGrid* grid = nullptr;
};

// Item 9 has no row with COD1=1, yet must be listed once, with barcode 5 from its lowest COD1. Its
// unset columns, like the NULLs of client 2, show as empty text.
TEST_F(CatalogTab, ListsEachCodeOnceInTheChosenOrder) {
  AddShelf();
  shop.db.Execute(
      "INSERT INTO TOVAR (COD,COD1,NAME,PRISE,BARCODE) VALUES (9,2,'Яйцо',1,'5'),(9,3,'Яйцо',1,'6')");
  shop.db.Execute(
      "INSERT INTO KLIENT (COD,NAME,DATETIME,NUM) VALUES (1,'Вера','вчера',5),(2,'Борис',NULL,NULL)");
  Open();
  EXPECT_EQ(Focused(), "DataGrid1");
  EXPECT_EQ(GridRows(grid),
            QStringList({"7|Бар'єр 5%|40,00|2,500|1|0|0|0|0|0|0|200", "2|батон|20,00|0,000|1|0|0|0|0|0|0|900",
                         "1|Вода|30,00|0,000|1|0|0|0|0|0|0|300", "9|Яйцо|0,01|||||||||5"}));
  EXPECT_EQ(GridRows(page, "DataGrid9"), QStringList({"2|Борис||", "1|Вера|вчера|5"}));

  // Barcodes sort as text: 200, 300, 5, 900 gives 7 1 9 2, where a numeric order would put item 9
  // first. Names sort without regard to case, so батон comes between Бар'єр and Вода.
  const std::pair<QString, QString> sorts[] = {{"CmdSortCod", "1 2 7 9"},
                                               {"CmdSortPrice", "9 2 1 7"},
                                               {"CmdSortBar", "7 1 9 2"},
                                               {"CmdSortName", "7 2 1 9"}};
  for (const auto& [button, codes] : sorts) {
    // Moves off the first row, so that the check below proves that sorting returns the current row
    // to the top.
    ClickRow(grid, 2);
    Click(page, button);
    EXPECT_EQ(Codes(), codes) << button;
    EXPECT_EQ(grid->CurrentRow(), 0) << button;
  }
  Click(page, "CheckUkt");
  EXPECT_EQ(GridRows(grid)[2], "1|Вода|30,00|0,000|1|0|0|0|0|0|0|2201");
}

TEST_F(CatalogTab, TypingFindsTheFirstNameThatBeginsSo) {
  AddShelf();
  Open();
  // The order is now 2, 1, 7. БА fits both батон and Бар'єр, so the search must stop at item 2,
  // the first in the order shown, although the cursor stood on the last row.
  Click(page, "CmdSortPrice");
  Press(Qt::Key_End);
  Type("БА");
  EXPECT_EQ(Focused(), "TextFind");
  EXPECT_EQ(CurrentCode(), "2");
  Type("р'");
  EXPECT_EQ(CurrentCode(), "7");
  // Moving by arrow empties the search box too: the code and the box's text are joined, and the
  // sum must be just 1.
  Press(Qt::Key_Up);
  EXPECT_EQ(CurrentCode() + TextOf(page, "TextFind"), "1");
  // As a wildcard this would match every name and jump to item 2. Taken literally it begins no
  // name, and the current row stays.
  Type("%");
  EXPECT_EQ(CurrentCode(), "1");
  Type("🍵");  // finds nothing, rather than the names that hold "?"
  EXPECT_EQ(prompts.TakeMessage(), "Недопустимые символы в тексте!");
  EXPECT_EQ(TextOf(page, "TextFind"), "%");
  Press(Qt::Key_Return);
  EXPECT_EQ(Window("frmPLU")->windowTitle(), "Карточка товара: Вода");
  EXPECT_EQ(Focused(), "TextPrise");
  Type("99");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(FindWindow("frmPLU"));
  EXPECT_EQ(shop.Value("SELECT PRISE FROM TOVAR WHERE COD=1"), "3000");

  Fill(page, "TextFind", "Бар");  // the last row
  // No click comes between the passes: the first begins in the search box, and by the second
  // pass's check the focus has gone to the list. Both must treat the place past the end alike.
  for (const char* focus : {"TextFind", "DataGrid1"}) {
    Press(Qt::Key_Down);  // past the end, where Enter opens nothing
    EXPECT_EQ(grid->CurrentRow(), -1);
    EXPECT_EQ(Focused(), focus);
    Press(Qt::Key_Return);
    EXPECT_FALSE(FindWindow("frmPLU"));
  }
  Click(page, "TextFind");
  // From past the end, Up returns to the last row, item 7.
  Press(Qt::Key_Up);
  EXPECT_EQ(CurrentCode(), "7");
}

// The two lists share one current row, including the state of having none, which is -1. From there
// Down changes nothing and Up goes to row 2, the last of three, in both grids at once.
TEST_F(CatalogTab, AListMovedPastItsEndIsThereInThePanelEditorToo) {
  AddShelf();
  Open();
  Fill(page, "TextFind", "Вода");  // the last row
  Press(Qt::Key_Down);
  office.OpenTab("sensor");
  QWidget* const editor = Child(office.window, "FrameSensor");
  const auto* const list = Child<forms::DataGrid>(editor, "DataGrid1");
  EXPECT_EQ(list->CurrentRow(), -1);
  for (const auto& [key, row] : {std::pair{Qt::Key_Down, -1}, {Qt::Key_Up, 2}}) {
    Click(editor, "TextFind");
    Press(key);
    EXPECT_EQ(list->CurrentRow(), row) << key;
    EXPECT_EQ(grid->CurrentRow(), row) << key;
  }
}

TEST_F(CatalogTab, ANewItemIsStoredInTheCatalogsUnitsAndBecomesCurrent) {
  AddShelf();
  Open();
  QWidget* card = Card("CmdNew");
  EXPECT_EQ(card->windowTitle() + TextOf(card, "LabelCod"), "Карточка товара: - НОВЫЙ8");
  Type("Вино 'Каберне'");
  const std::pair<QString, QString> entries[] = {
      {"TextBar", " 482 "},  {"Combo3", "4"},   {"Combo4", "АЛКОГОЛЬ"},
      {"TextUkt", " 2204 "}, {"Combo5", "12"},  {"Combo1", "Кухня-2"},
      {"Combo2", "Цех-3"},   {"TextVol", "50"}, {"TextPrise", "12,345"}};
  Click(card, "CheckUsl");
  Click(card, "CheckVes");
  Click(card, "CmdKVP");
  auto* parts = Child<QListWidget>(card, "ListKVP");
  // Mouse events go to the viewport, which receives them for a scrolling widget. The third entry
  // is the one that reads 4; it comes back as TextKVP 4 in the copy and as 4000 in N5.
  const QPoint four = parts->visualItemRect(parts->item(2)).center();
  QTest::mouseClick(parts->viewport(), Qt::LeftButton, {}, four);
  QTest::mouseDClick(parts->viewport(), Qt::LeftButton, {}, four);
  for (const auto& [box, text] : entries) Fill(card, box, text);
  // TextPrise was filled last and has the focus, so this also tests that Enter in a box saves the
  // card as the OK button does. The price 12,345 is rounded to 1235 hundredths. Кухня-2 and Цех-3
  // are stored together, as 23 in N2.
  Press(Qt::Key_Return);

  EXPECT_FALSE(FindWindow("frmPLU"));
  EXPECT_EQ(
      shop.Value(
          "SELECT COD1,NAME,PRISE,BARCODE,NDS,REZ,N1,N2,N3,N4,N5,N6,N7,UKT,T1,ID,OST,KOL FROM TOVAR WHERE COD=8"),
      "1|Вино 'Каберне'|1235|482|12|4|1|23|NULL|1|4000|0|50|2204|00.00.0000|0|0|0");
  EXPECT_EQ(CurrentCode(), "8");

  // A copy takes the next code, 9, and everything but the barcode, which has to be unique. Left
  // blank, the barcode is stored as 0.
  card = Card("CmdCopy");
  EXPECT_EQ(
      Shown(card, {"LabelCod", "TextPrise", "TextBar", "Combo4", "Combo1", "Combo2", "TextKVP", "TextVes"}),
      "9|12,35||АЛКОГОЛЬ|Кухня-2|Цех-3|4|1");
  Fill(card, "Combo1", "Бар");
  Click(card, "CheckVes");
  Click(card, "CmdDelKVP");
  Click(card, "OKButton");
  EXPECT_EQ(shop.Value("SELECT BARCODE,NDS,N1,N2,N4,N5,N6,N7,UKT FROM TOVAR WHERE COD=9"),
            "0|12|1|0|0|0|0|50|2204");
}

TEST_F(CatalogTab, EditingChangesOnlyWhatTheUserChanged) {
  shop.AddGoods({.barcode = "900", .stock = "5", .wholesale = "8", .extraBarcodes = {"100"}});
  // Values that the card cannot show or would not accept: TextVol shows 0 though N7 is 50, and NDS
  // is 300 though 256 typed into Combo5 is refused. A save that wrote every box back would spoil
  // them.
  shop.db.Execute("UPDATE TOVAR SET KOL=2000,T1='ВЫПЕЧКА',N1=3,N2=45,N3=1,N5=NULL,N6=5,N7=50,NDS=300");
  const QString stored =
      "SELECT NAME,PRISE,BARCODE,ID,OST,KOL,T1,N1,N2,N3,N5,N6,N7,NDS FROM TOVAR ORDER BY COD1";
  Open();
  DoubleClickRow(grid, 0);
  QWidget* card = Window("frmPLU");
  EXPECT_EQ(Shown(card, {"TextBar", "TextKVP", "TextVol"}), "900|0|0");
  Type("1 200,5");
  Fill(card, "TextName", "Булка");
  Fill(card, "TextBar", "901");
  ExpectAllOrNothing(shop, office.State().db, prompts, [&] { Click(card, "OKButton"); });
  // The new name and price reach both rows of the item, but 901 replaces only the main barcode
  // 900, and the extra row keeps 100. The space in 1 200,5 is accepted as a separator of
  // thousands.
  EXPECT_EQ(shop.Rows(stored), QStringList({"Булка|120050|901|8000|5000|2000|ВЫПЕЧКА|3|45|1|NULL|5|50|300",
                                            "Булка|120050|100|8000|5000|2000|ВЫПЕЧКА|3|45|1|NULL|5|50|300"}));

  card = Card("CmdShow");
  Fill(card, "Combo4", "");
  Fill(card, "TextVol", "100");
  Click(card, "CheckUsl");
  Click(card, "OKButton");
  // DISTINCT yields a single row only if both barcode rows agree. N2 stays 45 because its boxes
  // were not touched, while clearing CheckUsl turned N6 from 5 to NULL.
  EXPECT_EQ(shop.Value("SELECT DISTINCT N1,N2,N6,N7 FROM TOVAR"), "0|45|NULL|100");
  EXPECT_EQ(TextOf(Card("CmdShow"), "TextVol"), "100");
}

TEST_F(CatalogTab, ARefusedCardStaysOpenOnTheBoxToMend) {
  AddShelf();
  Open();
  const QStringList before = shop.Fingerprint();
  const struct {
    QString box, typed, message;
  } cases[] = {
      {"TextPrise", "сто", "Введите числовое значение!"},
      {"TextPrise", "0,004", "Розничная цена не может быть равной нулю!\n\rВведите розничную цену!"},
      {"TextPrise", "99999999999", "Число вне допустимого диапазона!"},
      {"TextBar", "101", "Штрихкод НЕ уникален!\n\rон принадлежит товару с кодом 2"},
      {"Combo5", "256", "Число вне допустимого диапазона!"},
      {"Combo3", "1,0,0", "Введите числовое значение!"},
      {"TextVol", "0,5", "Введите целое число!"},
      // The tables would keep "Чай ??".
      {"TextName", "Чай 🍵", "Недопустимые символы в тексте!"},
      {"TextUkt", "0902​", "Недопустимые символы в тексте!"},
  };
  // The card opened is item 7, the first by name, so barcode 101 clashes with an extra barcode of
  // another item. 0,004 is refused as zero because it rounds to no hundredths. The TextUkt case
  // has an invisible character after 0902. Each pass presses CmdShow again, which must bring back
  // the stored values, or the previous bad entry would be reported instead.
  for (const auto& c : cases) {
    QWidget* const card = Card("CmdShow");
    Fill(card, c.box, c.typed);
    Click(card, "OKButton");
    EXPECT_EQ(prompts.TakeMessage(), c.message);
    EXPECT_EQ(Focused(), c.box) << c.typed;
    EXPECT_EQ(shop.Fingerprint(), before) << c.typed;
  }
}

TEST_F(CatalogTab, ANewItemNeverReplacesOneCreatedMeanwhile) {
  Open();
  QWidget* const card = Card("CmdNew");
  Type("Квас");
  Fill(card, "TextPrise", "-5");
  Fill(card, "TextBar", "482");
  // The card was opened on an empty catalog. Items 1 and 2 now take its code and its barcode, so
  // the save must first refuse the barcode and then, with 0 for none, choose code 3.
  shop.AddGoods({.code = 1, .barcode = "482"});
  shop.AddGoods({.code = 2});
  Click(card, "OKButton");
  EXPECT_TRUE(prompts.TakeMessage().endsWith("с кодом 1"));
  Fill(card, "TextBar", "0");
  Click(card, "OKButton");
  EXPECT_EQ(shop.Value("SELECT COD,NAME,PRISE FROM TOVAR ORDER BY COD"),
            "1|Хлеб|1000; 2|Хлеб|1000; 3|Квас|-500");

  // Meanwhile an item 4 was made elsewhere, sold and deleted: its sold line keeps the code.
  Card("CmdNew");
  // The pointer from the first opening is still used: the card window is the same widget each
  // time, not a new one.
  EXPECT_EQ(TextOf(card, "LabelCod"), "4");
  Type("Морс");
  Fill(card, "TextPrise", "9");
  // The code must be free in the sales as well as in TOVAR. Were 4 used again, the old sale of Сок
  // would count as a sale of Морс.
  shop.db.Execute("INSERT INTO PROD (COD,NAME,KOL) VALUES (4,'Сок',1000)");
  Click(card, "OKButton");
  EXPECT_EQ(shop.Value("SELECT MAX(COD),COUNT(*) FROM TOVAR WHERE NAME='Морс'"), "5|1");
}

TEST_F(CatalogTab, DeletingAsksFirstAndAnEmptyListIgnoresTheItemButtons) {
  AddShelf();
  Open();
  ClickRow(grid, 1);
  prompts.WillConfirm(false);
  Click(page, "CmdDelPLU");
  EXPECT_EQ(prompts.lastBox.text, "Удалить товар 'батон', код 2?");
  EXPECT_EQ(shop.Count("TOVAR"), 5);
  prompts.WillConfirm();
  Click(page, "CmdDelPLU");
  EXPECT_EQ(Codes(), "7 1");

  // Two attempts must leave the two rows of items 7 and 1 alone: one with a trailing space after
  // the number, one with the right number but the question declined.
  prompts.WillType("731586 ");
  Click(page, "CmdClrAllPLU");
  prompts.WillType("731586");
  prompts.WillConfirm(false);
  Click(page, "CmdClrAllPLU");
  EXPECT_EQ(shop.Count("TOVAR"), 2);
  prompts.WillType("731586");
  prompts.WillConfirm();
  Click(page, "CmdClrAllPLU");
  EXPECT_EQ(Codes(), "");

  // On the empty list these buttons, a search and Enter must all find no item to act on and open
  // no card.
  for (const char* button : {"CmdShow", "CmdCopy", "CmdDelPLU"}) Click(page, button);
  Fill(page, "TextFind", "В");
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_FALSE(FindWindow("frmPLU"));
}

TEST_F(CatalogTab, TheStockRefreshShowsInTheListAndIsAbsentInPlimMode) {
  AddShelf();
  shop.db.Execute("UPDATE TOVAR SET KOL=1000");
  Open();
  ClickRow(grid, 2);
  // The list shows OST less KOL: 2500 less 1000 is 1,500 for item 7. After the refresh the full
  // 2,500 is shown, and the row chosen before it is still current.
  EXPECT_EQ(grid->Text(0, 3), "1,500");
  Click(page, "CmdRefrTov");
  EXPECT_EQ(grid->Text(0, 3), "2,500");
  EXPECT_EQ(CurrentCode(), "1");
  EXPECT_FALSE(Child(page, "ProgressBar1")->isVisible());

  Open(BackOffice::Mode::Plim);
  EXPECT_FALSE(Child(page, "CmdRefrTov")->isVisible());
}

// A refresh writes its parts one after the other. One that fails after its first part says so, and the list
// shows what it wrote; an item's barcode rows get their stock with its main row, and a second refresh mends
// the rest. The server's memory for a table of a connection's own may be small: the catalog may be larger.
TEST_F(CatalogTab, ARefreshThatFailsHalfwayShowsWhatItWroteAndTheNextMendsTheRest) {
  constexpr int kGoods = 2600;  // past a part of 2,500 rows, with a second barcode on the 2,500th item
  AddGoodsWithBalances(kGoods);
  // Rows 2,500 and 2,501 now belong to one item, so a cut made strictly by row count would part
  // them.
  shop.db.Execute("INSERT INTO TOVAR (COD,COD1,NAME,OST,KOL) VALUES (2500,2,'Товар 2500',0,0)");
  Open(BackOffice::Mode::Register);
  db::Connection& db = office.State().db;
  // Set on the office's own connection, since the refresh runs there and a session setting does
  // not reach the shop's connection.
  db.Execute("SET SESSION max_heap_table_size=16384, tmp_table_size=16384");
  int parts = 0;
  // Fails the second part before it takes effect. The observer holds a reference to the local
  // counter, so it is removed before the counter goes out of scope.
  db.Observe([&](const QString& sql) {
    if (sql.startsWith("UPDATE STOCK_TARGETS") && ++parts == 2) throw db::Error("injected failure");
  });
  Click(page, "CmdRefrTov");
  db.Observe({});
  EXPECT_EQ(prompts.TakeMessage(),
            "Ошибка базы данных!\ninjected failure\n"
            "Часть справочника записана. Остальное исправит \"Обновить остатки из регистра\".");
  EXPECT_EQ(grid->Text(0, 3), "1,000");
  EXPECT_EQ(grid->Text(kGoods - 1, 3), "0,000");
  const QString unwritten = "TOVAR WHERE OST<>COD*1000";
  EXPECT_GT(shop.Count(unwritten), 0);
  // An item whose rows differ in OST would show up here. None may, even though the refresh stopped
  // halfway.
  EXPECT_EQ(shop.Count("(SELECT COD FROM TOVAR GROUP BY COD HAVING COUNT(DISTINCT OST)>1) X"), 0);

  // The repeat needs no preparation: it starts from the half-written catalog and must correct
  // every row left over.
  Click(page, "CmdRefrTov");
  EXPECT_EQ(shop.Count(unwritten), 0);
  EXPECT_EQ(grid->Text(kGoods - 1, 3), "2600,000");
}

// Rows that fill whole parts are written in as many: a part that followed with nothing in it could fail, and
// the message would say that the rest is still to be mended.
TEST_F(CatalogTab, ARefreshOfWholePartsSendsNoEmptyOne) {
  constexpr int kGoods = 2500;
  AddGoodsWithBalances(kGoods);
  Open(BackOffice::Mode::Register);
  const struct {
    const char* rows;
    std::optional<int> secondBarcodeOf;
  } cases[] = {
      {"2,500 rows", std::nullopt},
      {"2,501 rows, the last two of one item", kGoods},
  };
  for (const auto& c : cases) {
    // Clears the stock, so each pass has all rows to write and cannot succeed on what the last one
    // left. The second case adds its row to the 2,500 already there.
    shop.db.Execute("UPDATE TOVAR SET OST=0");
    if (c.secondBarcodeOf)
      shop.db.Execute("INSERT INTO TOVAR (COD,COD1,NAME,OST,KOL) VALUES (?,2,'Товар',0,0)",
                      {*c.secondBarcodeOf});
    int parts = 0;
    office.State().db.Observe([&](const QString& sql) {
      if (sql.startsWith("UPDATE STOCK_TARGETS") && ++parts == 2) throw db::Error("injected failure");
    });
    Click(page, "CmdRefrTov");
    office.State().db.Observe({});
    EXPECT_EQ(prompts.TakeMessage(), "") << c.rows;
    // The 2,501 rows also go in one part, because a part runs on past 2,500 to finish an item. A
    // second update of any kind would raise the count and show the injected error.
    EXPECT_EQ(parts, 1) << c.rows;
    EXPECT_EQ(shop.Count("TOVAR T JOIN REGISTR R USING (COD) WHERE T.OST<>R.OSTKOL"), 0) << c.rows;
  }
}

}  // namespace
