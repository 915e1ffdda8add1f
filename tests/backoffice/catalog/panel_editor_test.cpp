/*
 * Drives the page that lays goods out on touch keys, from mouse and keyboard input to the rows of
 * HOTKEYS and CONST. Tests put codes into the database before opening the page, act on its
 * widgets, then compare the stored layout with the look of the keys. A key's ID is panel * 100 +
 * (level - 1) * 30 + key, where the second menu's panels count on from 13. The later fixture adds
 * the copy window, which moves whole pages and exchanges the layout with a text file. The last
 * test takes the two-state menu button alone.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "backoffice/catalog/trigger_button.h"
#include "platform/forms/twips.h"
#include "platform/system/text_file.h"
#include "support/office/back_office.h"

namespace {

using namespace support;

QString ColourOf(const QWidget* button) { return button->palette().color(QPalette::Button).name(); }

// Members are built in declaration order, which matters here: office is constructed from shop, and
// prompts refers into office.
class PanelEditor : public testing::Test {
 protected:
  // Codes set with Put before this call are there when the page first loads; page stays null until
  // it has run.
  void Open() {
    office.Start();
    office.OpenTab("sensor");
    page = Child(office.window, "FrameSensor");
  }
  // This is an UPDATE, so the row for the ID must already exist; an unknown ID would change
  // nothing and raise no error.
  void Put(int id, int code) { shop.db.Execute("UPDATE HOTKEYS SET CODE=? WHERE ID=?", {code, id}); }
  // Gives ID|CODE pairs joined by "; ", for example "1305|121; 1309|120". Emptied keys have code 0
  // and are left out.
  QString Layout() { return shop.Value("SELECT ID,CODE FROM HOTKEYS WHERE CODE<>0 ORDER BY ID"); }
  QWidget* Key(int key) const { return Child(page, QString("CmdM(%1)").arg(key)); }
  // Packs text, boldness, colour and tooltip into one string: "2! #ffff00 Лёд" is a bold 2 on
  // yellow with that tooltip.
  QString Look(int key) const {
    const QWidget* const button = Key(key);
    return button->property("text").toString() + (button->font().bold() ? "! " : " ") + ColourOf(button) +
           ' ' + button->toolTip();
  }
  void SwitchToSecondMenu() const {
    QTest::mouseClick(Child(page, "CmdMenu"), Qt::LeftButton, {}, {100, 16});
    Settle();
  }

  Shop shop;
  BackOffice office{shop};
  ScriptedPrompts& prompts = office.prompts;
  QWidget* page = nullptr;
};

TEST_F(PanelEditor, KeysShowWhatLiesOnThem) {
  // Goods with several barcodes must still count as lying on the key once, so key 1 is expected
  // green and not blue.
  shop.AddGoods({.code = 1, .name = "Чай", .extraBarcodes = {"5", "6"}});
  shop.AddGoods({.code = 2, .name = "Лёд", .price = "0"});
  shop.db.Execute("UPDATE TOVAR SET N7=50 WHERE COD=2");
  // A code repeated on the page keeps its normal look on the first key and turns blue on the later
  // one, even when the goods do not exist, as with 9. A negative code looks like an empty key.
  const struct {
    int code;
    QString look;
  } keys[] = {
      {1, "1 #00ff00 Чай"},
      {2, "2! #ffff00 Лёд"},
      {9, "9 #ff0000 ТОВАРА НЕТ В СПРАВОЧНИКЕ !!!"},
      {1, "1 #0000ff ДУБЛИРОВАН"},
      {9, "9 #0000ff ДУБЛИРОВАН"},
      {-4, " #ffffff "},
      {0, " #ffffff "},
      {0, " #ffffff "},
  };
  for (int i = 0; i < std::ssize(keys); ++i) Put(101 + i, keys[i].code);
  // ID 131 is key 1 of the same panel's second level. It repeats code 1, but on another level, so
  // neither key is marked as a duplicate.
  Put(131, 1);
  Open();
  for (int i = 0; i < std::ssize(keys); ++i) EXPECT_EQ(Look(i + 1), keys[i].look);
  // Row 1 is the second key. Its price is zero, and the N7 of 50 set above is shown as 0,05.
  EXPECT_EQ(GridRows(page, "DataGrid12")[1], "02|2|Лёд|0,00|0,05");

  Click(page, "Option2(2)");
  EXPECT_EQ(Look(1) + Look(2), "1 #00ff00 Чай #ffffff ");
  Click(page, "Option1(4)");
  EXPECT_EQ(TextOf(page, "DataGrid12Caption"), "Меню № 1: Сенсорная панель № 4 - уровень 1");
}

TEST_F(PanelEditor, AKeyIsClickedThenGoodsAreFoundAndWrittenWithEnter) {
  shop.AddGoods({.code = 5, .name = "Кофе"});
  shop.AddGoods({.code = 6, .name = "Чай"});
  Open();
  Click(page, "Option1(3)");
  Click(page, "Option2(2)");
  SwitchToSecondMenu();
  // The key is chosen first, then the goods are sought by a lower-case letter that must match the
  // capital in "Чай".
  Click(Key(7));
  Type("ч");
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  // Panel 3 of the second menu is 15, so key 7 on level 2 is 1500 + 30 + 7 = 1537.
  EXPECT_EQ(Layout(), "1537|6");
  EXPECT_EQ(Look(7), "6 #00ff00 Чай");
  EXPECT_EQ(Focused(), "DataGrid12");
  EXPECT_EQ(Child<forms::DataGrid>(Child(office.window, "FrameSprav"), "DataGrid1")->CurrentRow(), 1);

  QWidget* const codeBox = Child(page, "Text6");
  // Reads the palette at every call, so the same lambda shows the colour both before and after the
  // key is cleared.
  const auto background = [&] { return codeBox->palette().color(QPalette::Base); };
  EXPECT_EQ(background(), forms::Colour(forms::kHighlightText));
  Click(Key(7));
  Click(page, "CmdClr");
  EXPECT_EQ(Layout(), "");
  EXPECT_EQ(Focused(), "DataGrid1");
  EXPECT_FALSE(codeBox->isEnabled());
  EXPECT_EQ(background(), forms::Colour(forms::kButtonFace));
}

TEST_F(PanelEditor, WritingNeedsAWholeNumberAndASelectedKey) {
  Put(105, 3);
  Open();
  auto* const list = Child<forms::DataGrid>(page, "DataGrid12");
  DoubleClickRow(list, 4);
  Press(Qt::Key_Return);
  EXPECT_EQ(prompts.TakeMessage(), "Не выбрана кнопка!");

  Click(Key(5));
  // A comma makes this a fraction, which is refused while a key is selected.
  Fill(page, "Text6", "12,5");
  Click(page, "CmdOk1");
  EXPECT_EQ(prompts.TakeMessage(), "Введите целое число!");
  Type("12");
  // After this click neither writing nor clearing has a key to act on, so both are refused and the
  // typed 12 reaches no key.
  ClickRow(list, 7);
  Click(page, "CmdOk1");
  Click(page, "CmdClr");
  EXPECT_EQ(prompts.TakeMessage(), "Не выбрана кнопка! | Не выбрана кнопка!");
  EXPECT_EQ(Layout(), "105|3");

  ClickRow(list, 4);
  // An empty box, unlike "12,5", is accepted and takes the goods off the key, so 105 drops out of
  // the layout.
  Fill(page, "Text6", "");
  Click(page, "CmdOk1");
  EXPECT_EQ(Layout(), "");
}

TEST_F(PanelEditor, NamesAreSavedForThePanelAndMenuOnView) {
  Open();
  EXPECT_EQ(TextOf(page, "TextMenu"), "меню-1");
  Click(page, "Option1(2)");
  SwitchToSecondMenu();
  Fill(page, "TextMenu", "Ночное");
  Fill(page, "TextName", "Д'Артаньян");
  // The panel's name and the menu's name lie in different rows of CONST, so one click has to save
  // both or neither.
  ExpectAllOrNothing(shop, office.State().db, prompts, [&] { Click(page, "CmdName"); });
  // Panel 2 of the second menu is kept in row 2 + 12 = 14; row 2, the same panel of the first
  // menu, must keep its default name. The apostrophe checks that the text reaches the database
  // intact.
  EXPECT_EQ(shop.Value("SELECT T9 FROM CONST WHERE COD IN (2,14) ORDER BY COD"), "Панель № 2; Д'Артаньян");
  EXPECT_EQ(shop.Value("SELECT N1,N2 FROM CONST WHERE COD=7"), "NULL|Ночное");
  EXPECT_EQ(Child<backoffice::CmdKeyTrigg>(page, "CmdMenu")->Caption(), "Ночное");
  EXPECT_EQ(TextOf(page, "Option1(2)") + TextOf(page, "Option1(3)"), "Д'АртаньянПанель № 3");
}

TEST_F(PanelEditor, AnOldDatabaseHasOneMenu) {
  shop.Set(common::setting::kSchemaVersion, 2);  // the next step then fails on the keys that already exist
  Open();
  EXPECT_EQ(prompts.TakeMessage(), "Ошибка обновления базы данных!");
  EXPECT_FALSE(Child(page, "CmdMenu")->isVisible() || Child(page, "CmdCopyAll")->isVisible());
  EXPECT_EQ(TextOf(page, "TextMenu"), "Меню1");
  Fill(page, "TextName", "Бар");
  Click(page, "CmdName");
  // The panel's name is still saved in row 1, while the menu name column in row 7 stays NULL.
  EXPECT_EQ(shop.Value("SELECT T9 FROM CONST WHERE COD=1") + shop.Value("SELECT N1 FROM CONST WHERE COD=7"),
            "БарNULL");
}

TEST_F(PanelEditor, AKeyWithGoodsCanBeDraggedOntoAnEmptyOne) {
  Put(1304, 120);
  Put(1305, 121);
  Open();
  SwitchToSecondMenu();
  // Five drags that must not move anything: from an empty key, with the right button, onto an
  // occupied key, onto something that is no key, and onto the key itself. No answer is queued for
  // them.
  Drag(Key(1), Key(2));
  Drag(Key(4), Key(9), Qt::RightButton);
  Drag(Key(4), Key(5));
  Drag(Key(4), Child(page, "DataGrid12"));
  Drag(Key(4), Key(4));
  EXPECT_EQ(ColourOf(Key(4)), "#ff00ff");
  prompts.WillConfirm(false);
  Drag(Key(4), Key(9));
  // After a refusal both keys regain their own colours: red because goods 120 are not in the
  // catalog, white because key 9 is empty.
  EXPECT_EQ(ColourOf(Key(4)) + ColourOf(Key(9)), "#ff0000#ffffff");

  ExpectAllOrNothing(shop, office.State().db, prompts, [&] {
    // The answer is queued inside the action, so that every run of it finds one waiting.
    prompts.WillConfirm();
    Drag(Key(4), Key(9));
  });
  EXPECT_EQ(Layout(), "1305|121; 1309|120");
  EXPECT_EQ(TextOf(page, "CmdM(9)"), "120");
}

TEST_F(PanelEditor, ClearingAllPanelsSparesTheDigitKeys) {
  // 9 is a digit key, while 101 and 2490 are the first and last IDs of the panels, the latter
  // being 2400 + 60 + 30.
  for (const int id : {9, 101, 2490}) Put(id, 7);
  Open();
  // The trailing space must make this password wrong; no confirmation is queued, as the attempt
  // should end there.
  prompts.WillType("731586 ");
  Click(page, "CmdClrAll");
  prompts.WillType("731586");
  prompts.WillConfirm();
  Click(page, "CmdClrAll");
  EXPECT_EQ(Layout(), "9|7");
  EXPECT_EQ(TextOf(page, "CmdM(1)"), "");
}

// The base fixture is built first, so the file path below can be taken from office.
class PageCopy : public PanelEditor {
 protected:
  void OpenCopyWindow() {
    Open();
    prompts.WillType("731586");
    Click(page, "CmdCopyAll");
    window = Window("FormCopy");
  }
  // The confirmation has to be queued before the click, because the question is asked while the
  // click is handled.
  QString Import() {
    prompts.WillConfirm();
    Click(window, "CmdImportMenu");
    return prompts.TakeMessage();
  }

  const QString file = office.machine.home.Path("hotkeys.txt");
  QWidget* window = nullptr;
};

TEST_F(PageCopy, ADroppedPageReplacesEveryKeyOfItsRecipient) {
  // Page 105 is level 1 of panel 5, IDs 501 to 530; page 213 is level 2 of panel 13, IDs 1331 to
  // 1360. 531 and 1361 lie just past them and must not change.
  for (const int id : {501, 530, 531, 1332, 1361}) Put(id, id);
  OpenCopyWindow();
  QWidget* const filled = Child(window, "CmdPan(105)");
  QWidget* const recipient = Child(window, "CmdPan(213)");
  prompts.WillConfirm();
  Drag(filled, recipient);
  EXPECT_EQ(prompts.lastBox.text,
            "Дублировать все данные \n\rиз панели 5  Панель № 5 уровень 1\n\rв панель 13   уровень 2 ?\n\r");
  // 1332 is gone because its counterpart 502 was empty: the copy carries empty keys over too.
  EXPECT_EQ(Layout(), "501|501; 530|530; 531|531; 1331|501; 1360|530; 1361|1361");

  prompts.WillConfirm(false);
  Drag(Child(window, "CmdPan(324)"), recipient);
  EXPECT_EQ(ColourOf(recipient), "#00c000");
  prompts.WillConfirm();
  // Page 324 is empty, so dropping it on a filled page clears that page, and its button turns
  // white.
  Drag(Child(window, "CmdPan(324)"), filled);
  EXPECT_EQ(ColourOf(filled), "#ffffff");
}

TEST_F(PageCopy, TheLayoutFileRestoresTheLayout) {
  // Only a digit key is filled here, and digit keys are not exported, so no file appears and the
  // import button stays disabled.
  Put(3, 30);
  OpenCopyWindow();
  Click(window, "CmdExportMenu");
  EXPECT_FALSE(QFile::exists(file) || Child(window, "CmdImportMenu")->isEnabled());

  Put(101, 5);
  Put(2490, 100000);
  Click(window, "CmdExportMenu");
  EXPECT_EQ(prompts.TakeMessage(), "Выгружен файл '" + file + "'");
  EXPECT_EQ(sys::ReadFile(file), "101,5\r\n2490,100000\r\n");
  // One key differs from the file and the next is absent from it, so the import must both restore
  // 101 and empty 102.
  Put(101, 6);
  Put(102, 7);
  ExpectAllOrNothing(shop, office.State().db, prompts, [&] {
    prompts.WillConfirm();
    Click(window, "CmdImportMenu");
  });
  EXPECT_EQ(prompts.TakeMessage(), "Загружена раскладка меню из файла '" + file + "'");
  EXPECT_EQ(Layout(), "3|30; 101|5; 2490|100000");

  // Pairs need not match lines: spaces, bare line feeds and a blank line are accepted, and 201
  // takes its code 8 from the next line. A digit key named in the file is changed as well.
  sys::WriteFile(file, "3, 31,201\n8\n\n");
  Import();
  EXPECT_EQ(Layout(), "3|31; 201|8");
}

TEST_F(PageCopy, AMalformedOrMissingFileChangesNoKey) {
  Put(101, 5);
  // The file must exist before the window opens, since without one the import button is disabled.
  sys::WriteFile(file, "");
  OpenCopyWindow();
  // In turn: no numbers, a word, an odd count, an empty field, an ID beyond 16 bits and a code
  // beyond 32 bits. Several start with a good pair, which must not be applied either.
  for (const char* content :
       {"", "102,6\r\n103,чай\r\n", "102,6\r\n103\r\n", "102,,6,7", "70000,1", "102,3000000000"}) {
    sys::WriteFile(file, content);
    EXPECT_TRUE(Import().startsWith("Неправильный формат файла")) << content;
  }
  QFile::remove(file);
  EXPECT_TRUE(Import().startsWith("Не удалось прочитать файл"));
  EXPECT_EQ(Layout(), "101|5");
}

TEST(TriggerButton, EveryPressOnAHalfRaisesThatStateButAnAssignmentDoesNot) {
  backoffice::CmdKeyTrigg button({.Caption_1 = "день", .Caption_2 = "ночь"});
  button.show();
  QList<int> clicks;
  QObject::connect(&button, &backoffice::CmdKeyTrigg::Click, [&](int state) { clicks << state; });
  QTest::mouseClick(&button, Qt::LeftButton, {}, {20, 15});
  QTest::mouseDClick(button.windowHandle(), Qt::RightButton, {}, {90, 15});
  // The caption still reads "ночь" afterwards, so this press did not choose state 1, although the
  // same x did at y = 15.
  QTest::mouseClick(&button, Qt::LeftButton, {}, {20, 35});
  EXPECT_EQ(button.Caption(), "ночь");
  // Setting the state from code changes the caption but adds no entry to the list of clicks.
  button.SetTrigger(1);
  EXPECT_EQ(button.Caption(), "день");
  EXPECT_EQ(clicks, QList<int>({1, 2, 2}));
}

}  // namespace
