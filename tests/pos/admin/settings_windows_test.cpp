/*
 * Drives the administration windows of a cash desk the way a manager would: a test logs in, opens
 * a window from the menu, fills and clicks widgets by name, and compares the message shown. What a
 * save really did is then checked from outside the window, by loading the settings again, querying
 * the shop's tables, reading the terminal's files or making a sale. Answers to confirmations are
 * set before the click or key that asks for them, and settings a test needs from the start are
 * stored before the login.
 */
#include <QComboBox>
#include <QFile>
#include <QTimer>

#include "platform/system/text_file.h"
#include "platform/values/dates.h"
#include "pos/admin/fiscal_setup.h"
#include "pos/core/install_files.h"
#include "pos/startup/load_settings.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
namespace setting = common::setting;

// Expected after saves that ask for a restart. The discount and label scales windows are expected
// to show the first sentence alone.
constexpr const char* kRestart = "Параметры программы изменены!\nПерезапустите программу!";

class SettingsWindows : public Grocery {
 protected:
  QWidget* Open(const QString& item, const QString& window) {
    desk.Choose(item);
    return Window(window);
  }
  /// What the cash desk makes of the stored settings at its next login.
  const pos::Settings& Reloaded() {
    // Loads into the desk's own state and returns a reference to it, not a copy, so a test that
    // keeps the result also sees what later loads change.
    pos::LoadSettings(desk.State());
    return desk.State().settings;
  }
};

// Monitor, scanner, printer and scales each have their own save button, and each save must
// announce the restart by itself.
TEST_F(SettingsWindows, WhatTheTerminalWindowSavesIsWhatTheNextStartReads) {
  desk.LogInAs();
  QWidget* const dialog = Open("mnuChange", "Dialog4");
  EXPECT_EQ(Focused() + ' ' + TextOf(dialog, "Text1"), "Text1 0");

  Click(dialog, "OptMon(3)");
  Click(dialog, "Check2");
  Click(dialog, "CmdMon");
  EXPECT_EQ(Told(), kRestart);
  Click(dialog, "OptSkan(1)");
  Fill(dialog, "Text5", "3");
  PickEntry(dialog, "Text6", "19200");
  Click(dialog, "CmdSkan");
  EXPECT_EQ(Told(), kRestart);
  Click(dialog, "OptPrn(1)");
  PickEntry(dialog, "ComboPort", "COM2");
  PickEntry(dialog, "ComboWidth", "36");
  Fill(dialog, "TextFeed", "2");
  Click(dialog, "CheckDos");
  Fill(dialog, "TextCodePage", "17");
  Click(dialog, "CmdPrn");
  EXPECT_EQ(Told(), kRestart);
  PickEntry(dialog, "ComboScales", "2 - ВТА");
  PickEntry(dialog, "ComboScalesPort", "COM4");
  Click(dialog, "CmdScales");
  EXPECT_EQ(Told(), kRestart);

  const pos::Settings& settings = Reloaded();
  // Port and speed are packed into one number so that one check covers both: 3 * 100000 + 19200 =
  // 319200. The width and feed (36 * 100 + 2) and the scales (2 * 10 + 4) are checked in the same
  // way.
  EXPECT_EQ(settings.scannerPort * 100000 + settings.scannerSpeed, 319200);
  EXPECT_EQ(settings.PrnMode, pos::PrintMode::Raw);
  EXPECT_EQ(settings.PrnPath + ' ' + QString::number(settings.FiskPort), "COM2 2");
  EXPECT_EQ(settings.PrnWidth * 100 + settings.PrnFeed, 3602);
  // The 17 typed into TextCodePage has to arrive as the fourth value.
  EXPECT_THAT(settings.PrnOpt, ElementsAre(1, 27, 116, 17, 29, 86, 1, 27, 33, 16, 0, 0, 29, 107, 3, 0, 0));
  EXPECT_EQ(settings.ScaleType * 10 + settings.ScalePort, 24);
  // The monitor is read by a call of its own. It fills the same settings object, so the reference
  // taken above shows the result.
  pos::LoadMonitor(desk.State());
  EXPECT_EQ(settings.MonType, 3);
  EXPECT_TRUE(settings.HiDensity);
}

TEST_F(SettingsWindows, TheTerminalWindowRefusesWhatCouldNotBeReadBack) {
  desk.LogInAs();
  QWidget* const dialog = Open("mnuChange", "Dialog4");
  // Taken before anything is clicked, so the comparison at the end also catches a write made by
  // merely choosing an option.
  const QStringList stored = shop.Rows("SELECT T2,T6,T11 FROM CONST WHERE COD=1");
  Click(dialog, "OptSkan(1)");
  const struct {
    QString box, typed, button, message, valid;
  } cases[] = {
      {"Text5", "9", "CmdSkan", "Допустимы значения от 1 до 8!", "1"},
      {"Text5", "", "CmdSkan", "Введите целое число!", "1"},
      {"TextFeed", "два", "CmdPrn", "Введите целое число!", "0"},
      {"TextCodePage", "300", "CmdPrn", "Допустимы значения от 0 до 255!", "7"},
  };
  for (const auto& c : cases) {
    Fill(dialog, c.box, c.typed);
    Click(dialog, c.button);
    EXPECT_EQ(Told(), c.message) << c.typed;
    // The cursor must go back to the box at fault, so the cashier can correct it at once.
    EXPECT_EQ(Focused(), c.box);
    // A valid value goes back in, so that the next case is refused for its own box and not for
    // this one.
    Fill(dialog, c.box, c.valid);
  }
  EXPECT_EQ(shop.Rows("SELECT T2,T6,T11 FROM CONST WHERE COD=1"), stored);
  // Both refused printer values were sent with CmdPrn, so a file here would mean that it writes
  // before it has checked everything.
  EXPECT_FALSE(QFile::exists(desk.machine.home.Path(pos::kPrinterOptionsFile)));
}

TEST_F(SettingsWindows, ANewReceiptNumberRestartsTheNumberingOnceConfirmed) {
  desk.LogInAs();
  QWidget* const dialog = Open("mnuChange", "Dialog4");
  // Typed without choosing a box: the window opens with the cursor in Text1, as the first test
  // checks.
  Type("57");
  desk.prompts.WillConfirm(false);
  Press(Qt::Key_Return);
  EXPECT_EQ(shop.Value("SELECT N4 FROM CONST WHERE COD=1"), "0");
  desk.prompts.WillConfirm();
  // The 57 is still in the box after the declined try, so the button only needs a confirmation
  // this time.
  Click(dialog, "CmdNum");
  EXPECT_EQ(Told(), "Номер чека изменён!");
  desk.Scan(kBread);
  desk.PayCash();
  // The typed number counts as the last one used, so the first sale after 57 gets 58.
  EXPECT_EQ(shop.Value("SELECT TER,NUM FROM KASSA"), "1|58");
}

TEST_F(SettingsWindows, TableNumbersAndBottlesGoToTheTerminalsOwnFiles) {
  desk.LogInAs();
  QWidget* const dialog = Open("mnuChange", "Dialog4");
  Click(dialog, "CmdConst");
  QWidget* const numbers = Window("Dialog8");
  Fill(numbers, "Text1", "3");
  // The same number twice is refused, then 25 as above the limit of 24. Only the third try, 3 and
  // 4, may be stored.
  Fill(numbers, "Text2", "3");
  Click(numbers, "OKButton");
  EXPECT_EQ(Told(), "Номера терминала и резервного чека должны быть разными!");
  Fill(numbers, "Text2", "25");
  Click(numbers, "OKButton");
  EXPECT_EQ(Told(), "Допустимы значения от 1 до 24!");
  Fill(numbers, "Text2", "4");
  Click(numbers, "OKButton");
  EXPECT_EQ(Told(), kRestart);
  // Reads the numbers from the terminal's home directory and configuration, not from what the
  // running desk remembers.
  const pos::TerminalNumbers read = pos::ReadTerminalNumbers(desk.machine.home, desk.State().config);
  EXPECT_EQ(read.terminal * 10 + read.reserve, 34);

  Click(dialog, "CmdTara");
  QWidget* const tare = Window("DialogTara");
  Click(tare, "Check1");
  Fill(tare, "TextVes(1)", "350");
  Fill(tare, "TextCod(1)", "77");
  Click(tare, "OKButton");
  EXPECT_EQ(Told(), "Товара с кодом 77 нет в базе данных!");
  Fill(tare, "TextCod(1)", "6");
  Click(tare, "OKButton");
  EXPECT_EQ(Told(), kRestart);
  // The list holds the switch, then four weights, then four codes. Box 1 of each group therefore
  // lands at index 1 + 1 = 2 for the 350 and at 5 + 1 = 6 for the code 6.
  EXPECT_THAT(Reloaded().Tara, ElementsAre(1, 0, 350, 0, 0, 0, 6, 0, 0));
}

TEST_F(SettingsWindows, WhatTheServerWindowSavesIsWhatTheNextLoginReads) {
  // On 31 March the proposed date must be 29.02.2024: the month before has no 31st, and 2024 is a
  // leap year.
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 31), QTime(10, 0));
  desk.LogInAs();
  QWidget* const dialog = Open("mnuSkvis", "Dialog5");
  EXPECT_EQ(TextOf(dialog, "LabelTov") + ' ' + TextOf(dialog, "TextDate"), "6  строк 29.02.2024");

  // The apostrophes check that quotes in a text survive being stored. The text has 32 characters,
  // of which 30 come back below.
  Fill(dialog, "TextHead(1)", "ООО 'Ромашка' у вокзала, касса 1");
  Fill(dialog, "TextEnd", "До свидания");
  Click(dialog, "CheckSplit");
  Click(dialog, "CheckTax");
  Fill(dialog, "TextTaxPercent(0)", "7");
  Fill(dialog, "TextTaxName(0)", "Сбор");
  Fill(dialog, "TextCard", "21");
  Fill(dialog, "TextVes", "24");
  Fill(dialog, "TextVesFormat", "6");
  Fill(dialog, "TextSig", "10");
  Click(dialog, "CheckPrise");
  PickEntry(dialog, "ComboLng", "язык 2");
  Click(dialog, "CmdSave");
  EXPECT_EQ(Told(), kRestart);

  const pos::Settings& settings = Reloaded();
  EXPECT_EQ(settings.ChekHead[1], "ООО 'Ромашка' у вокзала, касса");  // as wide as a line
  EXPECT_EQ(settings.ChekEnd, "До свидания");
  // AkzInNF was not touched in the window and must stay off, so a save may not switch on its
  // neighbours.
  EXPECT_TRUE(settings.ChekSplit && !settings.AkzInNF && settings.PriseEdit && settings.taxes.TaxOn);
  EXPECT_EQ(settings.taxes.kinds[0].TaxName + QString::number(settings.taxes.kinds[0].TaxPrc), "Сбор7");
  EXPECT_EQ(QString("%1 %2 %3 %4")
                .arg(settings.DkPrefix)
                .arg(settings.VesPrefix)
                .arg(settings.VesFormat)
                .arg(settings.SigProz),
            "21 24 6 10");
  EXPECT_EQ(desk.State().Lng, 2);
  // DISTINCT folds equal values, so a lone 2 means that no person was left with another language.
  EXPECT_EQ(shop.Value("SELECT DISTINCT REZ FROM PERSON"), "2");
}

TEST_F(SettingsWindows, TheServerSettingsAndTheStockSwitchAreSavedWholeOrNotAtAll) {
  // With a second person the language change has more than one row to update, so a half-finished
  // update would show.
  shop.AddPerson(2, "Оля", 1);
  // A refresh of the sale window that comes in between would take a failure meant for the save.
  shop.Set(common::setting::kAutoRefresh, 0);
  desk.LogInAs();
  desk.Scan(kBread);
  desk.PayCash();
  // The timer has to be idle before the failures begin, or its own statements could take one of
  // them.
  EXPECT_TRUE(WaitFor([&] { return !Child<QTimer>(desk.Window(), "Timer3")->isActive(); }));
  QWidget* const dialog = Open("mnuSkvis", "Dialog5");
  Fill(dialog, "TextEnd", "До свидания");
  PickEntry(dialog, "ComboLng", "язык 1");
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { Click(dialog, "CmdSave"); });
  EXPECT_EQ(Told(), kRestart);
  EXPECT_EQ(shop.Value("SELECT DISTINCT REZ FROM PERSON"), "1");
  // The action may run more than once, so it sets its confirmation itself. It also starts by
  // checking that the box is still ticked, which a failed run must have left or put back.
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    EXPECT_TRUE(Child<QAbstractButton>(dialog, "CheckOst")->isChecked());
    desk.prompts.WillConfirm();
    Click(dialog, "CheckOst");
  });
  EXPECT_EQ(Told(), kRestart);
}

// A prefix of two digits tells the kinds of barcode apart. 5 is too short, 23 meets the prefix of
// weighed goods and 98 that of the password cards.
TEST_F(SettingsWindows, TheServerWindowRefusesBarcodePrefixesThatCouldBeConfused) {
  desk.LogInAs();
  QWidget* const dialog = Open("mnuSkvis", "Dialog5");
  const QString stored = shop.Value("SELECT N7,N8,N9 FROM CONST WHERE COD=6");
  const struct {
    QString box, typed, message;
  } cases[] = {
      {"TextCard", "5", "Допустимы значения от 10 до 99!"},
      {"TextCard", "23",
       "Префиксы дисконтных карт, весового товара и карточек-паролей (98) должны быть разными!"},
      {"TextCard", "98",
       "Префиксы дисконтных карт, весового товара и карточек-паролей (98) должны быть разными!"},
      {"TextVesFormat", "0", "Допустимы значения от 1 до 9!"},
  };
  for (const auto& c : cases) {
    Fill(dialog, c.box, c.typed);
    Click(dialog, "CmdSave");
    EXPECT_EQ(Told(), c.message) << c.typed;
    // Puts back a value that is accepted, 20 for the card prefix and 5 for the format, so each
    // case has just one box at fault.
    Fill(dialog, c.box, c.box == "TextCard" ? "20" : "5");
  }
  EXPECT_EQ(shop.Value("SELECT N7,N8,N9 FROM CONST WHERE COD=6"), stored);
}

TEST_F(SettingsWindows, TheServerWindowZeroesStockDeletesGoodsAndOldSalesOnlyOnceConfirmed) {
  desk.LogInAs();
  desk.Scan(kBread);
  desk.PayCash();
  QWidget* const dialog = Open("mnuSkvis", "Dialog5");

  desk.prompts.WillConfirm(false);
  Click(dialog, "CheckOst");
  // After a refusal the box must show the stored state again, not the click.
  EXPECT_TRUE(Child<QAbstractButton>(dialog, "CheckOst")->isChecked());
  // 1000 is the stock left after the bread sold above, in thousandths of a piece.
  EXPECT_EQ(shop.Value("SELECT KOL FROM TOVAR WHERE COD=1"), "1000");
  desk.prompts.WillConfirm();
  Click(dialog, "CheckOst");
  EXPECT_EQ(Told(), kRestart);
  EXPECT_EQ(shop.Value("SELECT SUM(KOL) FROM TOVAR") + ' ' + shop.Value("SELECT N3 FROM CONST WHERE COD=6"),
            "0 1");

  Fill(dialog, "TextCode", "77");
  desk.prompts.WillConfirm();
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!");
  Fill(dialog, "TextCode", "2");
  desk.prompts.WillConfirm();
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "Товар удалён!");
  EXPECT_EQ(shop.Count("TOVAR WHERE COD=2"), 0);
  // The sale window behind the dialog has to drop the deleted goods as well, or the cashier could
  // still pick them.
  EXPECT_FALSE(GridRows(desk.Window(), "DataGrid1").join(' ').contains("Молоко"));

  // The sale above is stored under the real day, so the limits are counted from the system date.
  // Deleting up to yesterday keeps it, deleting up to today removes it.
  const QDate today = QDate::currentDate();
  Fill(dialog, "TextDate", FormatDate(today.addDays(-1)));
  desk.prompts.WillConfirm();
  Click(dialog, "CmdDelSales");
  // The chosen day itself is included, up to its last second.
  EXPECT_EQ(Told(), "Удалены записи по 23:59:59 " + FormatDate(today.addDays(-1)));
  EXPECT_EQ(shop.Count("KASSA"), 1);
  Fill(dialog, "TextDate", "31.02.2024");
  // No confirmation is prepared here: a date that does not exist has to be refused before any
  // question is asked.
  Click(dialog, "CmdDelSales");
  EXPECT_EQ(Told(), "Введите значение в формате даты!\n\rНапример: '31.12.2004'");
  Fill(dialog, "TextDate", FormatDate(today));
  desk.prompts.WillConfirm(false);
  Click(dialog, "CmdDelSales");
  EXPECT_EQ(shop.Count("KASSA"), 1);
  desk.prompts.WillConfirm();
  Click(dialog, "CmdDelSales");
  Told();
  // Counts cannot be negative, so a sum of 0 means that both tables are empty.
  EXPECT_EQ(shop.Count("KASSA") + shop.Count("PROD"), 0);
}

TEST_F(SettingsWindows, ThePlimEditionCannotSwitchTheStockOn) {
  // The edition comes from the configuration text, which a desk gets when it is created, so a
  // second desk is opened on the same shop.
  CashDesk plim(shop, "103=1");
  plim.LogInAs();
  plim.Choose("mnuSkvis");
  QWidget* const dialog = Window("Dialog5");
  EXPECT_FALSE(Child(dialog, "CheckOst")->isEnabled());
  EXPECT_FALSE(Child(dialog, "CmdObnul")->isEnabled());
}

TEST_F(SettingsWindows, TheDiscountWindowGivesTheAutomaticDiscountAndMendsTheBonusSwitch) {
  shop.Set(setting::kBonusOn, "7");
  desk.LogInAs();
  QWidget* const dialog = Open("mnuSkid", "Dialog3");
  // Read before anything is clicked: opening the window is enough to replace the invalid 7.
  EXPECT_EQ(shop.Value("SELECT N5,N6,N7 FROM CONST WHERE COD=1"), "0|50|2");
  Click(dialog, "Check1");
  Fill(dialog, "Text1", "101");
  Click(dialog, "OKButton");
  EXPECT_EQ(Told(), "Допустимы значения от 0 до 100!");
  Fill(dialog, "Text1", "10");
  Fill(dialog, "Text2", "25,001");
  Click(dialog, "OKButton");
  EXPECT_EQ(Told(), "Введите сумму не меньше нуля, не больше двух знаков после запятой!");
  Fill(dialog, "Text2", "25");
  Click(dialog, "OKButton");
  EXPECT_EQ(Told(), "Параметры программы изменены!");
  desk.Scan(kBread);
  // Two breads at 12,50 make exactly 25,00, so reaching the sum is enough for the discount: 25,00
  // less 10 percent is 22,50. No new login is needed for it to work.
  desk.Scan(kBread);
  EXPECT_EQ(desk.Total() + ' ' + desk.Text("TextPrSk") + ' ' + desk.Text("TextSkid"),
            "25,00 Скидка 10% 22,50");
}

TEST_F(SettingsWindows, TheFiscalWindowStoresTheDriverAndMakesTheStampTableReady) {
  // The table is dropped first, so that the count below can only succeed if the window has created
  // it again.
  shop.db.Execute("DROP TABLE AKZMARK");
  desk.LogInAs();
  QWidget* const window = Open("mnuFP", "Form7");
  PickEntry(window, "ComboType", "9 - внешний DLL-компонент ( ZVK_FiscalDll )");
  PickEntry(window, "ComboPort", "COM3");
  Click(window, "CheckTerm");
  PickEntry(window, "ComboAkz", "12");
  Click(window, "CmdSave");
  EXPECT_EQ(Told(), kRestart);
  const pos::Settings& settings = Reloaded();
  EXPECT_EQ(QString("%1 %2 %3 %4")
                .arg(settings.FiskType)
                .arg(settings.FiskPort)
                .arg(settings.TermMode)
                .arg(settings.AkzRule),
            "9 3 1 12");
  EXPECT_EQ(shop.Count("AKZMARK"), 0);

  Fill(window, "Text1", "31.02.2024");
  Click(window, "CmdPeriod");
  EXPECT_EQ(Told(), "Введите значение в формате даты!\n\rНапример: '31.12.2004'");
  EXPECT_EQ(Focused(), "Text1");
}

TEST_F(SettingsWindows, TheFiscalWindowRunsThePeriodReportAndTheEmergencyClosingOnTheDesksPrinter) {
  shop.Set(setting::FiscalType(1), 4);
  desk.LogInAs();
  ScriptedComponents& driver = desk.machine.components;
  QWidget* const window = Open("mnuFP", "Form7");
  // Empties the record of calls, so that what the login and the opening sent to the driver is not
  // taken for the report.
  driver.TakeCalls();
  Fill(window, "Text1", "1.2.2024");
  Fill(window, "Text2", "29.02.2024");
  Click(window, "Check1");
  Click(window, "CmdPeriod");
  // The typed 1.2.2024 must reach the driver with leading zeros and a two-digit year, as 01.02.24.
  EXPECT_THAT(driver.TakeCalls().join(' ').toStdString(),
              testing::HasSubstr("PrintRepByDate('5829', '01.02.24', '29.02.24')"));
  desk.prompts.WillConfirm(false);
  Click(window, "CmdAnnul");
  // A declined closing may not send the printer anything at all.
  EXPECT_TRUE(driver.TakeCalls().isEmpty());
  desk.prompts.WillConfirm();
  Click(window, "CmdAnnul");
  EXPECT_FALSE(driver.TakeCalls().isEmpty());
}

// The month is that of the day thirty days back. From 30.03.2024 this is 29.02, so all of
// February; from 31.07.2024 it is 01.07, so the current month itself.
TEST(ReportPeriod, IsTheWholeMonthOfThirtyDaysAgoToItsRealLastDay) {
  const struct {
    QDate today;
    QString period;
  } cases[] = {
      {{2024, 3, 30}, "01.02.2024 29.02.2024"},
      {{2023, 3, 30}, "01.02.2023 28.02.2023"},
      {{2024, 1, 15}, "01.12.2023 31.12.2023"},
      {{2024, 7, 31}, "01.07.2024 31.07.2024"},
  };
  for (const auto& c : cases) {
    const pos::DayRange period = pos::ProposedReportPeriod(c.today);
    EXPECT_EQ(FormatDate(period.from) + ' ' + FormatDate(period.to), c.period) << FormatDate(c.today);
  }
}

TEST_F(SettingsWindows, TheStaffEditorStoresAHashAndKeepsAManager) {
  desk.LogInAs();
  QWidget* window = Open("mnuPers", "Form3");
  EXPECT_THAT(GridRows(window, "DataGrid6"), ElementsAre("13|Кассир3|Менеджер"));
  EXPECT_EQ(Child<QLineEdit>(window, "TextPass")->echoMode(), QLineEdit::Password);
  const struct {
    QString code, name, message;
  } refused[] = {
      {"13", "Оля", "Код 13 уже занят!"},
      {"0", "Оля", "Допустимы значения от 1 до 999999999!"},
      {"7", "кассир3", "Имя кассир3 уже занято!"},
      {"7", " ", "Введите имя!"},
  };
  for (const auto& c : refused) {
    Fill(window, "TextCod", c.code);
    Fill(window, "TextName", c.name);
    Fill(window, "TextPass", "секрет");
    Click(window, "CmdAdd");
    EXPECT_EQ(Told(), c.message) << c.code << c.name;
  }
  // The code 7 is still in its box from the last refused case, so only name and password are
  // filled in.
  Fill(window, "TextName", "Оля");
  Fill(window, "TextPass", "секрет");
  Press(Qt::Key_Return);
  EXPECT_THAT(GridRows(window, "DataGrid6"), ElementsAre("7|Оля|Кассир", "13|Кассир3|Менеджер"));
  EXPECT_TRUE(shop.Value("SELECT PASS FROM PERSON WHERE COD=7").startsWith("$argon2"));
  // Shows that the stored hash matches the password. The new login must also close the staff
  // window, and a cashier cannot open it again.
  desk.LogIn("Оля", "секрет");
  EXPECT_EQ(desk.State().UserCode, 7);
  EXPECT_EQ(FindWindow("Form3"), nullptr);
  EXPECT_FALSE(CanChoose(desk.Window(), "mnuPers"));

  desk.LogIn("Кассир3");
  // The earlier window went away with the login, so the old pointer may no longer be used.
  window = Open("mnuPers", "Form3");
  // Rows are ordered by code, so row 1 is the manager with code 13 and row 0 the cashier with code
  // 7.
  ClickRow(Child<forms::DataGrid>(window, "DataGrid6"), 1);
  desk.prompts.WillConfirm();
  Press(Qt::Key_Delete);
  EXPECT_EQ(Told(), "Нельзя удалить последнего менеджера!");
  ClickRow(Child<forms::DataGrid>(window, "DataGrid6"), 0);
  desk.prompts.WillConfirm(false);
  Click(window, "CmdDel");
  EXPECT_EQ(shop.Count("PERSON"), 2);
  desk.prompts.WillConfirm();
  Click(window, "CmdDel");
  EXPECT_THAT(GridRows(window, "DataGrid6"), ElementsAre("13|Кассир3|Менеджер"));
}

TEST_F(SettingsWindows, TheAnnulmentLogShowsRemovedLinesAndIsClearedOnlyOnceConfirmed) {
  desk.LogInAs();
  desk.Scan(kBread);
  // A double click takes the line off the receipt, which is what makes the log entry.
  DoubleClickRow(Child<forms::DataGrid>(desk.Window(), "DataGrid2"), 0);
  QWidget* const window = Open("mnuSpion", "frmSpion");
  const QStringList rows = GridRows(window, "DataGrid1");
  // Stops the test here if there is no row, since rows[0] below would reach past the end.
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].startsWith("1|Хлеб белый|1,000|12,50|")) << rows[0].toStdString();
  desk.prompts.WillConfirm(false);
  Click(window, "CmdClear");
  EXPECT_EQ(shop.Count("SPION"), 1);
  desk.prompts.WillConfirm();
  Click(window, "CmdClear");
  EXPECT_EQ(shop.Count("SPION") + GridRows(window, "DataGrid1").size(), 0);
}

TEST_F(SettingsWindows, TheBonusDialogAsksTheBonusServiceForAVoucher) {
  shop.db.Execute("UPDATE CONST SET N5='1', N6='40', N7='3' WHERE COD=1");
  shop.db.Execute("INSERT INTO DISCOUNT (BARCODE,TOTAL,LASTCASH,PROZ,REZ) VALUES ('2001',0,'0',5,1)");
  desk.LogInAs();
  QWidget* const dialog = Open("mnuBonus", "DialogBonus");
  // Return in the card box moves on to the sum, which is why the sum is typed without naming a
  // box. The second Return sends the request.
  const auto request = [&](const QString& card, const QString& sum) {
    Fill(dialog, "TextCard", card);
    Press(Qt::Key_Return);
    Type(sum);
    Press(Qt::Key_Return);
    return Told();
  };
  EXPECT_EQ(request("2001", "150"), "Бонусный сервис не подключен: нет таблицы VAUCHER!");
  // Created while the dialog stays open, so the dialog has to look for the table at each request
  // and not just once.
  shop.db.Execute(
      "CREATE TABLE VAUCHER (ID int AUTO_INCREMENT PRIMARY KEY, BAR varchar(20), RST int, BOT int, USR varchar(20),"
      " CHAT varchar(20), DATV datetime, VCHR decimal(15,2), BON int, LIM int, RUN int, TER int, NUM int,"
      " SUMM varchar(20), SKID varchar(20), DAT datetime)");
  EXPECT_EQ(request("2009", "150"), "Карта 2009 не найдена!");
  EXPECT_EQ(request("2001", "0"), "Введите сумму больше нуля!");
  EXPECT_EQ(request("2001", "150,5"), "Запрос ваучера отправлен!");
  // BON and LIM repeat the 3 and 40 stored in N7 and N6 above, and the sum 150,5 arrives as
  // 150.50. The last column is 1 when the voucher is dated today.
  EXPECT_EQ(
      shop.Value("SELECT BAR,RST,BOT,USR,CHAT,VCHR,BON,LIM,RUN,TO_DAYS(DATV)=TO_DAYS(NOW()) FROM VAUCHER"),
      "2001|1|0|0|0|150.50|3|40|0|1");
}

TEST_F(SettingsWindows, TheCashCounterAddsUpNotesAndCoinsAsTheyAreTyped) {
  desk.LogInAs();
  QWidget* const counter = Open("mnuTriv", "Trivella");
  EXPECT_EQ(Focused(), "TextKol(0)");
  // Each Return moves on to the next box, and an empty box counts as zero. The total is 2 * 1000 +
  // 3 * 500 + 4 * 0,25 = 3501.
  for (const char* count : {"2", "3", "", "", "", "", "", "", "", "", "", "4"}) {
    Type(count);
    Press(Qt::Key_Return);
  }
  EXPECT_EQ(TextOf(counter, "LabelSum(11)") + ' ' + TextOf(counter, "LabelTotal"), "1,00 3 501,00");
  Type("x");
  // An unreadable count is marked in its own row and leaves the total as it was.
  EXPECT_EQ(TextOf(counter, "LabelSum(12)") + ' ' + TextOf(counter, "LabelTotal"), "? 3 501,00");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(counter->isVisible());
}

TEST_F(SettingsWindows, TheLabelScalesWindowListsWeighedGoodsAndKeepsItsTwoSettings) {
  // Only the bread gets a number in N4, so it must be the one item listed, with that 5 in front.
  shop.db.Execute("UPDATE TOVAR SET N4=5 WHERE COD=1");
  desk.LogInAs();
  QWidget* const window = Open("mnuVesy", "frmVes");
  EXPECT_THAT(GridRows(window, "DataGrid1"), ElementsAre("5|1|Хлеб белый|12,50"));
  EXPECT_TRUE(TextOf(window, "LabelNo").contains("недоступна"));
  PickEntry(window, "ComboModel", "модель 2");
  // 300 is more than the 255 that one part of an address can hold.
  Fill(window, "TextIP", "300.1.1.1");
  Click(window, "CmdSave");
  EXPECT_EQ(Told(), "Введите IP-адрес весов, например 192.168.0.202");
  EXPECT_EQ(Focused(), "TextIP");
  Fill(window, "TextIP", "10.0.0.7");
  Click(window, "CmdSave");
  EXPECT_EQ(Told(), "Параметры программы изменены!");
  EXPECT_EQ(shop.Value("SELECT N9,N10 FROM CONST WHERE COD=2"), "20|10.0.0.7");
}

TEST_F(SettingsWindows, OutsideProgramsStartWithoutAShellOrSayWhatIsMissing) {
  desk.LogInAs();
  desk.machine.programs.canStart = false;
  desk.Choose("mnuCalkul");
  EXPECT_EQ(Told(), "Пожалуйста поместите файл CALC.exe в каталог C:\\WINDOWS\n\rСПАСИБО!");
  desk.Choose("mnuBar");
  EXPECT_EQ(Told(), "Пожалуйста поместите файл BARCODE.exe в каталог C:\\\n\rСПАСИБО!");

  desk.machine.programs.canStart = true;
  desk.Choose("mnuCalkul");
  desk.Choose("mnuReadme");
  const QString guide = desk.machine.home.Path("ReadDorv.txt");
  // Compared before the guide is opened a second time, so there are just two starts to expect.
  EXPECT_THAT(desk.machine.programs.started, ElementsAre("calculator", "viewer " + guide));
  EXPECT_EQ(sys::ReadLines(guide).value(0), "ДОРВАНО - КЛАВИШИ КАССИРА");
  // Stands for a guide the shop has rewritten: opening it again must keep this text and not bring
  // back the supplied one.
  sys::WriteLines(guide, {"Наша инструкция"});
  desk.Choose("mnuReadme");
  EXPECT_EQ(sys::ReadLines(guide), QStringList{"Наша инструкция"});
}

}  // namespace
