#include "pos/touch/goods_tile.h"
#include "support/desk/grocery.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using testing::ElementsAre;
namespace setting = common::setting;

struct CardsAndPanels : Grocery {
  static constexpr const char* kCard = "2000000000103";

  BackOffice office{shop};
};

TEST_F(CardsAndPanels, TheOwnersCardAndTouchPanelReachTheCashDesk) {
  shop.Set(setting::kInputMode, 1);
  shop.Set(setting::MonitorType(1), 1);
  office.Start();

  // A kind of card whose holders get 10 % on goods of discount category 0, and a card of that kind.
  office.OpenTab("sprav");
  QWidget* const catalog = Child(office.window, "FrameSprav");
  Click(catalog, "CmdVDk");
  QWidget* const kinds = Window("frmVDk");
  Click(kinds, "CmdNew");
  Fill(kinds, "Text1", "101");
  Fill(kinds, "Text2", "10");
  Fill(kinds, "Text3", "0");
  Click(kinds, "CmdOk");
  Press(Qt::Key_Escape);
  Click(catalog, "CmdDKNew");
  QWidget* const card = Window("frmDK");
  Type(kCard);
  Fill(card, "TextSkd", "101");
  Click(card, "CheckHolder");
  Fill(card, "TxtHName", "Ольга Петренко");
  Fill(card, "TxtHTel", "0501234567");
  Click(card, "OKButton");
  EXPECT_EQ(shop.Value("SELECT D.PROZ,H.NAME,H.TEL FROM DISCOUNT D JOIN DKHOLDER H ON H.CARD=D.BARCODE"),
            "101|Ольга Петренко|0501234567");

  // Panel 1: bread found by name, milk found and then dragged from key 2 to key 5; panel 3 is its copy.
  office.OpenTab("sensor");
  QWidget* const editor = Child(office.window, "FrameSensor");
  const auto key = [&](int number) { return Child(editor, QString("CmdM(%1)").arg(number)); };
  for (const auto& [number, typed] : {std::pair{1, "хл"}, {2, "мол"}}) {
    Click(key(number));
    Type(typed);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
  }
  office.prompts.WillConfirm();
  Drag(key(2), key(5));
  Fill(editor, "TextName", "Завтрак");
  Click(editor, "CmdName");
  office.prompts.WillType("731586");
  Click(editor, "CmdCopyAll");
  QWidget* const copy = Window("FormCopy");
  office.prompts.WillConfirm();
  Drag(Child(copy, "CmdPan(101)"), Child(copy, "CmdPan(103)"));
  EXPECT_EQ(shop.Value("SELECT ID,CODE FROM HOTKEYS WHERE CODE<>0 ORDER BY ID"),
            "101|1; 105|2; 301|1; 305|2");

  // The desk shows the tiles on both panels, sells from them and grants the card's percent.
  desk.LogInAs(pos::Role::Cashier);
  EXPECT_EQ(TextOf(desk.Window(), "CmdG1"), "Завтрак");
  Click(desk.Window(), "CmdG3");
  QWidget* const screen = Child(desk.Window(), "frmKeys");
  const auto tile = [&](int number) {
    return Child<pos::CmdKeyMax>(screen, QString("CmdK(%1)").arg(number));
  };
  EXPECT_EQ(tile(1)->LabelName + '|' + tile(5)->LabelName, "Хлеб белый|Молоко 2,5% 1л");
  EXPECT_FALSE(tile(2)->isVisible());
  Click(tile(1));
  Click(tile(5));
  Click(tile(5));
  desk.Scan(kCard);
  EXPECT_THAT(desk.Lines(),
              ElementsAre("1|Хлеб белый|1,000|12,50|12,50", "2|Молоко 2,5% 1л|2,000|35,90|71,80"));
  EXPECT_EQ(shop.Value("SELECT COD,SKID FROM CHECK1"), "1|10; 2|10");
  EXPECT_EQ(desk.Text("TextPrSk") + ' ' + desk.Text("TextDiscount"), "Дисконтная карта Сумма:  0,01");

  Click(screen, "CmdEnter");
  QWidget* const payment = Window("Dialog1");
  for (const char* button : {"Cmd1", "Cmd0", "Cmd0", "OKButton"}) Click(payment, button);
  EXPECT_EQ(shop.Value("SELECT SUM1,SKID,SUM2 FROM KASSA"), "84.300|8.430|75.870");
  // The card accumulates the receipt's sum before its discount, in kopecks.
  EXPECT_EQ(shop.Value("SELECT TOTAL FROM DISCOUNT WHERE BARCODE=?", {kCard}), "8431");
}

}  // namespace
