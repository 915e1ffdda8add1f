#include <functional>

#include "backoffice/stock/goods_document.h"
#include "journeys/stock_grocery.h"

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

  /// Opens the day's daily report from the journal and unposts it.
  void Unpost(QDate day) {
    office.OpenTab("jurn");
    auto* const journal = Child<forms::DataGrid>(office.window, "DataGrid6");
    const QStringList rows = GridRows(journal);
    for (int row = 0; row < rows.size(); ++row) {
      if (rows[row].contains(FormatDate(day) + " 23:00:00")) DoubleClickRow(journal, row);
    }
    QWidget* const report = Window("frmDocDO");
    office.prompts.WillConfirm();
    Choose(report, "mnuUnRun");
    office.prompts.WillConfirm(false);  // not saved again
    Click(report, "CancelButton");
  }

  /// Purges the sales up to the end of `day` from its window, and returns what it said.
  QString Purge(QDate day) {
    QWidget* const dialog = office.OpenWindow("mnuClearProd", "frmClear");
    Fill(dialog, "Text4", FormatDate(day));
    office.prompts.WillConfirm();
    Click(dialog, "CmdDel");
    return office.prompts.TakeMessage();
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

  EXPECT_EQ(Purge({2024, 3, 6}),
            "Продажи за 05.03.2024 не закрыты проведённым Дневным Отчётом!\n\r"
            "Перед удалением продаж необходимо провести Дневной Отчёт");
  EXPECT_EQ(shop.Count("PROD"), 4);
  EXPECT_EQ(Purge({2024, 3, 5}), "Удалены записи по 23:59:59 05.03.2024");
  EXPECT_EQ(shop.Count("PROD"), 1);
  RefreshCatalog();
  EXPECT_EQ(Shown(kBreadCode), "7,000");
  EXPECT_EQ(Shown(kMilkCode), "9,000");
}

}  // namespace
