/*
 * Runs the printer's work outside ordinary receipts on each driver type: start and close, cash in
 * and out, reports, copies, the customer display and the emergency commands. Expect does most of
 * it: it starts each type anew, runs one operation and compares the recorded calls with a table.
 * The drawer's opening is written as BOX there, since each type has its own command for it. The
 * other tests script failures and check how far the calls go and what the cashier is told. Expect
 * leaves the type 10 printer running, and two tests carry on with it.
 */
#include "fiscal_fixture.h"

namespace {

using namespace pos;
using namespace support;

const QString kNoConnection = "Нет связи с фискальным принтером!\n\rПерезапустите программу!";
const QString kStartFailed = "Ошибка подключения к фискальному принтеру\n\rError 57: нет бумаги";
// Type 5 sounds this when it starts and when DisplayText is asked to beep.
const QString kDatecsBeep = "DirectIO(130, 0, '294618;1;') pause 200 DirectIO(130, 0, '294618;1;')";

// Type 7 opens and closes its port around each piece of work, so a drawer opened after a report is
// a second pair. The 3 is the fixture's FiskPort.
QString OnPort(const QString& commands) { return "open_port;3;115200; " + commands + " close_port;"; }

class FiscalService : public FiscalTest {
 protected:
  // The receipt tests keep the fixture's default 133=0 and expect no drawer call with a receipt;
  // under 133=1 the last test here finds the drawer opened first.
  FiscalService() : FiscalTest("133=1") {}

  /// A type that is not listed gets no call. "BOX" stands for the type's opening of the drawer.
  void Expect(const std::function<void()>& operation, std::map<int, QString> expected) {
    const std::map<int, QString> drawer = {
        {1, "OpenBox_(&3)"},          {4, "OpenDrawer()"}, {5, "DirectIO(131, 0, '294618;')"},
        {7, OnPort("open_cashbox;")}, {9, "OpenBox_(&3)"}, {10, "OpenCashBox()"}};
    // Type 9 is expected to act like type 1 unless it is listed itself, because try_emplace leaves
    // an existing entry alone. A table therefore needs {9, ""} where type 1 has calls and type 9
    // has none.
    if (expected.contains(1)) expected.try_emplace(9, expected[1]);
    for (const int type : kFiscalTypes) {
      Start(type);
      operation();
      // For a type that is not listed, operator[] adds an empty text, which is compared as no
      // call.
      EXPECT_EQ(Calls(), expected[type].replace("BOX", drawer.at(type))) << type;
    }
  }
};

TEST_F(FiscalService, EachDriverIsStartedOncePerRunAndClosedAtItsEnd) {
  // Type 6 has no driver, so nothing is created or called. Types without a closing text must make
  // no call on Close.
  const struct {
    int type;
    QString identifier;
    QString start;
    QString close;
  } cases[] = {
      {1, "OLE_MiniFP6.FP6", "SetPrintMode_(&3, 'Off') PrintSvcMsg_(&3, &'НУЛЕВОЙ ЧЕК') CloseSvcMsg_(&3)"},
      {4, "ArtSoft.ExellioFPU-550",
       "OpenPort(&3, 19200) ? PrintNullCheck() ? DisplayTextUL('ДОБРЫЙ ДЕНЬ,') DisplayTextLL('Ольга !') "
       "SoundEx(1000, 300) SoundEx(900, 300) SoundEx(800, 300) SoundEx(600, 1200)",
       "ClosePort()"},
      {5, "OPOS.FiscalPrinter", "Open('FiscPrinter') ? Claim(20) DeviceEnabled=true ? " + kDatecsBeep,
       "DeviceEnabled=false ReleaseDevice() CloseService()"},
      {6},
      {7, "ecrmini.t400", OnPort("cashier_registration;1;46854; print_empty_receipt; open_cashbox;")},
      {9, "ZVK_FiscalDll.ZVK_Fiscal", "SetPrintMode_(&3, '17')"},
      {10, "M304Manager.Application",
       "Init(&3, &'Ольга', '5280374960') SetVirtualPrinterKeyPosition(1) NullCheck()", "Done()"},
  };
  for (const auto& c : cases) {
    // Choose and not Start, because Start opens the printer itself and throws away the calls this
    // test looks at.
    Choose(c.type);
    fiscal->OpenFiscalPrinter();
    // The second opening must neither create the component again nor repeat the start.
    fiscal->OpenFiscalPrinter();
    EXPECT_EQ(std::exchange(driver.created, {}).join(' '), c.identifier);
    EXPECT_EQ(Calls(), c.start);
    fiscal->Close();
    EXPECT_EQ(Calls(), c.close);
  }
}

TEST_F(FiscalService, AStartThatFailsIsReported) {
  // Two kinds of trouble are told apart. With kNoConnection the printer stays out of use; after
  // the other messages it goes on working. For type 7 a failed registration is of the first kind
  // and a failed empty receipt of the second. Type 4 can also report through the driver's own
  // ShowError, which leaves no message here.
  const struct {
    int type;
    std::function<void()> trouble;
    QString lastCall;
    QString message;
  } cases[] = {
      {1, [&] { driver.Fails("SetPrintMode_"); }, "CloseSvcMsg_(&3)", kStartFailed},
      {4, [&] { driver.Returns("LastError", 1); }, "OpenPort(&3, 19200) ? ShowError(-1)", ""},
      {4, [&] { driver.Fails(""); }, "ShowError(-1)", kStartFailed},
      {5, [&] { driver.Returns("ResultCode", 107, 1); }, "DeviceEnabled=true ? ErrorString?", "Error 107: 0"},
      {7, [&] { driver.Returns("open_port", false); }, "open_port;3;115200;", kNoConnection},
      {7, [&] { driver.Fails("registration"); }, "46854;", kNoConnection},
      {7, [&] { driver.Fails("empty_receipt"); }, "close_port;", kStartFailed},
      {10, [&] { driver.Fails("KeyPosition"); }, "KeyPosition(1)", kNoConnection},
      {9, [&] { driver.installed = false; }, "", kNoConnection},
  };
  for (const auto& c : cases) {
    driver.ForgetScript();
    // The trouble is scripted before the printer is opened, since it has to strike during the
    // start.
    c.trouble();
    Choose(c.type);
    fiscal->OpenFiscalPrinter();
    fiscal->OpenFiscalPrinter();
    EXPECT_EQ(Calls().right(c.lastCall.size()), c.lastCall);
    EXPECT_EQ(Told(), c.message) << c.type;
    fiscal->OpenBoxFisk();
    // A drawer that still opens shows that the driver is in use; without a connection no call may
    // be made.
    EXPECT_EQ(Calls().isEmpty(), c.message == kNoConnection) << c.type;
  }
}

TEST_F(FiscalService, CashGoesInAndOut) {
  // The sum is rounded to kopecks before it is sent: 12,346 becomes 12.35, 12.350 for type 7 and
  // 1235 for type 10.
  Expect(
      [&] { fiscal->FiskInOut(Sum("12,346")); },
      {{1, "Avans_(&3, &12.35d) BOX"},
       {4, "InOut(&12.35f) ? DisplayTextUL('ВНЕСЕНО: 12,35') DisplayTextLL('') BOX"},
       {5,
        "ClearError() FiscalReceiptType=1 BeginFiscalReceipt(true) ? PrintRecCash(12.35c) ? EndFiscalReceipt(true) ? BOX"},
       {7, OnPort("in_out;0;0;0;0;12.350;;;") + " BOX"},
       {10, "MoveCash(1, &1235f) BOX"}});
  // The sign chooses the operation and most drivers then get the bare sum: Incass_ instead of
  // Avans_, receipt type 2 instead of 1, a 1 in type 7's command and a 0 in type 10's. Type 4 gets
  // the signed sum.
  Expect(
      [&] { fiscal->FiskInOut(Sum("-20")); },
      {{1, "Incass_(&3, 20d) BOX"},
       {4, "InOut(&-20f) ? DisplayTextUL('ВЫВЕДЕНО: 20,00') DisplayTextLL('') BOX"},
       {5,
        "ClearError() FiscalReceiptType=2 BeginFiscalReceipt(true) ? PrintRecCash(20c) ? EndFiscalReceipt(true) ? BOX"},
       {7, OnPort("in_out;0;0;0;1;20.000;;;") + " BOX"},
       {10, "MoveCash(0, &2000f) BOX"}});
}

TEST_F(FiscalService, ACardCashOutNeedsAMiniFpWithEnoughInItsDrawer) {
  using enum FiscalPrinter::CashOut;
  Start(7);
  // The drawer holds exactly the sum asked for, which is still enough; one kopeck more is refused
  // below before any withdrawal is sent.
  Answers("get_cashbox_sum", "0;72.00;");
  EXPECT_EQ(fiscal->FiskCashW(Sum("72"), {}), Done);
  EXPECT_EQ(Calls(), OnPort("get_cashbox_sum; cash_withdrawal;72.00;0; pause 1000 pay;2;0;") + ' ' +
                         OnPort("open_cashbox;"));

  EXPECT_EQ(fiscal->FiskCashW(Sum("72,01"), Reply()), Refused);
  EXPECT_EQ(Calls(), OnPort("get_cashbox_sum;"));
  EXPECT_EQ(Told(), "НЕДОСТАТОЧНО НАЛИЧНЫХ В КАССЕ!");

  // This answer lacks the field with the sum. It counts as a failure of the printer and not as an
  // empty drawer.
  Answers("get_cashbox_sum", "0");
  EXPECT_EQ(fiscal->FiskCashW(Sum("1"), {}), Failed);
  EXPECT_EQ(Calls(), "open_port;3;115200; get_cashbox_sum;");
  EXPECT_EQ(Told(), kPrinterOff);

  // Other types refuse without a call; type 1 stands for them here.
  Start(1);
  EXPECT_EQ(fiscal->FiskCashW(Sum("1"), {}), Refused);
  EXPECT_EQ(Calls(), "");
}

TEST_F(FiscalService, PrintsReports) {
  // Type 10 turns its key to position 2 for this report, or to 3 for the Z report, and back to 1
  // afterwards. The drawer opens after an X report but not after a Z report.
  Expect([&] { fiscal->XReportFisk(); },
         {{1, "DayReport_(&3) BOX"},
          {4, "XReport('5829') ? DisplayTextUL('Х-ОТЧЕТ') DisplayTextLL('') BOX"},
          {5, "PrintXReport() ? BOX"},
          {7, OnPort("execute_x_report;46854;") + " BOX"},
          {10, "SetVirtualPrinterKeyPosition(2) XReport() SetVirtualPrinterKeyPosition(1) BOX"}});
  // Expect starts the printers after this line, so type 4's commands below carry this value in
  // place of the one used for the X report.
  pc.settings.Set("passwords/exellio_operator", "1111");
  Expect(
      [&] { fiscal->ZReportFisk(); },
      {{1, "DayClrReport_(&3)"},
       {4,
        "ZReport('1111') ? DelArticle('1111', 0) ? DisplayTextUL('Z-ОТЧЕТ') DisplayTextLL('КАССА ОБНУЛЕНА!') "
        "SoundEx(200, 500) SoundEx(200, 500)"},
       {5, "PrintZReport() ?"},
       {7, OnPort("execute_z_report;46854;")},
       {10, "SetVirtualPrinterKeyPosition(3) ZReport() SetVirtualPrinterKeyPosition(1)"}});
  for (const bool brief : {true, false}) {
    const auto either = [brief](const char* shortForm, const char* fullForm) {
      return QString(brief ? shortForm : fullForm);
    };
    // Each driver has its own form of the same dates: 010324, 01.03.24, 01/03/2024 or a date
    // value. Type 5 also gets times, 0000 for the first day and 2359 for the last, so that the
    // last day is included whole. For type 10 the flag is turned round: a brief report is sent as
    // false.
    Expect(
        [&] { fiscal->PeriodReportFisk("01.03.2024", "31.03.2024", brief); },
        {{1, either("PeriodicRepShort_", "PeriodicReport_") + "(&3, &'010324', &'310324')"},
         {4, either("PrintRepByDate", "PrintRepByDateFull") +
                 "('1111', '01.03.24', '31.03.24') ? "
                 "DisplayTextUL('Z-ОТЧЕТ ЗА ПЕРИОД') DisplayTextLL('01.03.24 - 31.03.24')"},
         {5, "BeginNonFiscal() " + either("PrintReport(2, ", "PrintPeriodicTotalsReport(") +
                 "'010320240000', '310320242359') EndNonFiscal()"},
         {7, OnPort("execute_report;" + either("703", "702") + ";58108;01/03/2024;31/03/2024;")},
         {9, ""},
         {10, "PeriodicalFiscalReportDateEx(&#2024-03-01, &#2024-03-31, &" + either("false", "true") + ')'}});
  }
}

TEST_F(FiscalService, TellsTheCashInTheDrawer) {
  const QString rule = "PrintNormal(2, '======================')";
  Expect(
      [&] {
        // The answers are scripted inside the operation because Expect calls Start before it, and
        // Start forgets the script.
        driver.Returns("GetSumBox_", devices::Double(Number("1234,5")));
        driver.Returns("ReservedWord", "1234.50");
        Answers("get_cashbox_sum", "0;1234.50;");
        fiscal->KassaFisk();
      },
      {{1, "GetSumBox_(&3) PrintSvcMsg_(&3, &'СУММА В КАССЕ:        1234,5') CloseSvcMsg_(&3)"},
       {5, "DirectIO(224, 0, '294618;3;0;0;') ReservedWord? BeginNonFiscal() " + rule +
               " PrintNormal(2, 'СУММА В КАССЕ = 1234.50') " + rule + " EndNonFiscal()"},
       {7, OnPort("get_cashbox_sum; comment;3;1;0;1;0;0;В кассе: 1234.50")},
       {9, "GetSumBox_(&3)"}});
  EXPECT_EQ(Told(), "1234,5") << "type 9 shows it";
}

TEST_F(FiscalService, CopiesTheLastReceiptAndTheMariaOnlyOnce) {
  // No receipt number has been set yet, so there is nothing to copy and the driver is not called.
  Start(1);
  fiscal->LastChkFisk();
  EXPECT_EQ(Calls() + Told(), "Не найден чек для копирования!");

  desk.ChekNo = 5;
  Expect([&] { fiscal->LastChkFisk(); }, {{1, "PrintCopy_(&3)"},
                                          {4, "MakeReceiptCopy(1)"},
                                          {5, "PrintDuplicateReceipt() ?"},
                                          {7, OnPort("print_receipt_copy;")},
                                          {10, "CheckCopy()"}});
  // The type 10 printer from Expect is still running and has copied receipt 5 once, so the same
  // number is refused without a call. A new number lifts the refusal.
  fiscal->LastChkFisk();
  EXPECT_EQ(Calls() + Told(), "Копия последнего чека была произведена ранее!");
  desk.ChekNo = 6;
  fiscal->LastChkFisk();
  EXPECT_EQ(Calls(), "CheckCopy()");
}

TEST_F(FiscalService, AServiceCommandStopsAtAFailureAndOpensNoDrawer) {
  // Without a receipt number LastChkFisk would stop before its first call, and the count below
  // would not be one.
  desk.ChekNo = 5;
  const std::function<void()> operations[] = {[&] { fiscal->FiskInOut(Sum("1")); },
                                              [&] { fiscal->XReportFisk(); }, [&] { fiscal->ZReportFisk(); },
                                              [&] { fiscal->LastChkFisk(); }};
  for (const int type : kFiscalTypes) {
    Start(type);
    driver.Fails("");
    for (const auto& operation : operations) {
      operation();
      // The failed call itself is recorded, so one call means that neither the later steps nor the
      // drawer followed.
      EXPECT_EQ(driver.TakeCalls().size(), 1) << type;
      EXPECT_EQ(Told(), kPrinterOff) << type;
    }
  }

  Start(4);
  driver.Returns("LastError", 1);
  // The copy is left out because type 4 reads no error code after MakeReceiptCopy, so a refusal
  // would not show.
  for (const auto& operation : std::span(operations).first(3)) operation();
  EXPECT_EQ(Calls(),
            "InOut(&1f) ? ShowError(-1) XReport('5829') ? ShowError(-1) ZReport('5829') ? ShowError(-1)");

  for (const int chosenSinceTheStart : {0, 1}) {
    // Only the setting changes; the running driver was started as type 4. Commands of another type
    // must not be sent to it, so the operation ends with the message and no call.
    desk.settings.FiskType = chosenSinceTheStart;
    fiscal->FiskInOut(Sum("1"));
    EXPECT_EQ(Calls() + Told(), kPrinterOff);
  }
}

TEST_F(FiscalService, TheDisplayAndTheEmergencyCommandsGoOnPastEveryFailureInSilence) {
  const auto failing = [&](const std::function<void()>& operation) {
    // The failure is set inside the returned function, after Start has cleared the script and the
    // printer has opened normally.
    return [this, operation] {
      driver.Fails("");
      operation();
    };
  };
  Expect(failing([&] { fiscal->DisplayTotal(Sum("80")); }),
         {{1, "Indicator_(&3, 0, &'ИТОГО:   80,00') Indicator_(&3, 1, &'СПАСИБО ЗА ПОКУПКУ!')"},
          {4, "DisplayTextUL('ИТОГО:   80,00') DisplayTextLL('СПАСИБО ЗА ПОКУПКУ!')"},
          {9, ""}});
  Expect(failing([&] { fiscal->DisplayText("", "x", true); }),
         {{1, "Indicator_(&3, 0, &'') Indicator_(&3, 1, &'x')"},
          {4, "ClearDisplay() SoundEx(2000, 300) SoundEx(2000, 300)"},
          {5, kDatecsBeep},
          {9, ""}});
  // Neither emergency command opens the port for type 7: both send their command at once and then
  // close the port.
  Expect(failing([&] { fiscal->Pay911(true); }), {{7, "pay;2;0; close_port;"}});
  Expect(failing([&] { fiscal->Annul911(); }), {{1, "AnnulCheck_(&3)"},
                                                {4, "CancelReceipt() CloseFiscalReceipt()"},
                                                {5, "ResetPrinter()"},
                                                {7, "reset_ecr_error;1; close_port;"},
                                                {10, "AbortCheck()"}});
  EXPECT_EQ(Told(), "reset_ecr_error;1;") << "type 7 shows whatever came back";
}

TEST_F(FiscalService, TheDrawerOpensBeforeAReceiptEvenOneThatIsNotPrinted) {
  // A payment marked NonFisk prints nothing, yet the drawer must open, so the drawer's call is the
  // only one expected.
  Expect([&] { fiscal->PrintChekFisk({.payment = {.NonFisk = true}}, TwoLines(), true); },
         {{1, "BOX"}, {4, "BOX"}, {5, "BOX"}, {7, "BOX"}, {10, "BOX"}});
  // Type 10 is still running, and a return too opens the drawer before its first receipt command.
  fiscal->BackFisk();
  EXPECT_TRUE(Calls().startsWith("OpenCashBox() SetVirtualPrinterKeyPosition(1) OpenReturnCheck"));
}

}  // namespace
