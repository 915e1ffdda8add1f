/*
 * Follows a panel of touch keys from its layout by the manager to a paid receipt. The cashier
 * sells from the same keys 1 and 2 that the manager filled, so the expected lines depend on the
 * rows chosen there. Sums are checked on the desk and in the database.
 */
#include "pos/touch/goods_tile.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;

using Cafe = Grocery;

TEST_F(Cafe, AnOwnerLaysOutAPanelAndAWaiterSellsFromItByFingerAlone) {
  desk.LogInAs(pos::Role::Manager);
  desk.Choose("mnuSens");
  QWidget* const editor = Window("Form6");
  auto* const goods = Child<forms::DataGrid>(editor, "DataGrid1");
  for (const auto& [key, row] : {std::pair{1, 5}, {2, 1}}) {
    Click(editor, QString("CmdM(%1)").arg(key));
    DoubleClickRow(goods, row);
    Click(editor, "CmdOk1");
  }
  Fill(editor, "TextName", "Завтрак");
  Click(editor, "CmdName");
  Click(editor, "Check1");
  EXPECT_FALSE(editor->isVisible());

  desk.LogInAs(pos::Role::Cashier);
  Click(desk.Window(), "CmdG1");
  QWidget* const screen = Child(desk.Window(), "frmKeys");
  EXPECT_EQ(TextOf(screen, "Label1"), "Завтрак");
  Click(Child(screen, "CmdK(1)"));
  // A click on the tile itself sells one; its CmdKey opens a keypad for the quantity, here 2,5,
  // and 2,5 * 35,90 = 89,75.
  Click(Child(Child(screen, "CmdK(2)"), "CmdKey"));
  QWidget* const keypad = Window("Dialog7");
  for (const char* key : {"Cmd0(2)", "CmdCm", "Cmd0(5)", "OKButton"}) Click(keypad, key);
  EXPECT_THAT(desk.Lines(),
              ElementsAre("1|Хлеб белый|1,000|12,50|12,50", "2|Молоко 2,5% 1л|2,500|35,90|89,75"));
  EXPECT_EQ(Child<pos::CmdKeyMax>(screen, "CmdK(2)")->LabelKol, "2,5");

  Click(screen, "CmdEnter");
  QWidget* const payment = Window("Dialog1");
  // 200 is paid for 12,50 + 89,75 = 102,25, so the total shows -97,75.
  for (const char* key : {"Cmd2", "Cmd0", "Cmd0", "OKButton"}) Click(payment, key);
  EXPECT_EQ(desk.Total(), "-97,75");
  EXPECT_EQ(shop.Value("SELECT SUM1,SUM2 FROM KASSA"), "102.250|102.250");
  EXPECT_FALSE(screen->isVisible());
  // The payment hid the panel; opened again, its tile must not show the quantity of the receipt
  // before.
  Click(desk.Window(), "CmdG1");
  EXPECT_EQ(Child<pos::CmdKeyMax>(screen, "CmdK(2)")->LabelKol, "");
}

}  // namespace
