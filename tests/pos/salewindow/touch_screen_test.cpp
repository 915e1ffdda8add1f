/*
 * Tests the touch screen that opens over the sale window: tiles taken from the HOTKEYS table put
 * goods into the receipt, and each tile shows how much of its goods the receipt holds. Weighed
 * goods and a tile's small key go through the quantity keypad, Dialog7, while Dialog9 types a
 * goods code. The fixture fills the goods and keys before login, then a test logs in and opens a
 * panel. The last test works on a bare tile without a desk.
 */
#include <QLabel>
#include <QTest>

#include "pos/touch/goods_tile.h"
#include "pos/touch/touch_controls.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
namespace setting = common::setting;

/// A café's desk in touch mode. Panel 2 holds bread on keys 1 and 17, milk by the quarter on key 2, and
/// weighed cheese on key 3.
class TouchScreen : public Grocery {
 protected:
  // N4 tells weighed goods from goods sold by the piece, with 0 for the latter, and N7 is the
  // portion in thousandths, so 250 shows as x 0,25. A key's ID is the panel times 100 plus the
  // key: 217 is key 17 of panel 2. Key 31 lies past the 30 tiles of the first level and becomes
  // tile 1 of the second.
  TouchScreen() {
    shop.AddGoods({.code = 7, .name = "Сыр весовой", .price = "400", .barcode = "487"});
    shop.db.Execute("UPDATE TOVAR SET N4=0 WHERE COD<>7");
    shop.db.Execute("UPDATE TOVAR SET N4=12 WHERE COD=7");
    shop.db.Execute("UPDATE TOVAR SET N7=250 WHERE COD=2");
    for (const auto& [id, code] : {std::pair{201, 1}, {202, 2}, {203, 7}, {217, 1}, {231, 5}}) Put(id, code);
    shop.Set(setting::kInputMode, 1);
    shop.Set(setting::MonitorType(1), 1);
    shop.Set(setting::PanelName(2), "Бар");
  }

  // Only changes a row that is already in HOTKEYS; an ID without a row would be left out silently.
  void Put(int id, int code) { shop.db.Execute("UPDATE HOTKEYS SET CODE=? WHERE ID=?", {code, id}); }
  QWidget* Screen() { return Child(desk.Window(), "frmKeys"); }
  pos::CmdKeyMax* Tile(int key) { return Child<pos::CmdKeyMax>(Screen(), QString("CmdK(%1)").arg(key)); }
  pos::CmdKey* Key(const QString& name) { return Child<pos::CmdKey>(Screen(), name); }
  // Uses the sale window's own panel buttons. Once the touch screen is open, its CmdG keys change
  // the panel.
  void OpenPanel(int panel) { Click(desk.Window(), QString("CmdG%1").arg(panel)); }
  QString TileText(int key) {
    pos::CmdKeyMax* const tile = Tile(key);
    if (!tile->isVisible()) return "-";
    return QStringList{tile->LabelName, tile->LabelPrs, tile->LabelKol,
                       tile->LabelPorz, tile->LabelCod, tile->CmdKeyVis() ? "key" : "scale"}
        .join('|');
  }
  // Qt reports a widget as hidden when its parent is, so an empty list can mean an empty level or
  // a closed screen.
  QStringList Tiles() {
    QStringList shown;
    for (int key = 1; key <= 30; ++key) {
      if (Tile(key)->isVisible()) shown << QString::number(key) + ' ' + TileText(key);
    }
    return shown;
  }
};

TEST_F(TouchScreen, ALevelShowsEachSaleableGoodsOnceWithWhatTheReceiptHolds) {
  shop.AddGoods({.code = 8, .name = "Лёд", .price = "0"});
  shop.AddGoods({.code = 9, .name = "Снято", .price = "5"});
  shop.db.Execute("UPDATE TOVAR SET N3=1 WHERE COD=9");
  // None of these three gets a tile: goods 8 has no price, goods 9 is marked by N3, and code 99 is
  // not among the goods added here. The bread on key 17 is left out too, as key 1 already shows
  // it.
  for (const auto& [id, code] : {std::pair{204, 8}, {205, 9}, {206, 99}}) Put(id, code);
  desk.LogInAs();
  OpenPanel(2);
  EXPECT_THAT(Tiles(),
              ElementsAre("1 Хлеб белый|12,50|||code1|key", "2 Молоко 2,5% 1л|35,90||x 0,25|code2|key",
                          "3 Сыр весовой|400,00|||code7|scale"));
  EXPECT_EQ(TextOf(Screen(), "Label1"), "Бар");
  // The open panel's key is hidden and the level keys take its place, with the current level's key
  // disabled.
  EXPECT_FALSE(Key("CmdG(2)")->isVisible());
  EXPECT_EQ(Key("CmdG1(1)")->geometry().top(), Key("CmdG(2)")->geometry().top());
  EXPECT_FALSE(Key("CmdG1(1)")->Enabled());
  EXPECT_EQ(Focused(), "CmdEnter");

  // Each tap adds one portion. Two loaves make 2 x 12,50 = 25,00, and a quarter of milk is 0,250 x
  // 35,90 = 8,975, rounded to 8,98.
  Click(Tile(1));
  Click(Tile(1));
  Click(Tile(2));
  EXPECT_THAT(desk.Lines(),
              ElementsAre("1|Хлеб белый|2,000|12,50|25,00", "2|Молоко 2,5% 1л|0,250|35,90|8,98"));
  EXPECT_EQ(Tile(1)->LabelKol + ' ' + Tile(2)->LabelKol, "2 0,25");
  EXPECT_EQ(Focused(), "CmdEnter");

  Click(Screen(), "CmdG1(2)");
  EXPECT_THAT(Tiles(), ElementsAre("1 Торт 'Прага'|100,00|||code5|key"));
  EXPECT_TRUE(Key("CmdG1(1)")->Enabled());
  Click(Screen(), "CmdG(3)");
  EXPECT_THAT(Tiles(), testing::IsEmpty());
  // The screen is still open, so the empty list above does mean a panel without goods.
  EXPECT_TRUE(Key("CmdG(2)")->isVisible());
}

TEST_F(TouchScreen, TheNarrowScreenHasRoomForFourColumns) {
  shop.Set(setting::MonitorType(1), 0);
  Put(225, 2);
  Put(224, 3);
  desk.LogInAs();
  OpenPanel(2);
  // Four columns end at tile 24, which makes six tiles to a column.
  EXPECT_TRUE(Tile(24)->isVisible());
  EXPECT_FALSE(Tile(25)->isVisible());
}

TEST_F(TouchScreen, AQuantityIsTypedForWeighedGoodsOrOnATilesSmallKey) {
  desk.LogInAs();
  OpenPanel(2);
  Click(Tile(3));
  QWidget* const keypad = Window("Dialog7");
  EXPECT_EQ(TextOf(keypad, "LblName"), "Сыр весовой");
  EXPECT_FALSE(Child(keypad, "CmdVes")->isVisible()) << "there are no trade scales";
  // The keys type 1,5, which gives 1,500 x 400,00 = 600,00.
  for (const char* key : {"Cmd0(1)", "CmdCm", "Cmd0(5)", "OKButton"}) Click(keypad, key);
  EXPECT_FALSE(keypad->isVisible());
  EXPECT_THAT(desk.Lines(), ElementsAre("7|Сыр весовой|1,500|400,00|600,00"));
  EXPECT_EQ(Tile(3)->LabelKol, "1,5");

  Click(Child(Tile(1), "CmdKey"));
  ASSERT_TRUE(keypad->isVisible());
  EXPECT_EQ(Focused(), "TxtCash");
  // Return on an empty amount complains and keeps the keypad open, while the OK key below just
  // closes it.
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "Введите числовое значение!");
  Type("3");
  Press(Qt::Key_Return);
  EXPECT_EQ(Tile(1)->LabelKol, "3");
  EXPECT_EQ(Focused(), "CmdEnter");

  Click(Child(Tile(1), "CmdKey"));
  Click(keypad, "OKButton");
  EXPECT_FALSE(keypad->isVisible()) << "an empty amount only closes the keypad";
  // The delete key takes the whole bread line out and records its 3 units in SPION. Both must
  // happen or neither.
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    Click(Child(Tile(1), "CmdKey"));
    Click(keypad, "CmdDel");
  });
  EXPECT_THAT(desk.Lines(), ElementsAre("7|Сыр весовой|1,500|400,00|600,00"));
  EXPECT_EQ(shop.Value("SELECT COD,KOL FROM SPION"), "1|3.000");
  EXPECT_EQ(Tile(1)->LabelKol, "");
}

TEST_F(TouchScreen, TheQuantityKeypadWrapsALongNameBeforeItsPortion) {
  shop.db.Execute("UPDATE TOVAR SET NAME='Молоко пастеризованное ультра 2,5% 1л' WHERE COD=2");
  desk.LogInAs();
  OpenPanel(2);
  Click(Child(Tile(2), "CmdKey"));
  QWidget* const keypad = Window("Dialog7");
  const auto* const canvas = Child<forms::Canvas>(keypad, "canvas");
  auto* const name = Child<QLabel>(keypad, "LblName");
  auto* const portion = Child<QLabel>(keypad, "LblPorz");
  // The two labels overlap: both end at 120 + 3495 = 2040 + 1575 = 3615. Only the wrapping of the
  // name keeps its text clear of the portion, so the text is measured below and not the labels.
  EXPECT_EQ(canvas->PlaceOf(name), QRect(120, 120, 3495, 495));
  EXPECT_EQ(canvas->PlaceOf(portion), QRect(2040, 120, 1575, 495));
  const QRect nameText =
      name->fontMetrics().boundingRect(name->contentsRect(), Qt::TextWordWrap, name->text());
  // The portion is taken as aligned to the right, so its text starts one text width before the
  // label's right edge.
  const int portionLeft =
      portion->geometry().right() - portion->fontMetrics().horizontalAdvance(portion->text());
  EXPECT_EQ(portion->text(), "x 0,25");
  EXPECT_LT(name->geometry().left() + nameText.right(), portionLeft);
  // and has all the room up to it at the size that the keypad is drawn, from its first opening on
  EXPECT_GE(
      name->geometry().left() + name->contentsRect().right() + portion->fontMetrics().horizontalAdvance(' '),
      portionLeft - 1);
  EXPECT_LE(nameText.height(), name->contentsRect().height());

  // The goods code is for the keys, not for the eye: it lies under the OK key.
  auto* const code = Child(keypad, "LblCod");
  EXPECT_EQ(canvas->PlaceOf(code), QRect(2520, 720, 732, 252));
  // childAt returns the topmost widget at a point, so this shows that the key covers the code.
  EXPECT_EQ(canvas->childAt(code->geometry().center()), Child(keypad, "OKButton"));
}

TEST_F(TouchScreen, TheQuantityKeypadGivesWayToAScanOrToEscape) {
  desk.LogInAs();
  OpenPanel(2);
  // Both ways out drop the typed 2 and the goods code, so neither can slip into the next entry.
  // They differ in where the focus goes and in whether the name is cleared.
  for (const auto& [key, modifiers, focus, name] :
       {std::tuple{Qt::Key_B, Qt::ControlModifier, "TxtSkaner", "Сыр весовой"},
        std::tuple{Qt::Key_Escape, Qt::NoModifier, "CmdEnter", ""}}) {
    Click(Tile(3));
    QWidget* const keypad = Window("Dialog7");
    Type("2");
    Press(key, modifiers);
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(Focused(), focus);
    EXPECT_EQ(TextOf(keypad, "TxtCash") + TextOf(keypad, "LblCod"), "");
    EXPECT_EQ(TextOf(keypad, "LblName"), name) << "a scan leaves the name";
  }
  EXPECT_THAT(desk.Lines(), testing::IsEmpty());
}

TEST_F(TouchScreen, AJuniorCashierHasNoDeleteKey) {
  desk.LogInAs(pos::Role::Junior);
  OpenPanel(2);
  Click(Tile(3));
  EXPECT_FALSE(Child(Window("Dialog7"), "CmdDel")->isVisible());
}

TEST_F(TouchScreen, PayAndReserveKeysObeyTheirMenuItemsAndPayOnlyAReceiptWithLines) {
  desk.LogInAs(pos::Role::Guard);
  OpenPanel(2);
  EXPECT_FALSE(Key("CmdEnter")->Enabled() || Key("CmdEnterTerm")->Enabled());
  // A click on a disabled key must do nothing, so no payment window may appear.
  Click(Key("CmdEnter"));
  EXPECT_EQ(FindWindow("Dialog1"), nullptr);

  desk.LogInAs(pos::Role::Cashier);
  OpenPanel(2);
  EXPECT_EQ(Key("CmdRez")->Enabled(), CanChoose(desk.Window(), "mnuRezerv"));
  // A cashier's pay key works even without lines; the empty receipt is refused with a message and
  // the screen stays open.
  Click(Key("CmdEnter"));
  EXPECT_EQ(Told(), "Чек не набран!");
  EXPECT_TRUE(Screen()->isVisible());
  Click(Tile(1));
  Click(Key("CmdEnter"));
  EXPECT_FALSE(Screen()->isVisible());
  QWidget* const payment = Window("Dialog1");
  EXPECT_TRUE(Child(payment, "OKButton")->isVisible()) << "the on-screen keypad is open";
  Press(Qt::Key_Return);
  EXPECT_TRUE(desk.Lines().isEmpty());
  // Paying also leaves the touch panel, so the next receipt starts from the sale window.
  EXPECT_EQ(desk.State().TouchGroup, 0);
}

TEST_F(TouchScreen, ScansGoIntoTheReceiptWhileTheScreenKeepsTheKeys) {
  desk.LogInAs();
  OpenPanel(2);
  Press(Qt::Key_B, Qt::ControlModifier);
  Type(kBread);
  Press(Qt::Key_Return);
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб белый|1,000|12,50|12,50"));
  EXPECT_EQ(Tile(1)->LabelKol, "1");
  // The focus moves to the scanner field only for the scan and then returns to the pay key.
  EXPECT_EQ(Focused(), "CmdEnter");

  Click(Key("CmdOut"));
  EXPECT_FALSE(Screen()->isVisible());
  EXPECT_EQ(desk.State().TouchGroup, 0);
  EXPECT_EQ(Focused(), "DataGrid1");
}

TEST_F(TouchScreen, TheCodeKeypadTypesACodeAndEntersOneUnit) {
  desk.LogInAs();
  Click(desk.Window(), "txtKod");
  QWidget* const keypad = Window("Dialog9");
  Click(keypad, "CmdOK");
  EXPECT_EQ(Told(), "Введите числовое значение!");
  EXPECT_TRUE(keypad->isVisible());
  // The clear key drops the 12, so 02 remains and is read as code 2. One unit of it is a portion,
  // 0,250.
  for (const char* key : {"Cmd1", "Cmd2", "CmdClr", "Cmd0", "Cmd2"}) Click(keypad, key);
  EXPECT_EQ(desk.Text("txtKod"), "02");
  Click(keypad, "CmdOK");
  Click(desk.Window(), "txtKod");
  for (const char* key : {"Cmd7", "Cmd7"}) Click(keypad, key);
  Click(keypad, "CmdOK");
  EXPECT_EQ(Told(), "ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!");
  EXPECT_EQ(desk.prompts.lastBox.icon, forms::Icon::Critical);
  EXPECT_THAT(desk.Lines(), ElementsAre("2|Молоко 2,5% 1л|0,250|35,90|8,98"));
  EXPECT_FALSE(keypad->isVisible());
  // Joining both texts checks two things at once: the code field is empty and the focus is back in
  // the grid, even after an unknown code.
  EXPECT_EQ(desk.Text("txtKod") + Focused(), "DataGrid1");
}

TEST(GoodsTile, APressRaisesClickAtOnceAndADisabledTileRaisesNothing) {
  pos::CmdKeyMax tile;
  tile.show();
  int clicks = 0;
  int keyClicks = 0;
  QObject::connect(&tile, &pos::CmdKeyMax::Click, [&] { ++clicks; });
  QObject::connect(&tile, &pos::CmdKeyMax::ClickKey, [&] { ++keyClicks; });
  QTest::mousePress(&tile, Qt::LeftButton, {}, {100, 20});
  EXPECT_EQ(clicks, 1) << "before the release";
  QTest::mouseRelease(&tile, Qt::LeftButton, {}, {100, 20});
  // Qt delivers the second press of a quick pair as a double-click event. It has to count as a
  // press, or fast tapping would lose goods.
  QTest::mouseDClick(&tile, Qt::LeftButton, {}, {100, 20});
  EXPECT_EQ(clicks, 2);
  QTest::mouseClick(tile.InnerKey(), Qt::LeftButton);
  // Packs both counters into one number: 2 clicks and 1 small-key click give 21, so a press on the
  // small key has not raised Click as well.
  EXPECT_EQ(clicks * 10 + keyClicks, 21);

  tile.SetEnabled(false);
  QTest::mouseClick(&tile, Qt::LeftButton, {}, {100, 20});
  QTest::mouseClick(tile.InnerKey(), Qt::LeftButton);
  EXPECT_EQ(clicks * 10 + keyClicks, 21);
  tile.SetEnabled(true);
  tile.CmdDownUp();
  // Click is not expected to have been raised by the time CmdDownUp returns, so the test waits for
  // it.
  EXPECT_TRUE(WaitFor([&] { return clicks == 3; }));
}

}  // namespace
