#include <functional>

#include "backoffice/stock/daily_report.h"
#include "backoffice/stock/goods_document.h"
#include "backoffice/stock/journal.h"
#include "journeys/stock_grocery.h"
#include "platform/system/text_file.h"

namespace {

using namespace support;

// A grocery that keeps its stock in the register, through the days of a shop that closes each day's sales
// with a daily report, the same evening or the next morning, and receives, writes off and counts goods in
// between. Whatever the order, each sale comes off the stock that the desk and the catalog show once.
class StockDays : public StockGrocery {
 protected:
  StockDays() : StockDays(true) {}
  /// Without `opened`, the shop keeps no register yet and the back office has not been started.
  explicit StockDays(bool opened) {
    const QDateTime delivered = At("03.03.2024 18:00:00");
    office.machine.clock.now = delivered;
    if (opened) {
      office.Start(BackOffice::Mode::Register);
      backoffice::GoodsDocument opening(shop.db, backoffice::DocType::PurchaseInvoice);
      for (const int code : {kBreadCode, kMilkCode}) opening.Add({code, Units("10"), Sum("5")});
      opening.Save({delivered}, delivered);
      opening.Post();
    }
    desk.LogInAs();
  }

  /// Closes the day's sales from the daily report window: the day proposed, yesterday, unless one is given.
  /// `laterDocuments` says whether documents dated after the report are to be re-posted.
  void CloseDay(std::optional<QDate> day = {}, bool update = true, std::optional<bool> laterDocuments = {}) {
    QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
    if (day) {
      Click(report, "CmdPlus");
      PickDate(report, "Month0", *day);
    }
    Click(report, "CmdDat");
    office.prompts.WillConfirm();
    if (laterDocuments) office.prompts.WillConfirm(*laterDocuments);
    Click(report, "RUNButton");
    if (update) Click(report, "CmdUpd");
    Click(report, "CancelButton");
  }

  /// Adds a line by its barcode; the price proposed, unless one is given.
  void AddByBarcode(QWidget* document, const QString& barcode, const QString& quantity,
                    const QString& price) {
    office.prompts.WillType(barcode);
    Click(document, "CmdBar");
    Type(quantity);
    QWidget* const dialog = Window("frmPLUdial");
    if (!price.isEmpty()) Fill(dialog, "TextPrice", price);
    Click(dialog, "OKButton");
  }

  /// A purchase invoice or a write-off of one line by its barcode, posted, and "Обновить на Кассе".
  void Move(const QString& menu, const QString& window, const QString& barcode, const QString& quantity,
            const QString& price = {}) {
    QWidget* const document = office.OpenWindow(menu, window);
    AddByBarcode(document, barcode, quantity, price);
    office.prompts.WillConfirm();
    Click(document, "RUNButton");
    Click(document, "CmdUpd");
    Click(document, "CancelButton");
  }

  /// "Очистить регистр и Удалить все документы".
  void ClearRegister() {
    office.prompts.WillConfirm();
    office.prompts.WillType("731586");
    Choose(office.window, "mnuClearDoc");
    EXPECT_EQ(office.prompts.TakeMessage(), "Все документы удалены, регистр остатков обнулён!");
  }

  /// An inventory of what the shelf holds of one item, found by its barcode, dated now, posted and updated.
  void Count(const QString& barcode, const QString& quantity, const QString& price) {
    QWidget* const inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
    AddByBarcode(inventory, barcode, quantity, price);
    office.prompts.WillConfirm(false);  // not at the end of the day
    office.prompts.WillConfirm();
    Click(inventory, "RUNButton");
    Click(inventory, "CmdUpd");
    Click(inventory, "CancelButton");
  }

  /// Has another program do `act` once, when the purge that runs next sends a statement that `reached`
  /// picks; `outcome` then says `done`, or what `act` threw.
  void TryDuringThePurge(std::optional<QString>& outcome, const QString& done,
                         const std::function<bool(const QString&)>& reached,
                         const std::function<void()>& act) {
    office.State().db.Observe([&outcome, done, reached, act](const QString& sql) {
      if (outcome || !reached(sql)) return;
      try {
        act();
        outcome = done;
      } catch (const std::exception& error) {
        outcome = error.what();
      }
    });
  }

  /// Opens the day's daily report from the journal.
  QWidget* OpenReport(QDate day) {
    office.OpenTab("jurn");
    auto* const journal = Child<forms::DataGrid>(office.window, "DataGrid6");
    const QStringList rows = GridRows(journal);
    for (int row = 0; row < rows.size(); ++row) {
      if (rows[row].contains(FormatDate(day) + " 23:00:00")) DoubleClickRow(journal, row);
    }
    return Window("frmDocDO");
  }
  /// Opens the day's daily report from the journal and unposts it; returns what was said if it stays posted.
  QString Unpost(QDate day) {
    QWidget* const report = OpenReport(day);
    office.prompts.WillConfirm();
    Choose(report, "mnuUnRun");
    const QString refused = office.prompts.TakeMessage();
    if (refused.isEmpty()) office.prompts.WillConfirm(false);  // not saved again
    Click(report, "CancelButton");
    return refused;
  }

  /// Purges the sales up to the end of `day` from its window, and returns what it said.
  QString Purge(QDate day) {
    QWidget* const dialog = office.OpenWindow("mnuClearProd", "frmClear");
    Fill(dialog, "Text4", FormatDate(day));
    office.prompts.WillConfirm();
    Click(dialog, "CmdDel");
    return office.prompts.TakeMessage();
  }
  /// The same from the desk's "Настройка сервера".
  QString PurgeAtTheDesk(QDate day) { return PurgeAt(desk, day); }
  /// What either purge says when the register has still to take the sales of `day`.
  static QString Refused(const char* day) {
    return QString(
               "Продажи за %1 не закрыты проведённым Дневным Отчётом!\n\r"
               "Перед удалением продаж необходимо провести Дневной Отчёт")
        .arg(day);
  }
  static QString PurgeAt(CashDesk& desk, QDate day) {
    desk.Choose("mnuSkvis");
    QWidget* const dialog = Window("Dialog5");
    Fill(dialog, "TextDate", FormatDate(day));
    desk.prompts.WillConfirm();
    Click(dialog, "CmdDelSales");
    return desk.prompts.TakeMessage();
  }

  /// Three loaves sold on the evening before the register is begun again, by `begin` on the next morning,
  /// and one after it.
  void BeginAgainAfterSales(const std::function<void()>& begin) {
    Sell("03.03.2024 19:00:00", kBreadCode, "3");
    GoTo("04.03.2024 10:00:00");
    ClearRegister();
    begin();
    EXPECT_EQ(Register(kBreadCode), "7.000");
    EXPECT_EQ(Shown(kBreadCode), "7,000");
    RefreshCatalog();
    EXPECT_EQ(Shown(kBreadCode), "7,000");

    Sell("04.03.2024 12:00:00", kBreadCode, "1");
    GoTo("05.03.2024 09:00:00");
    CloseDay();
    EXPECT_EQ(Register(kBreadCode), "6.000");
    EXPECT_EQ(Shown(kBreadCode), "6,000");
  }

  /// Three loaves sold, one lost: counted at `moment`, then yesterday's report posted the next morning, with
  /// the count after it re-posted.
  void CountBeforeTheDaysReport(const QString& moment, bool endOfDay) {
    Sell("04.03.2024 12:00:00", kBreadCode, "3");
    GoTo(moment);
    QWidget* const inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
    Click(inventory, "CmdDat");
    office.prompts.WillType("6");
    Click(inventory, "CmdVar");
    EXPECT_EQ(office.prompts.lastQuestion.text, "Хлеб белый\r\rучётный остаток = 7,000");
    office.prompts.WillConfirm(endOfDay);  // dated at the end of the day?
    office.prompts.WillConfirm();
    Click(inventory, "RUNButton");
    Click(inventory, "CmdUpd");
    Click(inventory, "CancelButton");
    EXPECT_EQ(Shown(kBreadCode), "6,000");

    GoTo("05.03.2024 09:00:00");
    CloseDay({}, true, true);
    EXPECT_EQ(Register(kBreadCode), "6.000");
    EXPECT_EQ(Shown(kBreadCode), "6,000");
  }
};

class StockDaysBeforeARegister : public StockDays {
 protected:
  StockDaysBeforeARegister() : StockDays(false) {}
};

TEST_F(StockDays, ADayClosedTheSameEveningOrTheNextMorningComesOffOnce) {
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  Sell("04.03.2024 12:05:00", kMilkCode, "3");
  GoTo("04.03.2024 21:30:00");
  CloseDay(QDate(2024, 3, 4));
  EXPECT_EQ(Register(kBreadCode), "8.000");
  EXPECT_EQ(Shown(kBreadCode), "8,000");
  EXPECT_EQ(Shown(kMilkCode), "7,000");

  // The next day's sales, and the morning's after it, before its report.
  Sell("05.03.2024 12:00:00", kBreadCode, "1");
  Sell("06.03.2024 08:30:00", kBreadCode, "2");
  GoTo("06.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Register(kBreadCode), "7.000");
  EXPECT_EQ(Shown(kBreadCode), "5,000");
  EXPECT_EQ(Shown(kMilkCode), "7,000");
}

TEST_F(StockDays, GoodsReceivedOrWrittenOffAfterTheMorningsReportAreShownWithTheSalesSinceIt) {
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  Sell("04.03.2024 12:05:00", kMilkCode, "3");
  Sell("05.03.2024 08:30:00", kBreadCode, "1");
  GoTo("05.03.2024 09:00:00");
  CloseDay({}, false);  // without its own update

  GoTo("05.03.2024 10:00:00");
  Move("mnuDocPN", "frmDocPrN", kBread, "5");
  EXPECT_EQ(Shown(kBreadCode), "12,000");
  GoTo("05.03.2024 11:00:00");
  Move("mnuDocSP", "frmDocSP", kMilk, "1");
  EXPECT_EQ(Shown(kMilkCode), "6,000");
}

// A deleted item's sold lines and register rows keep its code: a new card takes a code beyond them, so the
// new goods begin with no stock and no sales.
TEST_F(StockDays, ANewItemTakesNoCodeThatADeletedOneLeftBehind) {
  constexpr int kBagCode = 6;  // the highest code of the catalog
  GoTo("04.03.2024 10:00:00");
  Move("mnuDocPN", "frmDocPrN", kBag, "10", "1");
  Sell("04.03.2024 12:00:00", kBagCode, "2");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBagCode), "8,000");

  QWidget* const page = Child(office.window, "FrameSprav");
  auto* const grid = Child<forms::DataGrid>(page, "DataGrid1");
  for (int row = 0; row < grid->RowCount(); ++row) {
    if (grid->Text(row, 0) == QString::number(kBagCode)) ClickRow(grid, row);
  }
  office.prompts.WillConfirm();
  Click(page, "CmdDelPLU");
  EXPECT_EQ(office.prompts.lastBox.text, "Удалить товар 'Пакет', код 6?");

  Click(page, "CmdNew");
  QWidget* const card = Window("frmPLU");
  EXPECT_EQ(TextOf(card, "LabelCod"), "7");
  Type("Пакет большой");
  Fill(card, "TextPrise", "2");
  Click(card, "OKButton");
  RefreshCatalog();
  EXPECT_EQ(Shown(7), "0,000");
  EXPECT_EQ(Shown(kBagCode), "");
}

TEST_F(StockDays, TheCatalogRefreshedBeforeYesterdaysReportOrAReportReopenedLoseNoSale) {
  shop.Set(common::setting::kShiftHour, 8);
  Sell("04.03.2024 12:00:00", kBreadCode, "3");
  // Before 8 o'clock, yesterday's shift still runs.
  GoTo("05.03.2024 07:55:00");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");

  GoTo("05.03.2024 09:00:00");
  CloseDay();
  Sell("05.03.2024 10:00:00", kBreadCode, "2");
  office.OpenTab("jurn");
  auto* const journal = Child<forms::DataGrid>(office.window, "DataGrid6");
  DoubleClickRow(journal, journal->RowCount() - 1);
  Click(Window("frmDocDO"), "CmdUpd");
  EXPECT_EQ(Register(kBreadCode), "7.000");
  EXPECT_EQ(Shown(kBreadCode), "5,000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "5,000");
}

// An inventory counts what the shelf holds after the sales before it, whichever report comes first: counted
// at the end of the day, as it is dated then, or the next morning, each before the day's report.
TEST_F(StockDays, AnInventoryCountedAtTheEndOfTheDayBeforeItsReportBooksWhatWasCounted) {
  CountBeforeTheDaysReport("04.03.2024 20:00:00", true);
}

TEST_F(StockDays, AnInventoryCountedTheNextMorningBeforeYesterdaysReportBooksWhatWasCounted) {
  CountBeforeTheDaysReport("05.03.2024 08:00:00", false);
}

// "Обновить на Кассе" of a daily report writes the balances and counters of its own goods: any other item's
// counter stays paired with the balance that it was written with, whatever became of that item's days.
TEST_F(StockDays, ADailyReportsUpdateLeavesTheGoodsOutsideItAsTheDesksHoldThem) {
  RefreshCatalog();
  // The milk's day is closed without its update, and the next day, of bread only, with it.
  Sell("04.03.2024 12:00:00", kMilkCode, "3");
  GoTo("05.03.2024 09:00:00");
  CloseDay({}, false);
  Sell("05.03.2024 12:00:00", kBreadCode, "1");
  GoTo("06.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Register(kMilkCode), "7.000");
  EXPECT_EQ(Shown(kMilkCode), "7,000");
  EXPECT_EQ(Shown(kBreadCode), "9,000");

  // Unposted, that report's bread is on the register and among the unreported sales again; the next day's
  // report, of milk only, leaves it as it was.
  Unpost({2024, 3, 5});
  EXPECT_EQ(Register(kBreadCode), "10.000");
  Sell("06.03.2024 12:00:00", kMilkCode, "1");
  GoTo("07.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Shown(kBreadCode), "9,000");
  EXPECT_EQ(Shown(kMilkCode), "6,000");
}

// What was sold before the register was begun again left the shelf before the register counted what is
// there, so it comes off nothing: neither a count nor an invoice that begins it again books it twice.
TEST_F(StockDays, ARegisterBegunAgainByACountTakesOnlyTheSalesAfterIt) {
  BeginAgainAfterSales([this] { Count(kBread, "7", "5"); });
}

TEST_F(StockDays, ARegisterBegunAgainByAnInvoiceTakesOnlyTheSalesAfterIt) {
  BeginAgainAfterSales([this] { Move("mnuDocPN", "frmDocPrN", kBread, "7", "5"); });
}

// Begun again inside a shift, the register takes only that shift's sales after it: the day's report holds
// those alone, of the goods counted and of the goods sold before the count.
TEST_F(StockDays, ARegisterBegunAgainInsideAShiftTakesOnlyTheShiftsSalesAfterIt) {
  Sell("04.03.2024 03:00:00", kMilkCode, "1");
  Sell("04.03.2024 10:00:00", kBreadCode, "2");
  GoTo("04.03.2024 10:30:00");
  ClearRegister();
  GoTo("04.03.2024 12:00:00");
  Count(kBread, "7", "5");
  GoTo("04.03.2024 12:01:00");
  Count(kMilk, "9", "5");
  Sell("04.03.2024 13:00:00", kBreadCode, "1");

  GoTo("05.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Register(kBreadCode), "6.000");
  EXPECT_EQ(Register(kMilkCode), "9.000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "6,000");
  EXPECT_EQ(Shown(kMilkCode), "9,000");
}

TEST_F(StockDaysBeforeARegister, AnOpeningInvoiceIsShownLessOnlyTheSalesAfterIt) {
  Sell("02.03.2024 12:00:00", kBreadCode, "30");
  GoTo("03.03.2024 10:00:00");
  office.Start(BackOffice::Mode::Register);
  Move("mnuDocPN", "frmDocPrN", kBread, "10", "5");
  EXPECT_EQ(Shown(kBreadCode), "10,000");
  Sell("03.03.2024 12:00:00", kBreadCode, "2");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "8,000");
}

// A day reported after the register was begun, as the window allows, holds only the sales since its start,
// and none of a day wholly before it; posted, it does not move the start back to its own date.
TEST_F(StockDaysBeforeARegister, ADayReportedAfterTheRegisterBeganHoldsOnlyTheSalesSinceItsStart) {
  shop.Set(common::setting::kShiftHour, 8);
  Sell("01.03.2024 12:00:00", kBreadCode, "3");
  Sell("02.03.2024 12:00:00", kBreadCode, "2");
  Sell("03.03.2024 06:00:00", kBreadCode, "1");  // in the 2nd's shift, before the opening
  GoTo("03.03.2024 07:00:00");
  office.Start(BackOffice::Mode::Register);
  Move("mnuDocPN", "frmDocPrN", kBread, "10", "5");
  Sell("03.03.2024 07:30:00", kBreadCode, "1");  // in the 2nd's shift, after it
  Sell("03.03.2024 12:00:00", kBreadCode, "1");

  GoTo("03.03.2024 13:00:00");
  QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
  Click(report, "CmdPlus");
  PickDate(report, "Month0", {2024, 3, 1});
  Click(report, "CmdDat");
  EXPECT_EQ(office.prompts.TakeMessage(), "Нет продаж!");
  office.prompts.WillConfirm(false);  // not saved
  Click(report, "CancelButton");

  CloseDay(QDate(2024, 3, 2), true, true);
  EXPECT_EQ(Register(kBreadCode), "9.000");
  EXPECT_EQ(Shown(kBreadCode), "8,000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "8,000");
}

// A document dated before the register's first one moves the register's start back to its date: the sales
// since then come off the stock from then on, once, until their day's report takes them.
TEST_F(StockDays, ADocumentDatedBeforeTheRegistersFirstTakesTheSalesSinceItsDateOnce) {
  Sell("03.03.2024 12:00:00", kBreadCode, "2");
  GoTo("04.03.2024 10:00:00");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "10,000");

  QWidget* const invoice = office.OpenWindow("mnuDocPN", "frmDocPrN");
  Click(invoice, "CmdPlus");
  PickDate(invoice, "Month0", {2024, 3, 2});
  AddByBarcode(invoice, kBread, "5", {});
  office.prompts.WillConfirm();
  office.prompts.WillConfirm();  // the opening after it re-posted
  Click(invoice, "RUNButton");
  Click(invoice, "CmdUpd");
  Click(invoice, "CancelButton");
  EXPECT_EQ(Register(kBreadCode), "15.000");
  EXPECT_EQ(Shown(kBreadCode), "13,000");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "13,000");

  CloseDay(QDate(2024, 3, 3));
  EXPECT_EQ(Register(kBreadCode), "13.000");
  EXPECT_EQ(Shown(kBreadCode), "13,000");
}

// The purge of old sales keeps what the register has still to take: it names the first business day whose
// sales no posted report holds, and deletes nothing. What the reports hold, and what was sold before the
// register began, goes without changing what is shown.
TEST_F(StockDays, OldSalesArePurgedOnlyOnceTheRegisterHoldsThem) {
  shop.Set(common::setting::kShiftHour, 8);
  Sell("03.03.2024 12:00:00", kBreadCode, "1");  // before the opening invoice
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  Sell("05.03.2024 07:30:00", kBreadCode, "1");  // in the shift of the 4th
  Sell("06.03.2024 07:00:00", kMilkCode, "1");   // in the shift of the 5th
  GoTo("06.03.2024 09:00:00");
  CloseDay(QDate(2024, 3, 4));
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");
  EXPECT_EQ(Shown(kMilkCode), "9,000");

  EXPECT_EQ(Purge({2024, 3, 6}), Refused("05.03.2024"));
  EXPECT_EQ(shop.Count("PROD"), 4);
  EXPECT_EQ(Purge({2024, 3, 5}), "Удалены записи по 23:59:59 05.03.2024");
  EXPECT_EQ(shop.Count("PROD"), 1);
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");
  EXPECT_EQ(Shown(kMilkCode), "9,000");
}

// The desk's purge keeps the same sales as the back office's, and says so in the same words.
TEST_F(StockDays, TheDesksPurgeKeepsTheSalesThatTheRegisterHasStillToTake) {
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  GoTo("05.03.2024 09:00:00");
  const QString refused = Refused("04.03.2024");
  EXPECT_EQ(PurgeAtTheDesk({2024, 3, 4}), refused);
  EXPECT_EQ(Purge({2024, 3, 4}), refused);
  EXPECT_EQ(shop.Count("PROD"), 1);
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "8,000");

  CloseDay();
  EXPECT_EQ(PurgeAtTheDesk({2024, 3, 4}), "Удалены записи по 23:59:59 04.03.2024");
  EXPECT_EQ(shop.Count("PROD"), 0);
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "8,000");
  EXPECT_EQ(Register(kBreadCode), "8.000");
}

// A desk that speaks another language says why in it, as it says its other messages.
TEST_F(StockDays, TheDeskSaysWhyThePurgeIsRefusedInItsOwnLanguage) {
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  shop.Set(common::setting::kLanguage, 1);
  CashDesk english(shop);
  sys::WriteLines(
      english.machine.home.Path("TRANSLATE.csv"),
      {"Продажи за;Sales of;;;;", "не закрыты проведённым Дневным Отчётом!;are not closed;;;;",
       "Перед удалением продаж необходимо провести Дневной Отчёт;Post their daily report first;;;;"});
  english.LogInAs();
  english.prompts.TakeMessages();
  EXPECT_EQ(PurgeAt(english, {2024, 3, 4}),
            "Sales of 04.03.2024 are not closed\n\rPost their daily report first");
  EXPECT_EQ(shop.Count("PROD"), 1);
}

// A refused purge names the day whose report will take the first line still to take: after the small-hours
// report of a day, the next day's. A service never comes off the stock, so its sales refuse nothing.
TEST_F(StockDays, ARefusedPurgeNamesTheReportThatWillTakeTheFirstLineOfGoods) {
  shop.Set(common::setting::kShiftHour, 0);
  shop.AddGoods({.code = 7, .name = "Доставка", .price = "50", .barcode = "487"});
  shop.db.Execute("UPDATE TOVAR SET N6=1 WHERE COD=7");
  Sell("03.03.2024 19:00:00", 7, "1");  // on a day never reported
  EXPECT_EQ(Purge({2024, 3, 3}), "Удалены записи по 23:59:59 03.03.2024");

  Sell("04.03.2024 12:00:00", kBreadCode, "1");
  Sell("05.03.2024 00:05:00", kBreadCode, "1");
  GoTo("05.03.2024 00:10:00");
  CloseDay(QDate(2024, 3, 4));
  CloseDay(QDate(2024, 3, 5));
  Sell("05.03.2024 00:12:00", 7, "1");
  Sell("05.03.2024 00:15:00", kBreadCode, "1");
  EXPECT_EQ(Purge({2024, 3, 5}), Refused("06.03.2024"));
  EXPECT_EQ(shop.Count("PROD"), 4);
}

// A report whose sales were purged since it was posted stays posted: unposted, they would come back on the
// stock for good, since without them it could not be posted again. One whose lines are all there unposts.
TEST_F(StockDays, AReportWhoseSalesWerePurgedIsNotUnposted) {
  shop.Set(common::setting::kShiftHour, 8);
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  Sell("05.03.2024 07:30:00", kBreadCode, "1");  // in the shift of the 4th, after the purge's end
  Sell("05.03.2024 12:00:00", kMilkCode, "1");
  GoTo("06.03.2024 09:00:00");
  CloseDay(QDate(2024, 3, 4));
  CloseDay(QDate(2024, 3, 5));
  EXPECT_EQ(Purge({2024, 3, 4}), "Удалены записи по 23:59:59 04.03.2024");

  EXPECT_EQ(
      Unpost({2024, 3, 4}),
      "Продажи смены удалены очисткой таблицы продаж!\n\rОтменить проведение нельзя: без них отчёт не провести заново");
  EXPECT_EQ(shop.Count("JOURNAL WHERE RUN IS NOT NULL"), 3);
  RefreshCatalog();
  EXPECT_EQ(Register(kBreadCode), "7.000");
  EXPECT_EQ(Shown(kBreadCode), "7,000");

  EXPECT_EQ(Unpost({2024, 3, 5}), "");
  RefreshCatalog();
  EXPECT_EQ(Register(kMilkCode), "10.000");
  EXPECT_EQ(Shown(kMilkCode), "9,000");
}

// Another back office that would unpost the report while the purge deletes its sales waits for the purge, and
// then finds them gone.
TEST_F(StockDays, AReportIsNotUnpostedWhileThePurgeDeletesItsSales) {
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  GoTo("05.03.2024 09:00:00");
  CloseDay();
  const backoffice::JournalEntry report =
      backoffice::FindDocument(shop.db, shop.Value("SELECT MAX(ID) FROM JOURNAL").toInt()).value();
  shop.db.Execute("SET SESSION innodb_lock_wait_timeout=1");
  std::optional<QString> unposting;
  TryDuringThePurge(
      unposting, "unposted", [](const QString& sql) { return sql.startsWith("DELETE FROM PROD"); },
      [&] { backoffice::DailyReport(shop.db, report).Unpost(); });
  EXPECT_EQ(Purge({2024, 3, 4}), "Удалены записи по 23:59:59 04.03.2024");
  office.State().db.Observe({});
  EXPECT_TRUE(unposting && unposting->contains("Lock wait timeout")) << unposting.value_or("not tried");
  EXPECT_EQ(
      Unpost({2024, 3, 4}),
      "Продажи смены удалены очисткой таблицы продаж!\n\rОтменить проведение нельзя: без них отчёт не провести заново");
  RefreshCatalog();
  EXPECT_EQ(Register(kBreadCode), "8.000");
  EXPECT_EQ(Shown(kBreadCode), "8,000");
}

// A loaf that a desk books while a purge up to today deletes the day's sales stays, with its receipt's cash
// row, until the day's report takes it; the purge says that the day is still to be reported.
TEST_F(StockDays, ASaleBookedWhileThePurgeDeletesTodaysSalesStaysForItsReport) {
  shop.Set(common::setting::kShiftHour, 0);
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  GoTo("05.03.2024 09:00:00");
  CloseDay();
  bool booked = false;
  office.State().db.Observe([&](const QString& sql) {
    if (booked || !sql.startsWith("DELETE FROM PROD")) return;
    booked = true;
    const QString before = shop.Value("SELECT MAX(ID) FROM KASSA");
    Sell("05.03.2024 09:00:00", kBreadCode, "1");
    shop.db.Execute("UPDATE KASSA SET DAT=?,TIM=? WHERE ID>?",
                    {At("05.03.2024 09:00:00"), At("05.03.2024 09:00:00"), before.toLongLong()});
  });
  EXPECT_EQ(Purge({2024, 3, 5}), Refused("05.03.2024"));
  office.State().db.Observe({});
  EXPECT_TRUE(booked);
  EXPECT_EQ(shop.Count("PROD"), 1);
  EXPECT_EQ(shop.Count("KASSA WHERE DAT<'2024-03-06'"), 1);
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");

  GoTo("06.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Register(kBreadCode), "7.000");
  EXPECT_EQ(Purge({2024, 3, 5}), "Удалены записи по 23:59:59 05.03.2024");
  EXPECT_EQ(shop.Count("PROD"), 0);
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");

  // A purge from another desk's "Настройка сервера" keeps it the same way.
  CashDesk admin(shop);
  admin.LogInAs();
  booked = false;
  admin.State().db.Observe([&](const QString& sql) {
    if (booked || !sql.startsWith("DELETE FROM PROD")) return;
    booked = true;
    Sell("06.03.2024 09:30:00", kBreadCode, "1");
  });
  EXPECT_EQ(PurgeAt(admin, {2024, 3, 6}), Refused("06.03.2024"));
  admin.State().db.Observe({});
  EXPECT_TRUE(booked);
  EXPECT_EQ(shop.Count("PROD"), 1);
}

// A large purge deletes a few days at a time, each part committed before the next begins: an invoice posted
// meanwhile waits for one part at most, and the purge goes on under the register that the invoice left.
TEST_F(StockDays, AnInvoiceIsPostedBetweenThePartsOfALargePurge) {
  // More lines on the 1st than one part takes, and one on the 2nd, all sold before the register began.
  shop.db.Execute(
      "INSERT INTO PROD (COD,KOL,DATETIME) SELECT ?, 1000, '2024-03-01 10:00:00' FROM seq_1_to_20001",
      {kMilkCode});
  shop.db.Execute("INSERT INTO PROD (COD,KOL,DATETIME) VALUES (?, 1000, '2024-03-02 10:00:00')", {kMilkCode});
  Sell("04.03.2024 12:00:00", kBreadCode, "2");
  GoTo("05.03.2024 09:00:00");
  CloseDay();
  shop.db.Execute("SET SESSION innodb_lock_wait_timeout=1");
  int holds = 0;
  std::optional<QString> posting;
  TryDuringThePurge(
      posting, "posted",
      // The first hold is the check's, the second the first part's; the third begins the second part.
      [&](const QString& sql) { return sql.contains("LOCK IN SHARE MODE") && ++holds >= 3; },
      [&] {
        EXPECT_EQ(shop.Count("PROD WHERE DATETIME<'2024-03-02'"), 0);
        const QDateTime now = At("05.03.2024 09:00:00");
        backoffice::GoodsDocument invoice(shop.db, backoffice::DocType::PurchaseInvoice);
        invoice.Add({kMilkCode, Units("5"), Sum("5")});
        invoice.Save({now}, now);
        invoice.Post();
      });
  EXPECT_EQ(Purge({2024, 3, 4}), "Удалены записи по 23:59:59 04.03.2024");
  office.State().db.Observe({});
  EXPECT_EQ(posting, "posted");
  EXPECT_EQ(shop.Count("PROD"), 0);
  RefreshCatalog();
  EXPECT_EQ(Shown(kMilkCode), "15,000");
  EXPECT_EQ(Shown(kBreadCode), "8,000");
}

// A day whose only sale came back takes nothing off the stock, yet its report closes it: posted as the window
// shows it, unposted again from the journal, and once posted, the purge takes the day.
TEST_F(StockDays, ADayWhoseOnlySaleCameBackIsClosedByItsReport) {
  shop.Set(common::setting::kShiftHour, 0);
  SellAndTakeBack("04.03.2024 10:00:00", kBreadCode, "1");
  GoTo("05.03.2024 09:00:00");
  const auto posted = [&](QWidget* report) {
    return Child(report, "LblRun")->palette().color(QPalette::Window) == QColor(Qt::green);
  };
  const QString postedRows = "JOURNAL WHERE RUN IS NOT NULL AND DATEDOC='2024-03-04 23:00:00'";

  QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
  Click(report, "CmdDat");
  EXPECT_EQ(GridRows(report, "DataGrid7"), QStringList{"1|Хлеб белый|0,000|12,50|0,00|0"});
  office.prompts.WillConfirm();
  Click(report, "RUNButton");
  EXPECT_TRUE(posted(report));
  EXPECT_EQ(shop.Count(postedRows), 1);
  Click(report, "CancelButton");

  EXPECT_EQ(Unpost({2024, 3, 4}), "");
  EXPECT_EQ(shop.Count(postedRows), 0);
  QWidget* const reopened = OpenReport({2024, 3, 4});
  EXPECT_FALSE(posted(reopened));
  EXPECT_FALSE(Child(reopened, "RUNButton")->isEnabled()) << "it shows no lines to post";
  office.prompts.WillConfirm(false);  // not saved again
  Click(reopened, "CancelButton");
  EXPECT_EQ(Purge({2024, 3, 4}), Refused("04.03.2024"));

  CloseDay();
  EXPECT_EQ(Purge({2024, 3, 4}), "Удалены записи по 23:59:59 04.03.2024");
  EXPECT_EQ(shop.Count("PROD"), 0);
  RefreshCatalog();
  EXPECT_EQ(Register(kBreadCode), "10.000");
  EXPECT_EQ(Shown(kBreadCode), "10,000");
}

// A report of services alone takes nothing off the stock, so it does not begin a register cleared before it:
// an opening invoice does, and only the sales after it come off what it brought.
TEST_F(StockDays, AReportOfServicesAloneDoesNotBeginTheRegister) {
  shop.Set(common::setting::kShiftHour, 0);
  shop.AddGoods({.code = 7, .name = "Доставка", .price = "50", .barcode = "487"});
  shop.db.Execute("UPDATE TOVAR SET N6=1 WHERE COD=7");
  Sell("04.03.2024 12:00:00", 7, "1");
  GoTo("05.03.2024 08:00:00");
  ClearRegister();
  CloseDay();
  EXPECT_EQ(shop.Count("REGISTR WHERE RUN=1"), 0);

  Sell("05.03.2024 10:00:00", kBreadCode, "2");  // before the shelf was counted into the register
  GoTo("05.03.2024 12:00:00");
  Move("mnuDocPN", "frmDocPrN", kBread, "10", "5");
  Sell("05.03.2024 13:00:00", kBreadCode, "1");
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "9,000");

  GoTo("06.03.2024 09:00:00");
  CloseDay();
  EXPECT_EQ(Register(kBreadCode), "9.000");
  EXPECT_EQ(Shown(kBreadCode), "9,000");
}

// A report that an earlier version saved kept no stretch. The first start of this version keeps the one that
// a posted report holds at the shop's hour then, and one saved but not yet posted keeps the one it is posted
// with: a start hour picked since moves neither of them, no more than the reports after them.
TEST_F(StockDays, AReportOfAnEarlierVersionStaysWhereItWasPostedWhenAnotherHourIsPicked) {
  for (const bool postedBefore : {true, false}) {
    ClearRegister();
    shop.db.Execute("DELETE FROM PROD");
    GoTo("03.03.2024 18:00:00");
    Move("mnuDocPN", "frmDocPrN", kBread, "10", "5");
    shop.Set(common::setting::kShiftHour, 8);
    Sell("04.03.2024 12:00:00", kBreadCode, "1");
    Sell("05.03.2024 03:00:00", kBreadCode, "1");  // in the shift of the 4th
    Sell("05.03.2024 12:00:00", kBreadCode, "1");
    GoTo("05.03.2024 09:00:00");
    QWidget* report = office.OpenWindow("mnuDocDO", "frmDocDO");
    Click(report, "CmdDat");
    office.prompts.WillConfirm(postedBefore);
    Click(report, "RUNButton");
    if (!postedBefore) office.prompts.WillConfirm(false);  // saved already
    Click(report, "CancelButton");
    // As the earlier version left its register.
    shop.db.Execute("DROP TABLE DOCSTRETCH");
    office.Launch();
    office.prompts.TakeMessages();
    if (!postedBefore) {
      report = OpenReport({2024, 3, 4});
      office.prompts.WillConfirm();
      Click(report, "RUNButton");
      Click(report, "CancelButton");
    }

    GoTo("06.03.2024 09:00:00");
    CloseDay();
    EXPECT_EQ(Register(kBreadCode), "7.000") << postedBefore;
    report = office.OpenWindow("mnuDocDO", "frmDocDO");
    PickEntry(report, "Combo1", "0");
    office.prompts.WillConfirm(false);  // not saved
    Click(report, "CancelButton");
    RefreshCatalog();
    EXPECT_EQ(Shown(kBreadCode), "7,000") << postedBefore;
    EXPECT_EQ(Purge({2024, 3, 5}), "Удалены записи по 23:59:59 05.03.2024") << postedBefore;
  }
}

}  // namespace
