#include "setup/demo_shop.h"

#include <QThread>

#include <algorithm>

#include "platform/values/dates.h"
#include "setup/demo_goods.h"
#include "support/desk/cash_desk.h"
#include "support/office/back_office.h"
#include "support/saved_reports.h"

namespace {

using namespace support;

// The demo shop, as a new user meets it in the back office at noon of its last day.
class DemoShop : public testing::Test {
 protected:
  static constexpr int kMilk = 201;
  static constexpr int kKefir = 202;
  static constexpr int kCheese = 401;  ///< weighed

  DemoShop() {
    const QDateTime now({2024, 3, 10}, {12, 0});
    setup::AddDemoShop(shop.db, now, "secret");
    office.machine.clock.now = now;
    office.Launch();
  }

  /// What the catalog shows of an item's stock.
  QString Stock(int code) {
    office.OpenTab("sprav");
    for (const QString& row : GridRows(Child(office.window, "FrameSprav"), "DataGrid1")) {
      if (row.section('|', 0, 0) == QString::number(code)) return row.section('|', 3, 3);
    }
    return "none";
  }

  Shop shop;
  BackOffice office{shop};
};

TEST_F(DemoShop, GoodsReceivedAddToTheStockThatTheCatalogShows) {
  // Its stock is kept in the register already, so its first start asks nothing.
  ASSERT_TRUE(office.window);
  const struct {
    int code;
    QString search, quantity, before, after;
  } lines[] = {
      {kKefir, "Кефир", "10", "122,000", "132,000"},
      {kMilk, "Молоко", "20", "124,000", "144,000"},
      {kCheese, "Сыр", "2,5", "133,210", "135,710"},
  };
  for (const auto& line : lines) ASSERT_EQ(Stock(line.code), line.before) << line.search;

  QWidget* const invoice = office.OpenWindow("mnuDocPN", "frmDocPrN");
  for (const auto& line : lines) {
    Click(invoice, "CmdTov");
    Fill(Window("frmPLUpodb"), "TextFind", line.search);
    // The price proposed is the one that the opening stock was bought at.
    for (const QString& typed : {QString(), line.quantity, QString()}) {
      Type(typed);
      Press(Qt::Key_Return);
    }
    Press(Qt::Key_Escape);
    Activate(invoice);
  }
  EXPECT_EQ(GridRows(invoice, "DataGrid7").first(), "202|Кефир 1% 900 мл|10,000|28,70|287,00|41,00|42,9%");
  office.prompts.WillConfirm(true);
  Click(invoice, "RUNButton");
  Click(invoice, "CmdUpd");
  for (const auto& line : lines) EXPECT_EQ(Stock(line.code), line.after) << line.search;

  // Every goods item is in stock, not only those received; the services have none.
  QWidget* const report = office.OpenWindow("mnuReportSaldo", "FormTabOst");
  Click(report, "CmdOst");
  QStringList without;
  for (const QString& row : TakeSavedCsv(office.prompts).mid(4, 80)) {
    const QString quantity = row.section(';', 4, 4).trimmed();
    if (quantity == "0,000" || quantity.startsWith('-')) without << row.section(';', 2, 2);
  }
  EXPECT_EQ(without, QStringList({"Доставка по району", "Подарочная упаковка"}));
}

// The hints lead a new user to the day that the demo left open, which the daily report proposes and takes.
TEST_F(DemoShop, TheDayThatTheHintsNameIsProposedAndTakenByTheDailyReport) {
  EXPECT_TRUE(setup::DemoOfficeHints(shop.db, *office.machine.clock.now)
                  .contains("The sales of 09.03.2024 are not closed yet"));
  const QString before = Stock(kKefir);
  QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
  EXPECT_EQ(TextOf(report, "TextDate"), "09.03.2024");
  Click(report, "CmdDat");
  EXPECT_FALSE(GridRows(report, "DataGrid7").isEmpty());
  office.prompts.WillConfirm();
  Click(report, "RUNButton");
  EXPECT_EQ(shop.Count("JOURNAL WHERE RUN IS NOT NULL"), 7);
  Click(report, "CmdUpd");
  EXPECT_EQ(Stock(kKefir), before);
}

// The report proposes yesterday on every start. Once yesterday is closed, or on a later day, the hints name
// the day whose sales are still open, and that day, picked, is taken with what a desk sold since. The desk
// books at the server's time, so this demo is made today.
TEST(DemoShopLater, NamesTheDayToPickWhenTheReportProposesAnother) {
  Shop shop;
  const auto serverNow = [&] { return shop.db.Query("SELECT NOW()").Scalar().DateTime(); };
  const QDateTime made = serverNow();
  const QDate today = made.date();
  setup::AddDemoShop(shop.db, made, "secret");
  BackOffice office(shop);
  office.machine.clock.now = made;
  office.Launch();
  const auto hints = [&](const QDateTime& now) { return setup::DemoOfficeHints(shop.db, now); };
  const QString yesterday = FormatDate(today.addDays(-1));
  EXPECT_TRUE(hints({today.addDays(1), {9, 0}})
                  .contains("The sales of " + yesterday +
                            " are not closed yet: \"Документы\", \"Дневной Отчёт (реализация)\" proposes\n"
                            "yesterday, so pick " +
                            yesterday + " with \"...\""));
  const auto close = [&](std::optional<QDate> day) {
    QWidget* const report = office.OpenWindow("mnuDocDO", "frmDocDO");
    EXPECT_EQ(TextOf(report, "TextDate"), yesterday);
    if (day) {
      Click(report, "CmdPlus");
      PickDate(report, "Month0", *day);
    }
    Click(report, "CmdDat");
    office.prompts.WillConfirm();
    Click(report, "RUNButton");
    Click(report, "CancelButton");
  };
  close(std::nullopt);

  constexpr int kKefir = 202;
  const QString kefirLines = "PROD WHERE COD=" + QString::number(kKefir);
  const int soldBefore = shop.Count(kefirLines);
  CashDesk desk(shop);
  desk.LogIn("Ковальчук Анна", setup::kDemoPassword);
  const std::vector<setup::DemoGoods> catalog = setup::DemoCatalog();
  desk.Scan(std::ranges::find(catalog, kKefir, &setup::DemoGoods::code)->Barcode());
  desk.PayCash();
  ASSERT_EQ(shop.Count(kefirLines), soldBefore + 1);

  // A report holds what was sold before the second of its fill, so the fill waits for the next second.
  const QDateTime sold = shop.db.Query("SELECT MAX(DATETIME) FROM PROD").Scalar().DateTime();
  QDateTime later = serverNow();
  for (; later <= sold; later = serverNow()) QThread::msleep(50);
  office.machine.clock.now = later;
  EXPECT_TRUE(hints(later).contains("The sales of " + FormatDate(today) + " are not closed yet"));
  EXPECT_TRUE(hints(later).contains("pick " + FormatDate(today) + " with"));
  close(today);
  EXPECT_EQ(shop.Count("JOURNAL WHERE RUN IS NOT NULL"), 8);
  EXPECT_EQ(office.prompts.TakeMessage(), "");
  EXPECT_TRUE(hints(later).contains("Every sale so far is closed by a posted daily report."));
}

}  // namespace
