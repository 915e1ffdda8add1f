/*
 * Drives the discount-card page through its buttons and windows, then compares the rows left in
 * DISCOUNT, DKHOLDER and TOTALSKID. The fixture fills these tables before the office starts and
 * opens the tab, so that the page has them to show. A card is edited in frmDK, the kinds and their
 * conditions in frmVDk. Stored rows are compared as one string, with | between columns and a
 * semicolon between rows. Answers to prompts are queued before the click that asks for them.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "support/office/back_office.h"

namespace {

using namespace support;

class Cards : public testing::Test {
 protected:
  // The numbers leave a gap between 1 and 7, so a new card's number shows whether it follows the
  // highest or fills the first hole. Card 7 has in PROZ the 101 that is also the CARD of condition
  // 4.
  Cards() {
    shop.db.Execute(
        "INSERT INTO DISCOUNT (REZ,BARCODE,PROZ,TOTAL,LASTCASH) VALUES (1,'Б1',5,700,'вчера'),(7,'77',101,1,'0')");
    shop.db.Execute("INSERT INTO DKHOLDER (ID,CARD,NAME,ADRES,TEL) VALUES (1,'Б1','Анна','Садовая','12')");
    shop.db.Execute("INSERT INTO TOTALSKID (ID,CARD,TOV,PROZ,TOTAL) VALUES (1,102,0,3,0),(4,101,2,5,500)");
    page = office.Start();
    office.OpenTab("sprav");
  }
  QWidget* Dialog(const QString& button) {
    Click(page, button);
    return Window("frmDK");
  }
  QWidget* Kinds() {
    Click(page, "CmdVDk");
    return Window("frmVDk");
  }
  QString StoredCards() {
    return shop.Value("SELECT REZ,BARCODE,PROZ,TOTAL,LASTCASH FROM DISCOUNT ORDER BY REZ");
  }
  QString Holders() { return shop.Value("SELECT ID,CARD,NAME,ADRES,TEL FROM DKHOLDER ORDER BY ID"); }
  QString Conditions() { return shop.Value("SELECT ID,CARD,TOV,PROZ,TOTAL FROM TOTALSKID ORDER BY ID"); }

  Shop shop;
  // Built from shop and referred to by prompts, so the three must stay declared in this order:
  // members are initialised from top to bottom and destroyed in reverse.
  BackOffice office{shop};
  ScriptedPrompts& prompts = office.prompts;
  QWidget* page = nullptr;
};

TEST_F(Cards, ANewCardIsSavedWithItsHolderUnderAFreeNumber) {
  QWidget* const dialog = Dialog("CmdDKNew");
  EXPECT_EQ(TextOf(dialog, "LabelCod"), "8");
  EXPECT_EQ(Child<QComboBox>(dialog, "TextSkd")->itemText(1), "102");
  Type("В1");
  Fill(dialog, "TextSkd", "12,5");
  Click(dialog, "CheckHolder");
  Fill(dialog, "TxtHName", " Мар'яна ");
  Fill(dialog, "TxtHAddr", "проспект Космонавтов, 100");
  // Takes number 8 while the open dialog still shows it, so the save has to move on to 9. The
  // stored row also shows the conversions: 12,5 becomes 13, the name loses its outer spaces and
  // the address is cut to 20 characters.
  shop.db.Execute("INSERT INTO DISCOUNT (REZ,BARCODE,PROZ,TOTAL,LASTCASH) VALUES (8,'88',3,9,'0')");
  ExpectAllOrNothing(shop, office.State().db, prompts, [&] { Click(dialog, "OKButton"); });

  EXPECT_FALSE(FindWindow("frmDK"));
  EXPECT_EQ(StoredCards(), "1|Б1|5|700|вчера; 7|77|101|1|0; 8|88|3|9|0; 9|В1|13|1|0");
  EXPECT_EQ(Holders(), "1|Б1|Анна|Садовая|12; 9|В1|Мар'яна|проспект Космонавтов|");
  EXPECT_EQ(Child<forms::DataGrid>(page, "DataGrid5")->CurrentRow(), 3);
}

TEST_F(Cards, EditingKeepsWhatTheCustomerHasAccumulated) {
  Dialog("CmdDKShow");
  Type("150");
  // The holder box was not ticked here, and the holder's row must survive the save all the same.
  Click(Window("frmDK"), "OKButton");
  EXPECT_EQ(StoredCards(), "1|Б1|150|700|вчера; 7|77|101|1|0");
  EXPECT_EQ(Holders(), "1|Б1|Анна|Садовая|12");

  QWidget* const dialog = Dialog("CmdDKShow");
  Click(dialog, "CheckHolder");
  EXPECT_EQ(TextOf(dialog, "TxtHAddr"), "Садовая");
  // A holder with name, address and telephone all blank is not kept as an empty row: the save
  // deletes it.
  for (const char* box : {"TxtHName", "TxtHAddr", "TxtHTel"}) Fill(dialog, box, "");
  Click(dialog, "OKButton");
  EXPECT_EQ(Holders(), "");
}

TEST_F(Cards, ARefusedCardStoresNoHolderAndLosesNothingTyped) {
  const QStringList before = shop.Fingerprint();
  QWidget* const dialog = Dialog("CmdDKNew");
  Type("77");
  Click(dialog, "CheckHolder");
  Fill(dialog, "TxtHName", "Олег");
  const struct {
    QString percent, message, focused;
  } cases[] = {
      {"пять", "Введите числовое значение!", "TextSkd"},
      {"-1", "Скидка не может быть отрицательной!", "TextSkd"},
      {"999,5", "Проверьте скидку!", "TextSkd"},
      {"999", "Дисконтная карта не уникальна!", "TextName"},
  };
  // The discount is checked before the card's own number. 999 passes where 999,5 does not, so the
  // last case gets as far as the duplicate 77 and the focus moves to TextName.
  for (const auto& c : cases) {
    Fill(dialog, "TextSkd", c.percent);
    Click(dialog, "OKButton");
    EXPECT_EQ(prompts.TakeMessage(), c.message);
    EXPECT_EQ(Focused(), c.focused);
  }
  // Now card and discount are acceptable and the holder's name alone is refused. The equal
  // fingerprint proves that the card was not stored ahead of its holder.
  Fill(dialog, "TextName", "78");
  Fill(dialog, "TextSkd", "5");
  Fill(dialog, "TxtHName", "Олег 😀");
  Click(dialog, "OKButton");
  EXPECT_EQ(prompts.TakeMessage(), "Недопустимые символы в тексте!");
  EXPECT_EQ(Focused(), "TxtHName");
  EXPECT_EQ(shop.Fingerprint(), before);
  EXPECT_EQ(TextOf(dialog, "TxtHName"), "Олег 😀");
}

TEST_F(Cards, DeletingOneCardKeepsItsHolderAndDeletingAllKeepsNothing) {
  prompts.WillConfirm();
  Click(page, "CmdDKDel");
  EXPECT_EQ(prompts.lastBox.text, "Удалить дисконтную карту 'Б1'?");
  EXPECT_EQ(GridRows(page, "DataGrid5"), QStringList{"7|77|101"});
  EXPECT_EQ(shop.Count("DKHOLDER"), 1);

  prompts.WillType("1");
  Click(page, "CmdClrAllDKard");
  ExpectAllOrNothing(shop, office.State().db, prompts, [&] {
    prompts.WillType("731586");
    prompts.WillConfirm();
    Click(page, "CmdClrAllDKard");
  });
  EXPECT_EQ(StoredCards() + Holders() + Conditions(), "");
  // With no card left there is no current row, and both buttons must do nothing.
  for (const char* button : {"CmdDKShow", "CmdDKDel"}) Click(page, button);
  EXPECT_FALSE(FindWindow("frmDK"));
}

TEST_F(Cards, ANewConditionIsCheckedAndALowKindGetsAProposal) {
  QWidget* const kinds = Kinds();
  EXPECT_EQ(GridRows(kinds, "DataGrid05"), QStringList({"4|101|2|5|500", "1|102|0|3|0"}));
  const QString tooLow = "Код Вида Дисконтной карты должен быть > 100!";
  const struct {
    QString box, typed, message, left;
  } cases[] = {
      {"Text2", "пять", "Введите числовое значение!", "пять"},
      {"Text3", "", "Введите числовое значение!", ""},
      {"Combo1", "1,5", "Введите целое число!", "1,5"},
      {"Text1", "0", tooLow, "0"},
      {"Text1", "100,5", tooLow, "201"},
  };
  Click(kinds, "CmdNew");
  // Each pass spoils one box and then restores its good value, so the next message can come from
  // the next box alone. Of the two low kinds, 0 stays as typed while 100,5 is replaced by the
  // proposal 201.
  for (const auto& c : cases) {
    const QString good = TextOf(kinds, c.box);
    Fill(kinds, c.box, c.typed);
    Click(kinds, "CmdOk");
    EXPECT_EQ(prompts.TakeMessage() + prompts.lastBox.title, c.message + "BRALVIK");
    EXPECT_EQ(Focused() + TextOf(kinds, c.box), c.box + c.left);
    Fill(kinds, c.box, good);
  }
  Fill(kinds, "Text2", "120");
  Click(kinds, "CmdOk");
  EXPECT_EQ(Conditions(), "1|102|0|3|0; 4|101|2|5|500; 5|101|0|120|0");
  EXPECT_FALSE(Child(kinds, "CmdOk")->isEnabled() || Child(kinds, "Combo1")->isEnabled());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(FindWindow("frmVDk"));
}

TEST_F(Cards, AConditionBeingChangedStaysUntilItIsWritten) {
  QWidget* kinds = Kinds();
  Click(kinds, "CmdEdit");
  Type("9");
  kinds->close();
  EXPECT_EQ(Conditions(), "1|102|0|3|0; 4|101|2|5|500");

  kinds = Kinds();
  Click(kinds, "CmdEdit");
  Type("7");
  Click(kinds, "CmdOk");
  EXPECT_EQ(Conditions(), "1|102|0|3|0; 4|101|2|7|500");

  Press(Qt::Key_End);
  // The row chosen with End must still be current after another window was active: the deletion
  // takes condition 1, not the first row.
  Activate(page);
  Click(kinds, "CmdDel");
  EXPECT_EQ(Conditions(), "4|101|2|7|500");
  for (const char* button : {"CmdDel", "CmdDel", "CmdEdit"}) Click(kinds, button);
  EXPECT_EQ(Conditions(), "");
  EXPECT_FALSE(Child(kinds, "CmdOk")->isEnabled());
}

}  // namespace
