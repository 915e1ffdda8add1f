/*
 * Works the window in which goods are laid on the touch keys of the desk, and the smaller one for
 * the digit keys. Both keep their layout in the HOTKEYS table, so most tests act on a window and
 * then compare the table with the text on the keys. The editor is reached through a logged-in
 * desk, and its pointer is valid only once the window has been opened. Several tests also look
 * back at the desk to see that a change arrives there without a new login.
 */
#include "pos/touch/touch_controls.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
namespace setting = common::setting;

class DeskPanelEditor : public Grocery {
 protected:
  void Open(pos::Role role = pos::Role::Manager) {
    desk.LogInAs(role);
    desk.Choose("mnuSens");
    editor = Window("Form6");
  }
  // Leaves out keys without goods, so an empty layout gives an empty string. The panel makes the
  // hundreds of an ID: key 3 on level 2 of panel 4 is 433, and key 4 on the first level of panel 1
  // is 104. IDs below 10 belong to the digit keys.
  QString Layout() { return shop.Value("SELECT ID,CODE FROM HOTKEYS WHERE CODE<>0 ORDER BY ID"); }
  QWidget* Key(int key) const { return Child(editor, QString("CmdM(%1)").arg(key)); }

  // Null until Open, or a test that opens the window itself, has set it; Key and the clicks depend
  // on it.
  QWidget* editor = nullptr;
};

TEST_F(DeskPanelEditor, AKeyIsChosenThenGoodsAreFoundByNameAndWrittenWithEnter) {
  Open();
  Click(editor, "Option1(4)");
  Click(editor, "Option2(2)");
  EXPECT_EQ(TextOf(editor, "Label5") + ' ' + TextOf(editor, "Label2"), "панель № 4 уровень 2");
  Click(Key(3));
  EXPECT_EQ(Focused(), "DataGrid1");
  Type("мол");
  // The first Enter only carries the code of the goods found into Text6; the second one writes it
  // to the key.
  Press(Qt::Key_Return);
  EXPECT_EQ(TextOf(editor, "Text6") + ' ' + Focused(), "2 Text6");
  Press(Qt::Key_Return);
  EXPECT_EQ(Layout(), "433|2");
  EXPECT_EQ(TextOf(editor, "CmdM(3)"), "2");
  EXPECT_EQ(Focused(), "DataGrid11");

  Press(Qt::Key_Return);
  Type("5");
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "Не выбрана кнопка!") << "each write ends the choice of key";
  Click(Key(3));
  Fill(editor, "Text6", "пять");
  Click(editor, "CmdOk1");
  EXPECT_EQ(Told(), "Введите числовое значение!");
  // The refused text did not end the choice of key 3, so the key can be cleared without another
  // click on it.
  Click(editor, "CmdClr");
  EXPECT_EQ(Layout(), "");
}

TEST_F(DeskPanelEditor, ASavedNameNamesThePanelKeysOfBothTouchScreensAtOnce) {
  shop.Set(setting::kInputMode, 1);
  desk.LogInAs();
  // Written straight to the database, so the running desk still has the old name. Opening the
  // editor reads the new one, and saving the name of panel 10 then brings both names to the desk.
  shop.Set(setting::PanelName(3), "Пиво");  // by the back office, since the login
  desk.Choose("mnuSens");
  editor = Window("Form6");
  EXPECT_EQ(TextOf(editor, "Option1(3)"), "Пиво");
  Click(editor, "Option1(10)");
  Fill(editor, "TextName", "Д'Артаньян");
  Click(editor, "CmdName");
  EXPECT_EQ(shop.Value("SELECT T9 FROM CONST WHERE COD=10"), "Д'Артаньян");
  EXPECT_EQ(TextOf(editor, "Option1(10)"), "Д'Артаньян");
  EXPECT_EQ(desk.Text("CmdG10") + ' ' + desk.Text("CmdG3"), "Д'Артаньян Пиво");
  Click(desk.Window(), "CmdG1");
  EXPECT_EQ(TextOf(Child(desk.Window(), "frmKeys"), "CmdG(10)"), "Д'Артаньян");
}

TEST_F(DeskPanelEditor, TheTouchModeSwitchStoresTheModeAndLaysTheWindowOutAgain) {
  shop.Set(setting::MonitorType(1), 1);
  CashDesk cafe(shop, "127=0");  // no card payments
  cafe.LogInAs();
  // Kept as the place to compare with: the receipt has to move left when the touch keys appear and
  // return to exactly this x when they go.
  const int receiptLeft = Child(cafe.Window(), "DataGrid2")->x();
  EXPECT_FALSE(Child(cafe.Window(), "CmdG1")->isVisible());
  cafe.Choose("mnuSens");
  QWidget* const form6 = Window("Form6");
  EXPECT_EQ(TextOf(form6, "Check1"), "Сенсорный режим: OFF");
  Click(form6, "Check1");
  EXPECT_FALSE(form6->isVisible());
  EXPECT_EQ(shop.Value("SELECT N5 FROM CONST WHERE COD=3"), "1");
  EXPECT_TRUE(Child(cafe.Window(), "CmdG1")->isVisible() && Child(cafe.Window(), "CmdEnter")->isVisible());
  EXPECT_FALSE(Child(cafe.Window(), "CmdEnterTerm")->isVisible());
  EXPECT_LT(Child(cafe.Window(), "DataGrid2")->x(), receiptLeft)
      << "the receipt side makes room for the keys";

  cafe.Choose("mnuSens");
  // Uses the pointer from the first opening, which relies on the window being hidden, not deleted,
  // when the switch closed it.
  EXPECT_EQ(TextOf(form6, "Check1"), "Сенсорный режим: ON");
  Click(form6, "Check1");
  EXPECT_EQ(shop.Value("SELECT N5 FROM CONST WHERE COD=3"), "0");
  EXPECT_FALSE(Child(cafe.Window(), "CmdG1")->isVisible());
  EXPECT_EQ(Child(cafe.Window(), "DataGrid2")->x(), receiptLeft);
}

TEST_F(DeskPanelEditor, ClearingAllPanelsAsksForThePasswordAndSparesTheDigitKeys) {
  // One digit key, 9, and two panel keys at the far ends, 101 and 1230. The clearing must reach
  // both of the latter and leave the first.
  for (const int id : {9, 101, 1230}) shop.db.Execute("UPDATE HOTKEYS SET CODE=5 WHERE ID=?", {id});
  Open();
  // A wrong password stops the clearing before anything is asked, so no confirmation is queued for
  // this attempt.
  desk.prompts.WillType("731580");
  Click(editor, "CmdClrAll");
  EXPECT_EQ(Layout(), "9|5; 101|5; 1230|5");
  desk.prompts.WillType("731586");
  desk.prompts.WillConfirm();
  Click(editor, "CmdClrAll");
  EXPECT_EQ(Layout(), "9|5");
  EXPECT_EQ(TextOf(editor, "CmdM(1)"), "");
}

TEST_F(DeskPanelEditor, AKeysGoodsAreDraggedOntoAnEmptyKeyOnlyOnceConfirmed) {
  shop.db.Execute("UPDATE HOTKEYS SET CODE=3 WHERE ID=104");
  shop.db.Execute("UPDATE HOTKEYS SET CODE=4 WHERE ID=105");
  Open();
  // Key 5 already has goods, so the drop has no effect and asks nothing; that is why no answer is
  // prepared.
  Drag(Key(4), Key(5));
  desk.prompts.WillConfirm(false);
  Drag(Key(4), Key(9));
  EXPECT_EQ(Layout(), "104|3; 105|4");
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    // Queued inside the action, so that the answer is there whenever the action is run.
    desk.prompts.WillConfirm();
    Drag(Key(4), Key(9));
  });
  EXPECT_EQ(Layout(), "105|4; 109|3");
  EXPECT_EQ(TextOf(editor, "CmdM(9)") + '|' + TextOf(editor, "CmdM(4)"), "3|");
}

TEST_F(DeskPanelEditor, OnlyCashiersAndManagersMayLayThePanelsOut) {
  Open();
  // Opens the second window as well, so that the login of a junior has two windows of the former
  // user to close.
  desk.Choose("mnuHot");
  desk.LogInAs(pos::Role::Junior);
  EXPECT_FALSE(FindWindow("Form6") || FindWindow("Form4")) << "they were the last user's to use";
  EXPECT_FALSE(CanChoose(desk.Window(), "mnuSens") || CanChoose(desk.Window(), "mnuHot"));
  desk.LogInAs(pos::Role::Cashier);
  EXPECT_TRUE(CanChoose(desk.Window(), "mnuSens") && CanChoose(desk.Window(), "mnuHot"));
}

class HotKeyWindow : public Grocery {};

TEST_F(HotKeyWindow, ChangesTheGoodsOfOneDigitKey) {
  desk.LogInAs();
  desk.Choose("mnuHot");
  QWidget* const form4 = Window("Form4");
  auto* const keys = Child<forms::DataGrid>(form4, "DataGrid8");
  EXPECT_EQ(keys->RowCount(), 10);
  ClickRow(keys, 3);
  Click(form4, "CmdEdit");
  Type("2");
  Press(Qt::Key_Return);
  EXPECT_EQ(shop.Value("SELECT CODE FROM HOTKEYS WHERE ID=3"), "2");
  EXPECT_EQ(GridRows(keys)[3], "3|2");
  EXPECT_FALSE(Child(form4, "Text1")->isEnabled() || Child(form4, "CmdOK")->isEnabled());

  Click(form4, "CmdEdit");
  Type("1,5");
  Click(form4, "CmdOK");
  EXPECT_EQ(Told(), "Введите числовое значение!");
  // An empty box is no error here: it takes the goods off the key by storing 0.
  Fill(form4, "Text1", "");
  Click(form4, "CmdOK");
  EXPECT_EQ(shop.Value("SELECT CODE FROM HOTKEYS WHERE ID=3"), "0");

  ClickRow(keys, 3);
  Click(form4, "CmdEdit");
  Type("2");
  Press(Qt::Key_Return);
  // Back at the desk, digit 3 must bring up the goods just assigned, without a new login.
  Activate(desk.Window());
  Type("3");
  EXPECT_EQ(desk.Text("txtName"), "Молоко 2,5% 1л");
}

}  // namespace
