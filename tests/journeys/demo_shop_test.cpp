#include "setup/demo_shop.h"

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
  EXPECT_TRUE(setup::DemoOfficeHints(shop.db).contains("The sales of 09.03.2024 are not closed yet"));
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

}  // namespace
