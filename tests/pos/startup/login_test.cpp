/*
 * Drives a simulated cash desk through its login window and checks who gets in, which rights and
 * settings are then in force, and when the program ends. Most tests share a fixture that holds one
 * shop database and one desk working on it. A test prepares people, settings and files first and
 * logs in afterwards, so that the login finds them. Results are read back from the messages in
 * desk.prompts, from the widgets, from desk.State() and by SQL on the shop. LogIn throws when a
 * login fails, so tests of a refusal call SubmitLogin instead and look at the message themselves.
 */
#include <gmock/gmock.h>

#include "common/passwords.h"
#include "platform/system/text_file.h"
#include "pos/core/commands.h"
#include "pos/touch/touch_controls.h"
#include "support/desk/cash_desk.h"

namespace {

using namespace support;
using pos::Role;
using testing::ElementsAre;
namespace setting = common::setting;

class Login : public testing::Test {
 protected:
  // Person 1 has role 3 and a password with a capital letter, so a match that ignored case would
  // show. Person 7 has role 0, the junior, and an apostrophe in the name, which would break any
  // SQL that had the name pasted between quotes.
  Login() {
    shop.AddPerson(1, "Анна", 3, "Тайна");
    shop.AddPerson(7, "О'Нил", 0);
  }

  // Expects a login window that can only be left. Escape ends the program, so a caller that goes
  // on has to call Start again.
  void ExpectOnlyCancel() {
    EXPECT_FALSE(Child(Window("frmLogin"), "CmdOK")->isEnabled());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(desk.Ended());
  }

  // Has to stay above desk, which is built from it: members are constructed in the order of
  // declaration and destroyed in reverse.
  Shop shop;
  CashDesk desk{shop};
};

TEST_F(Login, TakesOnlyTheRightPasswordAndThenStoresItsHash) {
  desk.Start();
  EXPECT_EQ(TextOf(Window("frmLogin"), "Combo1"), "Анна");
  // Differs from the right password only in the case of its first letter. The login window stays
  // open, so the next SubmitLogin fills in the same one.
  desk.SubmitLogin("Анна", "тайна");
  EXPECT_EQ(desk.prompts.TakeMessage(), "У оператора 'Анна' другой пароль!");
  EXPECT_EQ(Focused(), "TxtPassword");

  desk.SubmitLogin("Анна", "Тайна");
  EXPECT_EQ(desk.prompts.TakeMessage(), "Привет Анна!\n\r\rВы вошли в программу как ZENTOR!");
  EXPECT_EQ(Focused(), "DataGrid1");
  EXPECT_EQ(desk.Text("TxtKassir") + desk.Text("TxtKassName") + desk.Text("TxtTerm"), "1Анна1");
  // The fixture stored the password in clear; the successful login has replaced it with a hash.
  EXPECT_TRUE(common::IsPasswordHash(shop.Value("SELECT PASS FROM PERSON WHERE COD=1")));
  // Logs in once more, this time against the stored hash. No EXPECT is needed, because LogIn
  // throws if it is refused.
  desk.LogIn("Анна", "Тайна");
}

TEST_F(Login, AWrongPasswordLendsNoRightsAndAnUnknownNameEndsTheProgram) {
  desk.LogIn("О'Нил");
  desk.Choose("mnuReg");
  desk.SubmitLogin("Анна", "?");
  // Drops the complaint about the password, so that the next TakeMessage sees the answer to the
  // unknown name.
  desk.prompts.TakeMessages();
  EXPECT_EQ(desk.State().UserRole, Role::Junior);
  EXPECT_EQ(desk.State().UserCode, 7);

  // A wrong password leaves person 7 at work, but a name that nobody has ends the program, even
  // though someone was logged in.
  desk.SubmitLogin("Никто", "1");
  EXPECT_EQ(desk.prompts.TakeMessage(), "Нет доступа!");
  EXPECT_TRUE(desk.Ended());
  EXPECT_EQ(FindWindow("Form1"), nullptr);
}

// A later login that fails, as after a Z report with the server away, leaves the login window asking again:
// whoever works the desk is told so, and the next try answers the window that asks.
TEST_F(Login, ALaterLoginThatFailsIsToldAndTheNextTryAnswersTheLoginWindow) {
  const struct {
    const char* what;
    QString password;
    bool serverAway;
  } cases[] = {{"a wrong password", "?", false}, {"the server away", "Тайна", true}};
  desk.LogIn("Анна", "Тайна");
  for (const auto& c : cases) {
    desk.Choose("mnuReg");
    // The observer throws in place of the query, so the desk meets a lost connection while the
    // real server keeps running.
    if (c.serverAway) desk.State().db.Observe([](const QString&) { throw db::ConnectionLost(); });
    EXPECT_THROW(desk.LogIn("Анна", c.password), Error) << c.what;
    // Takes the fault away before the next try, which would otherwise meet the same exception.
    desk.State().db.Observe({});
    EXPECT_TRUE(FindWindow("frmLogin")) << c.what;
    // LogIn finds frmLogin still open and so does not choose mnuReg again, but fills in the window
    // that is asking.
    EXPECT_NO_THROW(desk.LogIn("Анна", "Тайна")) << c.what;
    EXPECT_EQ(FindWindow("frmLogin"), nullptr) << c.what;
  }
}

// A card is 27 characters long: 9800001 stands for person 1 and the other 20 are the secret. The
// test issues two cards for the same person, shows that the second one cancels the first, and then
// tries spoilt cards while a junior is at the desk.
TEST_F(Login, APasswordCardLogsInOnlyWithTheSecretOfTheCardLastIssued) {
  // Logs in as person 1, issues a card for the person in row 0 of the staff list, who is the same
  // one, and returns its text. The confirmation is queued before the click that asks for it.
  // Escape closes the staff window, so the next call starts from the desk.
  const auto issueCard = [&] {
    desk.LogIn("Анна", "Тайна");
    desk.Choose("mnuPers");
    QWidget* const staff = Window("Form3");
    ClickRow(Child<forms::DataGrid>(staff, "DataGrid6"), 0);
    desk.prompts.WillConfirm();
    Click(staff, "CmdCard");
    const QString card = TextOf(staff, "TextCard");
    EXPECT_EQ(desk.prompts.TakeMessage(),
              "Карточка-пароль сотрудника Анна:\n" + card +
                  "\nНапечатайте её штрих-код: прежние карточки больше не действуют.");
    Press(Qt::Key_Escape);
    return card;
  };
  const QString first = issueCard();
  EXPECT_TRUE(first.startsWith("9800001") && first.size() == 27) << first.toStdString();
  const QString stored = shop.Value("SELECT CARD FROM PERSON WHERE COD=1");
  // Only a hash is kept in the table, and the part of the card after its first seven characters
  // must not be found in it.
  EXPECT_TRUE(common::IsPasswordHash(stored) && !stored.contains(first.mid(7)));
  const QString second = issueCard();
  shop.AddPerson(100, "Сотый", 1);
  desk.Choose("mnuPers");
  // Row 2 is the person just added, after the two of the fixture. Code 100 is the first one over
  // the limit of 99, and the refusal comes without a question to confirm.
  ClickRow(Child<forms::DataGrid>(Window("Form3"), "DataGrid6"), 2);
  Click(Window("Form3"), "CmdCard");
  EXPECT_EQ(desk.prompts.TakeMessage(), "Карточку-пароль можно выдать только сотруднику с кодом до 99!");
  Press(Qt::Key_Escape);

  // A junior who types a card by hand, an old one or a guessed one, gets no one's rights.
  desk.LogIn("О'Нил");
  QString otherSecret = second;
  // Changes just the last character, 0 to 1 or anything else to 0, so the card keeps its length
  // and its person and is wrong in one place.
  otherSecret.back() = otherSecret.back() == '0' ? '1' : '0';
  // The cards fail in different ways: another prefix, too few characters, a letter among the
  // digits, a missing or shortened secret, one wrong digit, the right secret under person 7, and
  // at the end the first card, which was good until the second was issued.
  for (const QString& card :
       {QString("1200001"), QString("980001"), QString("9800002"), QString("98000x1"), QString("9800001"),
        QString("9800001123"), second.left(7) + "0", otherSecret, "9800007" + second.mid(7), first}) {
    desk.Choose("mnuReg");
    // The card goes into the password box with the name left empty. Unlike an unknown name, a
    // refused card does not end the program: the junior is still logged in for the next round.
    desk.SubmitLogin("", card);
    EXPECT_EQ(desk.prompts.TakeMessage(), "Нет доступа!") << card;
    EXPECT_EQ(Focused(), "DataGrid1");
    EXPECT_EQ(desk.State().UserRole, Role::Junior);
  }
  // The valid card is scanned at the desk's main window, with no login window opened beforehand,
  // and it changes the user there.
  desk.Scan(second);
  Press(Qt::Key_Return);
  EXPECT_TRUE(WaitFor([&] { return desk.Text("TxtKassName") == "Анна"; }));
  desk.prompts.TakeMessages();
}

TEST_F(Login, WithoutADatabaseOrSoundTerminalNumbersOnlyCancelIsLeft) {
  // Two equal numbers, a zero, a 25 and a word are each refused. Start builds a new program every
  // round, because ExpectOnlyCancel has ended the previous one.
  for (const char* numbers : {"3,3", "0,2", "1,25", "один"}) {
    sys::WriteLines(desk.machine.home.Path("ZVKm"), {numbers});
    desk.Start();
    EXPECT_TRUE(desk.prompts.TakeMessage().startsWith("Номера терминала")) << numbers;
    ExpectOnlyCancel();
  }
  // The word from the last round is still in ZVKm, yet the missing connection is what gets
  // reported.
  QFile::remove(desk.machine.home.Path("DORVANO.udl"));
  desk.Start();
  EXPECT_EQ(desk.prompts.TakeMessage(), "Нет соединения с Базой Данных!");
  ExpectOnlyCancel();
}

TEST_F(Login, ASecondCopyDoesNotStart) {
  desk.Start();
  // Runs on the same machine object as the first program, which has not ended. That is how the
  // second one can notice it.
  pos::Dorvano second(desk.machine.Get(), pos::BuiltInConfig(), [] {});
  EXPECT_FALSE(second.Start());
  EXPECT_EQ(desk.prompts.TakeMessage(), "Можно запустить только одну копию программы!");
}

TEST(FirstStart, UpgradesAVersion0DatabaseBeforeItListsTheStaff) {
  Shop shop(Shop::Schema::Version0);
  shop.AddPerson(1, "Анна", 1);
  // CashDesk puts 103=0 in front of every configuration, so this 103=1 comes after it.
  CashDesk desk(shop, "103=1");
  desk.LogIn("Анна");
  // LogIn has already removed the greeting, so the four messages are what else was said during the
  // start and the login.
  EXPECT_EQ(desk.prompts.TakeMessages().size(), 4);
  EXPECT_EQ(shop.Value("SELECT N3,N7,N8,N9 FROM CONST WHERE COD=6"), "0|20|23|5");
  EXPECT_EQ(shop.Value("SELECT N3,N7 FROM CONST WHERE COD=7"), "1|0");
  EXPECT_FALSE(Child<QAction>(desk.Window(), "mnuRevis")->isVisible());
}

TEST_F(Login, NonsenseInTheSettingsGivesTheDefaults) {
  shop.db.Execute(
      "UPDATE CONST SET N8=2, T2='x', T3=NULL, T4=32, T5='', T6=-1, T7='x', T11='0_x', T14='x' WHERE COD=1");
  sys::WriteLines(desk.machine.home.Path("PrintCOM.txt"), {"1,27,300"});
  desk.LogIn("О'Нил");
  const pos::Settings& settings = desk.State().settings;
  EXPECT_EQ(settings.PrnWidth, 24);
  EXPECT_EQ(settings.PrnMode, pos::PrintMode::None);
  EXPECT_EQ(settings.PrnOpt[0], 0);
  // The defaults are written back to the row and not just used in memory: N8 was 2 and T7 and T14
  // were x, and all three now read 0.
  EXPECT_EQ(shop.Value("SELECT N8,N9,T7,T14 FROM CONST WHERE COD=1"), "0|105Tax 1|0|0");
}

// Logs in twice with different settings and then starts the program anew. The second login must
// leave the touch mode, the hidden stock and the place of the receipt as they were; the new start
// takes over all three changes.
TEST_F(Login, ALaterLoginKeepsTheSwitchesThatOnlyARestartTurnsOff) {
  shop.AddGoods({.code = 1, .name = "Хлеб", .price = "10", .barcode = "481", .stock = "5"});
  shop.Set(setting::kStockHidden, 1);
  shop.Set(setting::kReceiptSplit, "2200");
  shop.Set(setting::kInputMode, 1);
  desk.LogIn("О'Нил");
  shop.Set(setting::kStockHidden, 0);
  shop.Set(setting::kReceiptSplit, "1100");
  shop.Set(setting::kInputMode, 2);
  desk.LogIn("О'Нил");
  const auto receiptLeft = [&] {
    return Child<forms::Canvas>(desk.Window(), "canvas")->PlaceOf(Child(desk.Window(), "DataGrid2")).left();
  };
  // Wholesale-price access hides the touch keys but keeps the touch mode, whose layout has no room for the
  // wholesale prices under this monitor.
  EXPECT_TRUE(desk.State().settings.TouchMode);
  EXPECT_FALSE(Child(desk.Window(), "CmdG1")->isVisible());
  EXPECT_FALSE(Child(desk.Window(), "CmdOPT")->isVisible());
  EXPECT_EQ(receiptLeft(), 7790);
  // Four columns, without the stock and without the wholesale price. After the restart the same
  // goods fill six, with 5,000 in stock and 0,000 as the wholesale price.
  EXPECT_THAT(GridRows(desk.Window(), "DataGrid1"), ElementsAre("1|Хлеб|10,00|481"));
  desk.Scan("481");
  EXPECT_EQ(desk.Text("TextSum1"), "10,00");

  // Start forgets the desk window, so the LogIn below begins with a new program. Without this line
  // it would choose mnuReg, as the login before did.
  desk.Start();
  desk.LogIn("О'Нил");
  EXPECT_FALSE(desk.State().settings.TouchMode);
  EXPECT_TRUE(Child(desk.Window(), "CmdOPT")->isVisible());
  EXPECT_EQ(receiptLeft(), 9290);
  EXPECT_THAT(GridRows(desk.Window(), "DataGrid1"), ElementsAre("1|Хлеб|5,000|10,00|481|0,000"));
}

TEST_F(Login, EachUserGetsTheRightsOfTheirRoleOnMenusAndTouchKeysAlike) {
  shop.Set(setting::kInputMode, 1);
  // The desk is not restarted between the cases, so they also show rights being taken back: the
  // guard may not pay although the junior before could. Role(9) is expected to get the same rights
  // as the manager.
  const struct {
    Role role;
    bool pays, clears, setsUp;
  } cases[] = {{Role::Junior, true, false, false},     {Role::Guard, false, true, false},
               {Role::Senior, true, true, false},      {Role::Manager, true, true, true},
               {Role::Restricted, true, false, false}, {Role(9), true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.role));
    desk.LogInAs(c.role);
    EXPECT_EQ(CanChoose(desk.Window(), "mnuEnter"), c.pays);
    EXPECT_EQ(static_cast<pos::CmdKey*>(Child(desk.Window(), "CmdEnter"))->Enabled(), c.pays);
    EXPECT_EQ(CanChoose(desk.Window(), "mnuChekDelete"), c.clears);
    EXPECT_EQ(pos::IsAllowed(desk.State(), pos::Command::mnuPers), c.setsUp);
    // The receipt is empty, so a key that works complains about it, while a locked key does
    // nothing and leaves no message.
    Click(desk.Window(), "CmdEnter");
    EXPECT_EQ(desk.prompts.TakeMessage(), c.pays ? "Чек не набран!" : "");
  }
}

TEST_F(Login, ATouchDeskShowsItsPayKeyFramedAfterEachLoginThoughTheFocusIsOnTheGoods) {
  shop.Set(setting::kInputMode, 1);
  desk.LogInAs();
  auto* const pay = Child(desk.Window(), "CmdEnter");
  auto* const goods = Child(desk.Window(), "DataGrid1");
  const auto picture = [&] {
    Settle();
    return pay->grab().toImage();
  };
  ASSERT_TRUE(goods->hasFocus());
  const QImage afterLogin = picture();
  pay->setFocus();
  const QImage framed = picture();
  goods->setFocus();
  // Makes sure the two pictures differ. If they were the same, comparing them with the picture
  // after a login would prove nothing.
  EXPECT_NE(picture(), framed) << "the frame goes with the focus";
  EXPECT_EQ(afterLogin, framed);
  desk.LogInAs();
  ASSERT_TRUE(goods->hasFocus());
  EXPECT_EQ(picture(), framed);
}

TEST_F(Login, AKeyThatTheRoleShutsStaysShutThoughATranslationGivesItAMnemonic) {
  shop.Set(setting::kInputMode, 1);
  shop.Set(setting::kLanguage, 2);
  shop.AddGoods({.barcode = "481"});
  sys::WriteLines(desk.machine.home.Path("TRANSLATE.csv"), {"ОПЛАТА.;;&Pay;;;", "отмена;;&Cancel;;;"});
  const struct {
    Role role;
    QString key;
    Qt::Key letter;
  } cases[] = {{Role::Guard, "CmdEnter", Qt::Key_P}, {Role::Restricted, "CmdEsc", Qt::Key_C}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.role));
    desk.LogInAs(c.role);
    // The first login also imports the translation file and says so; that must not be mistaken for
    // an effect of the key.
    desk.prompts.TakeMessages();
    auto* const key = Child<QAbstractButton>(desk.Window(), c.key);
    EXPECT_TRUE(key->text().startsWith('&'));
    // Puts one line on the receipt, so that a key which worked by mistake would show: paying could
    // open Dialog1 and cancelling could remove the line.
    desk.Scan("481");
    Press(c.letter, Qt::AltModifier);
    // A mnemonic presses its key for a moment before it clicks.
    EXPECT_TRUE(WaitFor([&] { return !key->isDown(); }));
    EXPECT_EQ(desk.prompts.TakeMessage(), "");
    EXPECT_EQ(FindWindow("Dialog1"), nullptr);
    EXPECT_EQ(desk.Lines().size(), 1);
    // Empties the receipt, since the next case expects exactly one line again.
    desk.State().db.Execute("DELETE FROM CHECK1");
  }
}

TEST_F(Login, ATranslationFileIsImportedOnceAndItsGapsStayRussian) {
  shop.Set(setting::kLanguage, 2);
  // Four of the six lines are kept. The second Оплата is a duplicate and loses to the first, and
  // the line with two fields is too short. The line for the empty receipt has no text in the third
  // field, the one language 2 uses, so its message stays Russian.
  sys::WriteLines(desk.machine.home.Path("TRANSLATE.csv"),
                  {"\"Оплата\";;Pay it's;;;;extra", "Оплата;;twice;;;", "Чек не набран!;x;;;;", "short;line",
                   "Аванс;;Advance;;;", "Бванс;;Other;;;"});
  // Fixes the time that goes into the new name of the imported file. The hour has no leading zero
  // there: 09:05:07 becomes 90507.
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7));
  desk.LogIn("О'Нил");
  EXPECT_TRUE(desk.prompts.TakeMessage().startsWith("TRANSLATE table created ("));
  EXPECT_EQ(shop.Count("TRANSLATE"), 4);
  EXPECT_TRUE(QFile::exists(desk.machine.home.Path("TRANSLATE_01.03.2024 90507.csv")));
  EXPECT_EQ(Child<QAction>(desk.Window(), "mnuEnter")->text(), "Pay it's");
  Press(Qt::Key_F2);
  EXPECT_EQ(desk.prompts.TakeMessage(), "Чек не набран!");

  shop.Set(setting::kLanguage, 0);
  desk.LogIn("О'Нил");
  EXPECT_EQ(Child<QAction>(desk.Window(), "mnuEnter")->text(), "Оплата");
}

TEST_F(Login, TheAboutWindowNamesTheServerAndClosesAtAKey) {
  desk.LogIn("О'Нил");
  desk.Choose("mnuAbout");
  EXPECT_EQ(TextOf(Window("frmSplash"), "lblServer"), "server: " + shop.Value("SELECT VERSION()"));
  Press(Qt::Key_A);
  EXPECT_EQ(FindWindow("frmSplash"), nullptr);
}

}  // namespace
