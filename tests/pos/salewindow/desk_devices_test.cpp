/*
 * Puts a whole sale window to work against scripted device components and compares the calls they
 * record, joined into one text, with the expected ones. The tests write the shop's settings before
 * they log in, since a login is where the desk starts the printer and the scales and prints its
 * greeting. Calls() and Told() hand over what has gathered since they were last asked, so a test
 * asks after each step it wants to tell apart.
 */
#include "platform/system/text_file.h"
#include "pos/core/install_files.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
namespace setting = common::setting;

class DeskDevices : public Grocery {
 protected:
  QString Calls() { return driver.TakeCalls().join(' '); }

  // The base class is built first, so desk exists when this reference binds to its components.
  ScriptedComponents& driver = desk.machine.components;
};

TEST_F(DeskDevices, StartAtTheFirstLoginAndCloseWithTheProgram) {
  shop.Set(setting::FiscalType(1), 10);
  shop.Set(setting::PrinterPort(1), "COM3");
  shop.Set(setting::ScalesModel(1), 1);
  shop.Set(setting::ScalesPort(2), "COM4");
  desk.LogInAs();
  desk.LogInAs(pos::Role::Cashier);
  desk.Window()->close();
  // Two logins yield one Init and one Connect, so the second login starts nothing again. Done and
  // Disconnect come with the closing of the window.
  EXPECT_EQ(Calls(),
            "Init(&3, &'Кассир3', '5280374960') SetVirtualPrinterKeyPosition(1) NullCheck() Connect(4L, 0) "
            "Done() Disconnect()");
}

TEST_F(DeskDevices, ASaleIsBookedAndReportedWhenItsDriverIsMissing) {
  shop.Set(setting::FiscalType(1), 1);
  driver.installed = false;
  desk.LogInAs();
  EXPECT_EQ(Told(), "Нет связи с фискальным принтером!\n\rПерезапустите программу!");
  desk.Scan(kBread);
  desk.PayCash();
  EXPECT_EQ(Told(), "Фискальный принтер ОТКЛЮЧЕН!");
  // The sale stays whole: one bread at 12,50 is booked although both the login and the payment
  // complained about the printer.
  EXPECT_EQ(shop.Value("SELECT SUM1,N6 FROM KASSA"), "12.500|1");
}

TEST_F(DeskDevices, TheFiscalMenuWorksThePrinterAndBooksNothing) {
  shop.Set(setting::FiscalType(1), 9);
  shop.Set(setting::CardTerminalOn(1), 0);
  desk.LogInAs();
  desk.Choose("mnuBackFisk");
  EXPECT_EQ(Told(), "Чек не набран!");
  desk.Scan(kBread);
  desk.PayCash();
  // This unpaid bag stays on the receipt through the whole table below: it makes mnuCashW refuse
  // and is what mnuBackFisk pays back.
  desk.Scan(kBag);
  Calls();

  // The text is captured by value because the inner lambda runs only in the loop below, after this
  // call has returned.
  const auto types = [&](const QString& text) { return [this, text] { desk.prompts.WillType(text); }; };
  // An amount typed as 7,5 reaches the driver as 7.5, an empty one gives a message and no call,
  // and a declined mnuZFisk gives neither.
  const struct {
    QString item;
    std::function<void()> answer;
    QString outcome;
  } cases[] = {
      {"mnuInFisk", types("100"), "Avans_(&1, &100d) OpenBox_(&1)"},
      {"mnuOutFisk", types("7,5"), "Incass_(&1, 7.5d) OpenBox_(&1)"},
      {"mnuInFisk", types(""), "Введите числовое значение!"},
      {"mnuLastChk", [] {}, "PrintCopy_(&1)"},
      {"mnuXFisk", [] {}, "DayReport_(&1) OpenBox_(&1)"},
      {"mnuZFisk", [&] { desk.prompts.WillConfirm(false); }, ""},
      {"mnuZFisk", [&] { desk.prompts.WillConfirm(); }, "DayClrReport_(&1)"},
      {"mnuCashW", [] {}, "Сначала необходимо очистить чек!"},
      {"mnuBackFisk", [] {},
       "OpenBox_(&1) OpenDisbCheck_(&1) Disburse_(&1, &'6', &'Пакет', &1d, &1d, &1, &true) Pay_(&1, 0, 3, &true, &0d)"},
  };
  // Taken after the sale and the scan, so a later difference in the shop's data can only come from
  // the menu commands.
  const QStringList before = shop.Fingerprint();
  for (const auto& c : cases) {
    c.answer();
    desk.Choose(c.item);
    EXPECT_EQ(Calls() + Told(), c.outcome) << c.item;
  }
  EXPECT_EQ(shop.Fingerprint(), before);
}

TEST_F(DeskDevices, EachFiscalCommandNeedsTheRightsOfItsPlainCounterpart) {
  shop.Set(setting::FiscalType(1), 9);
  const QStringList fiscal = {"mnuNonFisk", "mnuInFisk", "mnuOutFisk", "mnuBackFisk",
                              "mnuCashW",   "mnuXFisk",  "mnuZFisk"};
  const QString all = fiscal.join(' ');
  const struct {
    pos::Role role;
    QString allowed;
  } cases[] = {
      {pos::Role::Junior, "mnuNonFisk"},
      {pos::Role::Cashier, "mnuNonFisk mnuInFisk mnuOutFisk mnuBackFisk mnuCashW"},
      {pos::Role::Senior, all},
      {pos::Role::Manager, all},
      {pos::Role::Guard, "mnuInFisk mnuOutFisk mnuBackFisk mnuCashW mnuXFisk mnuZFisk"},
      {pos::Role::Restricted, "mnuNonFisk"},
      {pos::Role(9), all},
  };
  for (const auto& c : cases) {
    desk.LogInAs(c.role);
    QStringList allowed = fiscal;
    // Removal keeps the order of the list, so the names that remain can be compared as one text.
    allowed.removeIf([&](const QString& item) { return !CanChoose(desk.Window(), item); });
    EXPECT_EQ(allowed.join(' '), c.allowed) << static_cast<int>(c.role);
  }

  // The shortcuts of a junior's fiscal cash commands ask for no amount and reach no printer.
  desk.LogInAs(pos::Role::Junior);
  Calls();
  Press(Qt::Key_F8, Qt::ControlModifier);
  Press(Qt::Key_F9, Qt::ControlModifier);
  Press(Qt::Key_F6, Qt::ControlModifier);
  EXPECT_EQ(Calls() + Told(), "");
}

TEST_F(DeskDevices, PlusInTheQuantityBoxTakesTheWeight) {
  shop.Set(setting::ScalesModel(1), 5);
  driver.Returns("Init", 0);
  desk.LogInAs();
  Calls();
  TypeOnPad("2");
  Press(Qt::Key_Enter);
  Press(Qt::Key_Enter);

  // The script runs while the desk waits for the scales, so it can see the text that the box shows
  // meanwhile.
  driver.When("Get_weight", [&](devices::Answer& answer) {
    EXPECT_EQ(desk.Text("txtValue"), "запрос...");
    answer.result = 0;
  });
  TypeOnPad("+");
  // The price of 35,90 goes out in hundredths, as 3590, and before the weight is asked for.
  EXPECT_EQ(Calls(), "Set_price(&3590L) pause 100 Get_weight()");
  EXPECT_EQ(Told() + desk.Text("txtValue") + ' ' + Focused(), "Вес равен НУЛЮ? txtValue");

  driver.Returns("Get_weight", 1234);
  TypeOnPad("+");
  // An answer of 1234 is read as 1,234, and 1,234 × 35,90 = 44,3006 is shown as 44,30.
  EXPECT_THAT(desk.Lines(), ElementsAre("2|Молоко 2,5% 1л|1,234|35,90|44,30"));

  driver.Fails("Get_weight");
  Press(Qt::Key_Enter);
  TypeOnPad("+");
  EXPECT_EQ(Told() + desk.Text("txtName") + ' ' + Focused(), "Ошибка связи с весами... DataGrid1");
  // The failed weighing added no line, and the receipt stores the quantity as 1.234; a stored 1234
  // would not be below 2.
  EXPECT_EQ(shop.Count("CHECK1 WHERE KOL<2"), 1);
}

TEST_F(DeskDevices, EachLoginPrintsAGreeting) {
  desk.machine.clock.now = QDateTime({2024, 3, 1}, {8, 5});
  shop.Set(setting::PrintMode(1), 0);
  desk.LogInAs();
  const QString rule = desk.State().settings.ChekSep;
  EXPECT_THAT(desk.machine.printer.LastLines(), ElementsAre("Привет, Кассир3", testing::_, "01.03.2024"));
  desk.machine.printer.installed = false;
  desk.LogInAs();
  EXPECT_EQ(Told(), "не могу найти принтер!\r\nError: 19 нет принтера");

  const QString device = desk.machine.home.Path("device");
  // The port is mapped to a file that does not exist yet, so opening it fails with error 2 until
  // the empty file is written below.
  desk.machine.settings.Set("ports/COM1", device);
  shop.Set(setting::PrintMode(1), 1);
  shop.Set(setting::FeedLines(1), 1);
  desk.LogInAs();
  EXPECT_EQ(Told(), "не могу отрыть порт COM1\r\nError: 2 " + device + ": No such file or directory");

  sys::WriteFile(device, {});
  // The figures after the first are thousandths: 45 prints as 0,045, 450 as 0,45 and 1000 as 1,
  // without trailing zeros.
  sys::WriteLines(desk.machine.home.Path(pos::kTareFile), {"1,45,450,1000,1250,0,0,0,0"});
  desk.LogInAs();
  EXPECT_THAT(sys::ReadLines(device),
              ElementsAre("Привет, Кассир3", rule, "01.03.2024", rule, "Тара 0.5L = 0,045",
                          "Тара 1.0L = 0,45", "Тара 1.5L = 1", "Тара 2.0L = 1,25", rule,
                          "Взвешивать только ОДНУ бутылку!", "          "));
}

}  // namespace
