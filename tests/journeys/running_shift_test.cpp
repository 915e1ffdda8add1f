#include "backoffice/stock/daily_report.h"
#include "backoffice/stock/journal.h"
#include "journeys/stock_grocery.h"

namespace {

using namespace support;

// A grocery whose day is closed while its shift still runs: the report posted that evening, or in the small
// hours at a shop whose day starts at midnight, and the desk selling on after it. A sale after the report
// stays off the shown stock until the next day's report takes it into the register, once.
class ShiftsClosedWhileTheyRun : public StockGrocery {
 protected:
  static constexpr int kMatchesCode = 7;

  ShiftsClosedWhileTheyRun() {
    shop.AddGoods({.code = kMatchesCode, .name = "Спички", .price = "1", .barcode = "487", .stock = "128"});
    const QDateTime delivered = At("03.03.2024 18:00:00");
    office.machine.clock.now = delivered;
    office.Start(BackOffice::Mode::Register);
    backoffice::GoodsDocument opening(shop.db, backoffice::DocType::PurchaseInvoice);
    opening.Add({kBreadCode, Units("10"), Sum("5")});
    opening.Add({kMatchesCode, Units("128"), Sum("0,5")});
    opening.Save({delivered}, delivered);
    opening.Post();
    desk.LogInAs();
  }

  /// How the report window's hour box gets an hour: typed for this report, or picked as the shop's.
  enum class Hour { Typed, Picked };

  /// Fills the daily report of `day`, or of the day proposed, in its window, which it leaves open; with the
  /// shift starting at `hour` if one is given.
  QWidget* FillDay(std::optional<QDate> day = {}, std::optional<std::pair<Hour, int>> hour = {}) {
    QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
    if (hour) {
      const QString text = QString::number(hour->second);
      hour->first == Hour::Typed ? Fill(report, "Combo1", text) : PickEntry(report, "Combo1", text);
    }
    if (day) {
      Click(report, "CmdPlus");
      PickDate(report, "Month0", *day);
    }
    Click(report, "CmdDat");
    return report;
  }
  /// Posts the filled report with its "Обновить на Кассе", and closes it; `laterDocuments` says whether
  /// documents dated after it are to be re-posted.
  void PostDay(QWidget* report, std::optional<bool> laterDocuments = {}) {
    office.prompts.WillConfirm();
    if (laterDocuments) office.prompts.WillConfirm(*laterDocuments);
    Click(report, "RUNButton");
    Click(report, "CmdUpd");
    Click(report, "CancelButton");
  }
  void CloseDay(std::optional<QDate> day = {}, std::optional<bool> laterDocuments = {}) {
    PostDay(FillDay(day), laterDocuments);
  }
  void CloseDayAt(QDate day, Hour how, int hour, std::optional<bool> laterDocuments = {}) {
    PostDay(FillDay(day, std::pair{how, hour}), laterDocuments);
  }

  /// The report of the journal's row, the rows counted from the first document.
  QWidget* OpenFromJournal(int row) {
    office.OpenTab("jurn");
    DoubleClickRow(Child<forms::DataGrid>(office.window, "DataGrid6"), row);
    return Window("frmDocDO");
  }
  QString Journal() { return shop.Value("SELECT ID,DATEDOC,RUN FROM JOURNAL ORDER BY ID"); }

  /// With a start hour of 8: the 4th closed at 21:30, with sales after it that night.
  void CloseTheFourthInTheEvening() {
    shop.Set(common::setting::kShiftHour, 8);
    Sell("04.03.2024 12:00:00", kBreadCode, "2");
    GoTo("04.03.2024 21:30:00");
    CloseDay(QDate(2024, 3, 4));
    Sell("04.03.2024 23:30:00", kBreadCode, "1");
    Sell("05.03.2024 01:30:00", kBreadCode, "1");
  }
};

TEST_F(ShiftsClosedWhileTheyRun, ASaleAfterTheSmallHoursReportOfADayFromMidnightStaysOffTheStock) {
  Sell("05.03.2024 01:00:00", kBreadCode, "1");
  GoTo("05.03.2024 02:11:00");
  CloseDay(QDate(2024, 3, 5));
  EXPECT_EQ(Shown(kMatchesCode), "128,000");

  Sell("05.03.2024 02:15:00", kMatchesCode, "1");
  for (const QString moment : {"05.03.2024 02:16:00", "06.03.2024 09:00:00"}) {
    GoTo(moment);
    RefreshCatalog();
    EXPECT_EQ(Shown(kMatchesCode), "127,000") << moment;
  }

  // The 5th is closed; its rest goes with the 6th, once that shift has ended.
  GoTo("07.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Register(kMatchesCode), "127.000");
  EXPECT_EQ(Register(kBreadCode), "9.000");
  EXPECT_EQ(Shown(kMatchesCode), "127,000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kMatchesCode), "127,000");
  EXPECT_EQ(Shown(kBreadCode), "9,000");
}

TEST_F(ShiftsClosedWhileTheyRun, SalesAfterTheEveningsReportAreShownAndTheNextDaysReportTakesThemOnce) {
  CloseTheFourthInTheEvening();
  EXPECT_EQ(Register(kBreadCode), "8.000");
  GoTo("05.03.2024 09:00:00");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "6,000");

  Sell("05.03.2024 12:00:00", kBreadCode, "1");
  GoTo("06.03.2024 09:00:00");
  QWidget* const report = FillDay();
  EXPECT_EQ(TextOf(report, "TextDate"), "05.03.2024");
  EXPECT_EQ(GridRows(report, "DataGrid7").join("; "), "1|Хлеб белый|3,000|12,50|37,50|0");
  PostDay(report);
  EXPECT_EQ(Register(kBreadCode), "5.000");
  EXPECT_EQ(Shown(kBreadCode), "5,000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "5,000");
}

// The desks date their lines by the server's clock. A back office whose clock runs an hour ahead holds the
// shift up to the server's moment of the fill, so a sale after it is not taken for one that the report holds.
TEST_F(ShiftsClosedWhileTheyRun, AReportFilledByABackOfficeAheadOfTheServerLeavesTheSalesToComeUnreported) {
  const QDateTime serverNow = shop.db.Query("SELECT NOW()").Scalar().DateTime();
  const QDateTime shiftBegun = serverNow.addSecs(-120);
  shop.Set(common::setting::kShiftHour, shiftBegun.time().hour());
  Sell(FormatDateTime(serverNow.addSecs(-60)), kBreadCode, "1");
  office.machine.clock.now = serverNow.addSecs(3600);
  CloseDay(shiftBegun.date());
  desk.Enter(kMatchesCode, "1");
  desk.PayCash();
  RefreshCatalog();
  EXPECT_EQ(Shown(kMatchesCode), "127,000");
  EXPECT_EQ(Register(kBreadCode), "9.000");
}

TEST_F(ShiftsClosedWhileTheyRun, TheReportProposesYesterdayWhateverTheHour) {
  const struct {
    int hour;
    QString now;
    QString proposed;
  } cases[] = {
      {8, "06.03.2024 07:30:00", "05.03.2024"},
      {8, "06.03.2024 08:00:00", "05.03.2024"},
      {0, "06.03.2024 02:11:00", "05.03.2024"},
  };
  for (const auto& c : cases) {
    shop.Set(common::setting::kShiftHour, c.hour);
    GoTo(c.now);
    QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
    EXPECT_EQ(TextOf(report, "TextDate"), c.proposed) << c.hour << ' ' << c.now;
    office.prompts.WillConfirm(false);  // not saved
    Click(report, "CancelButton");
  }
}

// The 5th's report starts where the 4th's stopped. Saved before the 4th's is unposted, it holds sales that
// are the 4th's again once that one is, and is not posted.
TEST_F(ShiftsClosedWhileTheyRun, AReportWhoseStretchChangedAfterItsFillIsNotPosted) {
  CloseTheFourthInTheEvening();
  GoTo("06.03.2024 09:00:00");
  QWidget* const fifth = FillDay();
  office.prompts.WillConfirm();  // saved
  Click(fifth, "CancelButton");
  QWidget* const fourth = OpenFromJournal(1);
  office.prompts.WillConfirm();
  Choose(fourth, "mnuUnRun");
  office.prompts.WillConfirm(false);  // not saved again
  Click(fourth, "CancelButton");

  QWidget* const saved = OpenFromJournal(2);
  office.prompts.WillConfirm();
  Click(saved, "RUNButton");
  EXPECT_EQ(
      office.prompts.TakeMessage(),
      "Продажи смены изменились после заполнения Дневного Отчёта!\n\rУдалите этот отчёт и заполните его заново");
  EXPECT_EQ(shop.Value("SELECT COUNT(*) FROM JOURNAL WHERE RUN IS NOT NULL"), "1");
  EXPECT_EQ(Register(kBreadCode), "10.000");
}

TEST_F(ShiftsClosedWhileTheyRun, TheReportWhoseRestTheNextDayTookIsUnpostedOnlyAfterThatOne) {
  CloseTheFourthInTheEvening();
  GoTo("06.03.2024 09:00:00");
  CloseDay();
  const QString journal = Journal();

  QWidget* fourth = OpenFromJournal(1);
  office.prompts.WillConfirm();
  Choose(fourth, "mnuUnRun");
  EXPECT_EQ(office.prompts.TakeMessage(),
            "Остаток смены взял проведённый Дневной Отчёт за 05.03.2024!\n\rСначала отмените его проведение");
  EXPECT_EQ(Journal(), journal);
  Click(fourth, "CancelButton");

  for (const int row : {2, 1}) {
    QWidget* const report = OpenFromJournal(row);
    office.prompts.WillConfirm();
    Choose(report, "mnuUnRun");
    office.prompts.WillConfirm(false);  // not saved again
    Click(report, "CancelButton");
  }
  EXPECT_EQ(shop.Value("SELECT COUNT(*) FROM JOURNAL WHERE RUN IS NOT NULL"), "1");
}

// Saved in the evening and posted only after the next day's report, the 4th's report would leave what that
// one did not take, the night's sales, to nobody. Filled again, it holds its whole shift.
TEST_F(ShiftsClosedWhileTheyRun, AReportFilledBeforeItsShiftEndedIsNotPostedAfterTheNextDaysReport) {
  shop.Set(common::setting::kShiftHour, 8);
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  GoTo("04.03.2024 21:30:00");
  QWidget* const evening = FillDay(QDate(2024, 3, 4));
  office.prompts.WillConfirm();  // saved
  Click(evening, "CancelButton");
  Sell("04.03.2024 23:30:00", kBreadCode, "1");
  Sell("05.03.2024 12:00:00", kBreadCode, "1");
  GoTo("06.03.2024 09:00:00");
  CloseDay();

  QWidget* const saved = OpenFromJournal(1);
  office.prompts.WillConfirm();
  Click(saved, "RUNButton");
  EXPECT_EQ(
      office.prompts.TakeMessage(),
      "Существует проведённый Дневной Отчёт за 05.03.2024!\n\rЭтот отчёт заполнен до конца смены: удалите его"
      " и заполните заново");
  office.prompts.WillConfirm(false);  // not saved again
  Click(saved, "CancelButton");
  backoffice::DeleteDocument(shop.db, 2);
  CloseDay(QDate(2024, 3, 4), true);
  EXPECT_EQ(Register(kBreadCode), "6.000");
  EXPECT_EQ(Shown(kBreadCode), "6,000");
}

// An hour typed into the report's box serves that report alone: it holds the shift from that hour, and is
// posted as it was filled, while the shop's hour stays.
TEST_F(ShiftsClosedWhileTheyRun, AReportFilledWithATypedHourIsPostedWithIt) {
  shop.Set(common::setting::kShiftHour, 0);
  Sell("04.03.2024 07:00:00", kBreadCode, "1");
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  Sell("05.03.2024 07:00:00", kBreadCode, "3");
  GoTo("05.03.2024 09:00:00");
  CloseDayAt({2024, 3, 4}, Hour::Typed, 8);
  EXPECT_EQ(Register(kBreadCode), "5.000");
  EXPECT_EQ(shop.Value("SELECT N8 FROM CONST WHERE COD=5"), "0");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "4,000");
}

// A report holds the stretch that it was filled with. The shop's hour moved since, the posted report still
// holds it, and the next day's report starts where it stopped: each sale comes off once.
TEST_F(ShiftsClosedWhileTheyRun, AStartHourMovedAfterAReportLeavesWhatItHolds) {
  const struct {
    int before;
    int after;
    QString registerAfterTheFirst;
  } cases[] = {{8, 0, "8.000"}, {0, 8, "9.000"}};
  for (const auto& c : cases) {
    shop.db.Execute("DELETE FROM PROD");
    backoffice::ClearRegister(shop.db);
    GoTo("03.03.2024 18:00:00");
    backoffice::GoodsDocument opening(shop.db, backoffice::DocType::PurchaseInvoice);
    opening.Add({kBreadCode, Units("10"), Sum("5")});
    opening.Save({At("03.03.2024 18:00:00")}, At("03.03.2024 18:00:00"));
    opening.Post();
    Sell("05.03.2024 12:00:00", kBreadCode, "1");
    Sell("06.03.2024 03:00:00", kBreadCode, "1");
    Sell("06.03.2024 12:00:00", kBreadCode, "1");
    GoTo("06.03.2024 09:00:00");
    CloseDayAt({2024, 3, 5}, Hour::Picked, c.before);
    EXPECT_EQ(Register(kBreadCode), c.registerAfterTheFirst) << c.before;

    GoTo("06.03.2024 13:00:00");
    QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
    PickEntry(report, "Combo1", QString::number(c.after));
    EXPECT_EQ(shop.Value("SELECT N8 FROM CONST WHERE COD=5"), QString::number(c.after));
    office.prompts.WillConfirm(false);  // not saved
    Click(report, "CancelButton");
    RefreshCatalog();
    EXPECT_EQ(Shown(kBreadCode), "7,000") << c.before;

    GoTo("07.03.2024 09:00:00");
    CloseDayAt({2024, 3, 6}, Hour::Picked, c.after);
    EXPECT_EQ(Register(kBreadCode), "7.000") << c.before;
    RefreshCatalog();
    EXPECT_EQ(Shown(kBreadCode), "7,000") << c.before;
  }
}

// Reported after the next day at another hour, a day's report reaches up to where the next day's starts: the
// small hours between the two shifts are nobody else's.
TEST_F(ShiftsClosedWhileTheyRun, ADayReportedAfterTheNextOneAtAnotherHourReachesWhereThatOneStarts) {
  Sell("05.03.2024 12:00:00", kBreadCode, "1");
  Sell("06.03.2024 03:00:00", kBreadCode, "1");
  Sell("06.03.2024 12:00:00", kBreadCode, "1");
  GoTo("07.03.2024 09:00:00");
  CloseDayAt({2024, 3, 6}, Hour::Picked, 8);
  EXPECT_EQ(Register(kBreadCode), "9.000");
  CloseDayAt({2024, 3, 5}, Hour::Picked, 0, true);
  EXPECT_EQ(Register(kBreadCode), "7.000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");
}

}  // namespace
