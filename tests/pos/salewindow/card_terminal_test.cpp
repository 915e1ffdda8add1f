/*
 * Plays a card terminal that talks to the desk through one row of the TERMINAL table. The desk
 * writes the sum in kopecks, starts the terminal's program and polls the row with a timer; the
 * answer is the sum with its sign turned, plus the card's details. The desk then closes the
 * receipt or pays out cash, sends the details to the fiscal printer and sets the row back to idle.
 * An answer that no longer fits its request books nothing and tells the cashier what the card was
 * charged.
 */
#include <QRegularExpression>
#include <QTimer>

#include "platform/system/text_file.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
namespace setting = common::setting;

// The row with nothing asked or answered, in the column order of Row().
const QString kIdle = "0|0||||0||";

class CardTerminal : public Grocery {
 protected:
  CardTerminal() {
    shop.Set(setting::FiscalType(1), 7);
    shop.Set(setting::CardTerminalOn(1), 1);
    // The printer reports 500.00 in the cash box, the most that a cash-out may take.
    driver.Writes("get_cashbox_sum", 0, "0;500.00;");
  }

  void RingUpAndAsk() {
    desk.Scan(kVodka);
    Press(Qt::Key_F2, Qt::ControlModifier);
  }
  void AskForCash(const QString& amount) {
    desk.Choose("mnuCashW");
    Type(amount);
    Press(Qt::Key_Return);
  }
  // Fires the timer by hand, so a test decides when the desk looks.
  void Poll() { Tick(desk.Window(), "TimerFile"); }
  bool Polling() { return Child<QTimer>(desk.Window(), "TimerFile")->isActive(); }
  /// The terminal answers with nothing but the amount, and the desk looks.
  void Confirm(int kopecks) {
    // The negative sum is what marks an answer. The NULLs must reach the printer as empty fields.
    shop.db.Execute(
        "UPDATE TERMINAL SET SUMM=?,TRZ=9,SYST=NULL,CARD=NULL,AUTH=NULL,SUMK=NULL,BANK=NULL,DEV=NULL WHERE TER=1",
        {-kopecks});
    Poll();
  }
  QString Row() {
    return shop.Value("SELECT SUMM,TRZ,SYST,CARD,AUTH,SUMK,BANK,DEV FROM TERMINAL WHERE TER=1");
  }
  QString CashRows() { return shop.Value("SELECT TRIM(OPER),SUM1,SUM2 FROM KASSA ORDER BY ID"); }
  /// The printer's payment and withdrawal commands since the last time.
  QString Payments() {
    // Keeps the payment and withdrawal commands only, as other printer calls would clutter the
    // comparison.
    QStringList calls = driver.TakeCalls().filter(QRegularExpression("'(pay|cash_withdrawal);"));
    return calls.replaceInStrings("t400me(&'", "").replaceInStrings("')", "").join(' ');
  }

  ScriptedComponents& driver = desk.machine.components;
  QStringList& started = desk.machine.programs.started;
};

TEST_F(CardTerminal, ARealProgramAnswersAndTheReceiptClosesByItself) {
  const QString program = desk.machine.home.Path("terminal.exe");
  // A small script stands in for the terminal and answers through the database client. The
  // argument holds the server's socket and the database name, which the shell splits into two
  // words. The condition SUMM>0 lets it answer an open request only.
  sys::WriteFile(
      program,
      QString("#!/bin/sh\nexec mariadb --no-defaults -uroot -S %1 -e \"UPDATE TERMINAL SET TRZ=4711,"
              " SYST=' MasterCard Debit World ', CARD=' 12345678901234567890 ', AUTH='A1', BANK='Bank',"
              " DEV='POS-9', SUMK=SUMM, SUMM=-SUMM WHERE SUMM>0\"\n")
          .arg(shop.Value("SELECT CONCAT(@@socket,' ',DATABASE())"))
          .toUtf8());
  QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
  sys::ConfiguredPrograms programs(desk.machine.home);
  desk.machine.programs.real = &programs;
  desk.LogInAs();
  desk.Scan(kMilk);
  RingUpAndAsk();

  // Another process and the real timer are at work here, so the test has to wait.
  ASSERT_TRUE(WaitFor([&] { return desk.Lines().isEmpty(); }));
  EXPECT_EQ(CashRows(), "Чек ТЕРМИНАЛ|135.900|0.000");
  // The texts arrive without their outer spaces, and the card number is cut from 20 digits to 16.
  EXPECT_EQ(Payments(), "pay;2;0;4711;MasterCard Debit World;Bank;POS-9;2;1234567890123456;A1;135.90;");
  EXPECT_EQ(Row(), kIdle);
  EXPECT_EQ(FindWindow("Dialog1"), nullptr);
  EXPECT_FALSE(Polling());

  // The pointer must go before the local object it points to does.
  desk.machine.programs.real = nullptr;
  desk.Scan(kBread);
  desk.PayByCard();
  EXPECT_EQ(Payments(), "pay;2;0;") << "the last answer is forgotten";
  EXPECT_FALSE(Polling()) << "the receipt was closed by hand";
}

TEST_F(CardTerminal, TheWaitOutlastsTheDialogAndALostConnection) {
  desk.LogInAs();
  RingUpAndAsk();
  EXPECT_EQ(Row(), "10000|0||||0||");
  Window("Dialog1")->close();
  Poll();

  // Two polls fail but only one message may appear, and the wait goes on.
  shop.db.Execute("RENAME TABLE TERMINAL TO AWAY");
  Poll();
  Poll();
  EXPECT_EQ(desk.prompts.TakeMessages().size(), 1);
  shop.db.Execute("RENAME TABLE AWAY TO TERMINAL");
  shop.Disconnect(desk.State().db);

  // The card covers 60,00 of 100,00, and the remaining 40,00 are booked in SUM2.
  Confirm(6000);
  EXPECT_EQ(CashRows(), "Чек ТЕРМИНАЛ|100.000|40.000");
  EXPECT_EQ(Payments(), "pay;2;60.00;9;;;;2;;;;");
}

TEST_F(CardTerminal, AnAnswerClosesOnlyTheReceiptThatItWasRequestedFor) {
  const auto clear = [&] {
    desk.prompts.WillConfirm();
    desk.Choose("mnuChekDelete");
  };
  // The second case rings up the same goods for the same sum, so an equal amount alone must not be
  // enough. The third is off by one kopeck. In the last two the closing itself fails and adds its
  // own message. The very last one damages KASSA and therefore has to stay at the end.
  const struct {
    std::function<void()> meanwhile;
    int kopecks;
    int messages;
  } cases[] = {
      {[&] { desk.Scan(kBread); }, 10000, 1},
      {[&] { clear(), Poll(), desk.Scan(kVodka); }, 10000, 1},
      {[] {}, 10001, 1},
      {[&] { shop.db.Execute("UPDATE CHECK1 SET KOL=2, COST=200"); }, 10000, 2},
      {[&] { shop.db.Execute("ALTER TABLE KASSA DROP N9"); }, 10000, 2},
  };
  desk.LogInAs();
  for (const auto& c : cases) {
    RingUpAndAsk();
    c.meanwhile();
    Confirm(c.kopecks);
    const QStringList told = desk.prompts.TakeMessages();
    ASSERT_EQ(told.size(), c.messages) << told.join('|');
    EXPECT_EQ(told.last(),
              "Терминал списал с карты " + FormatNumber(Decimal::Scaled(c.kopecks, 2)) + "\nЧек НЕ закрыт!");
    // Comparing with the idle row alone also proves that nothing was booked or printed.
    EXPECT_EQ(CashRows() + Payments() + Row(), kIdle);
    EXPECT_FALSE(Polling());
    clear();
  }
}

TEST_F(CardTerminal, ACashPaymentEndsTheWaitEvenOnAnEmptyReceipt) {
  desk.LogInAs();
  for (const bool emptied : {true, false}) {
    RingUpAndAsk();
    if (emptied) {
      desk.prompts.WillConfirm();
      desk.Choose("mnuChekDelete");
    }
    Activate(desk.Window());
    Press(Qt::Key_F2);
    EXPECT_EQ(Told(), emptied ? "Чек не набран!" : "") << emptied;
    EXPECT_FALSE(Polling()) << emptied;
    // The wait is over, but the request itself stays in the row.
    EXPECT_EQ(Row(), "10000|0||||0||");
    if (QWidget* dialog = FindWindow("Dialog1")) dialog->close();
  }
}

TEST_F(CardTerminal, WithoutItTheCashierConfirmsThePaymentByHand) {
  desk.LogInAs();
  desk.Scan(kBread);
  desk.machine.programs.canStart = false;
  desk.PayByCard();
  EXPECT_EQ(Told(), "Не удалось запустить программу банковского терминала!");

  desk.machine.programs.canStart = true;
  // Without the row there is nowhere to put the request, so the program is not started at all, as
  // the check at the end shows.
  shop.db.Execute("DELETE FROM TERMINAL");
  desk.Scan(kBread);
  desk.PayByCard();
  EXPECT_EQ(Told(), "В таблице TERMINAL нет строки этой кассы!");

  shop.Set(setting::CardTerminalOn(1), 0);
  desk.LogInAs();
  desk.Scan(kBread);
  desk.PayByCard();
  // All three receipts were closed, with or without a terminal.
  EXPECT_EQ(shop.Count("KASSA"), 3);
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(CardTerminal, IsNotAskedByAGuard) {
  desk.LogInAs(pos::Role::Guard);
  RingUpAndAsk();
  EXPECT_EQ(shop.Value("SELECT SUMM FROM TERMINAL WHERE TER=1"), "0");
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(CardTerminal, ACashOutPaysWhatTheTerminalConfirmed) {
  desk.LogInAs();
  AskForCash("много");
  EXPECT_EQ(Told(), "Введите числовое значение!");
  // Rounds to zero kopecks, so no request goes out.
  Type("0,004");
  Press(Qt::Key_Return);
  EXPECT_TRUE(started.isEmpty());

  Fill(Window("DialogCash"), "Text1", "123,45");
  Click(Window("DialogCash"), "OKButton");
  EXPECT_EQ(Row() + Payments(), "12345|0||||0||");
  // Less than the 123,45 asked for: the printer pays out the confirmed 100,00.
  Confirm(10000);
  EXPECT_EQ(Payments(), "cash_withdrawal;100.00;0; pay;2;0;9;;;;1;;;;");
  EXPECT_EQ(Row() + CashRows(), kIdle);
  EXPECT_EQ(FindWindow("DialogCash"), nullptr);

  AskForCash("50");
  // The card is already charged when the printer fails, so the cashier must learn the amount
  // besides the printer's own error.
  driver.Fails("cash_withdrawal");
  Confirm(5000);
  EXPECT_EQ(Told(),
            "Фискальный принтер ОТКЛЮЧЕН! | Терминал списал с карты 50,00\nВыдача наличных НЕ проведена!");
}

TEST_F(CardTerminal, ACashOutThatThePrinterWouldRefuseDoesNotChargeTheCard) {
  desk.LogInAs();
  // One kopeck more than the cash box holds. This and the printer's type are checked before the
  // program starts.
  AskForCash("500,01");
  EXPECT_EQ(Told(), "НЕДОСТАТОЧНО НАЛИЧНЫХ В КАССЕ!");

  shop.Set(setting::FiscalType(1), 1);
  desk.LogInAs();
  AskForCash("1");
  EXPECT_EQ(Told(), "Этот фискальный принтер не выдаёт наличные с карты!");
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(CardTerminal, TheAnswerToAPaymentIsNeverTakenForAnAbandonedCashOut) {
  desk.LogInAs();
  // The same 100,00 as the receipt that follows, so the amount cannot tell the two requests apart.
  AskForCash("100");
  Window("DialogCash")->close();
  RingUpAndAsk();
  Confirm(10000);
  EXPECT_EQ(Payments(), "pay;2;0;9;;;;2;;;;");
  EXPECT_EQ(shop.Count("KASSA"), 1);
}

}  // namespace
