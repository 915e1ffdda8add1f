/*
 * Tests the receipts journal that the back office opens in its Plim mode. The fixture puts the
 * sales in the shop and opens the window; the tests then press buttons or double-click rows and
 * compare the grid, the two labels and the three boxes with exact texts. The paging test adds its
 * own bulk of rows and reads the grid in several orders after more rows have been written behind
 * its back.
 */
#include "backoffice/journal/journal_fixture.h"

namespace {

using namespace support;

struct PlimJournal : JournalFixture {
  QString Receipts() const { return Cells("DataGrid7", {6, 7}); }
  QString Summary() const { return Texts({"LblInfPlim", "LblSumPlim"}); }
  QString Boxes() const { return Texts({"Text4", "Text8", "Text9"}); }

  QWidget* window = office.Start(BackOffice::Mode::Plim);
};

TEST_F(PlimJournal, OpensOnTheShiftsSalesWithTheReturnOnlyInTheTotal) {
  EXPECT_EQ(GridRows(window, "DataGrid7"),
            QStringList({"Продажа|1220,00|122,00|1098,00|05.03.2024 08:00:00|1|1|7|15|1|Z",
                         "Заказ|5,01|0,00|5,01|05.03.2024 09:00:00|2|2|3|||Z",
                         "Продажа|50,00|0,00|50,00|06.03.2024 07:59:59|2|2|7||2|"}));
  // 1098 + 5.01 + 50 - 10 = 1143.01: the return 1/8 is subtracted though it has no row.
  EXPECT_EQ(Summary(), "05.03.2024|1 143,01");
}

TEST_F(PlimJournal, ARowFillsTheBoxesAndASelectionEmptiesThem) {
  const struct {
    int row;
    QString button, receipts, summary;
  } cases[] = {
      {0, "CmdTermPlim", "1/7", "05.03.2024 по кассе №1|1 088,00"},
      {1, "CmdOfcPlim", "2/3 2/7", "05.03.2024 по кассиру №2|55,01"},
      {0, "CmdDKartPlim", "1/7", "05.03.2024 по карте №15|1 098,00"},
  };
  for (const auto& c : cases) {
    // Back to the whole shift, so that the row numbers count from the same three rows each time.
    Click(window, "CmdDatPlim");
    DoubleClickRow(Grid("DataGrid7"), c.row);
    Click(window, c.button);
    EXPECT_EQ(Receipts(), c.receipts) << c.button;
    EXPECT_EQ(Summary(), c.summary);
    EXPECT_EQ(Boxes(), "||");
  }
  // The last filter emptied Text4, so the button now has no number to go by.
  Click(window, "CmdTermPlim");
  EXPECT_EQ(office.prompts.TakeMessage(), "Введите целое числовое значение!");
  EXPECT_EQ(Focused(), "Text4");
}

TEST_F(PlimJournal, TheWholePeriodHasNoTotal) {
  Click(window, "CmdAllPlim");
  EXPECT_EQ(Receipts(), "1/6 1/7 2/3 2/7 1/9");
  EXPECT_EQ(Summary(), "за весь период|");
  Click(window, "CmdFiskPlim");
  EXPECT_EQ(Receipts(), "1/7 2/7");
  EXPECT_EQ(Summary(), "весь период фискальные|");

  Click(window, "CmdPlusPlim");
  PickDate(window, "Month1", {2024, 3, 6});
  Click(window, "CmdDatPlim");
  // The shift of 6 March begins with receipt 1/9, sold in its very first second.
  EXPECT_EQ(Summary(), "06.03.2024|10,00");
}

// Pages are read by their place or beside a page already read; rows of one second, and rows without a moment,
// cross their edges.
TEST_F(PlimJournal, PagesReadInAnyOrderHoldEachRowOnceAndLaterRowsStayOut) {
  constexpr int kRows = 950;
  std::vector<db::Values> rows;
  for (int number = 0; number < kRows; ++number) {
    // 250 rows get no moment; the others share the six seconds from 9:00:01 to 9:00:06, up to 150
    // to a second.
    const db::Value moment =
        number < 250 ? db::Value() : QDateTime({2024, 3, 5}, {9, 0}).addSecs(number / 150);
    rows.push_back({1000 + number, 9, "1", moment});
  }
  std::ranges::reverse(rows);  // so that the IDs run against the numbers
  shop.db.InsertRows("KASSA", "NUM,TER,SUM1,DAT", rows);
  const struct {
    std::vector<int> rows;  ///< read first
    bool backwards;
  } cases[] = {{{}, false}, {{}, true}, {{500, 499, 501, 120}, false}};
  for (const auto& c : cases) {
    Click(window, "CmdAllPlim");
    const QStringList expected = shop.Rows("SELECT NUM FROM KASSA WHERE SUM1>0 ORDER BY DAT,ID");
    // Both new rows sort before rows already counted, so a grid that read its pages by position
    // alone would show the following ones shifted.
    shop.db.Execute(
        "INSERT INTO KASSA (NUM,TER,SUM1,DAT) VALUES (9999,9,1,'2024-03-05 09:00:00'),(9999,9,1,NULL)");
    forms::DataGrid* const grid = Grid("DataGrid7");
    ASSERT_EQ(grid->RowCount(), expected.size());
    std::vector<int> order = c.rows;
    for (int row = 0; row < grid->RowCount(); ++row) order.push_back(row);
    if (c.backwards) std::ranges::reverse(order);
    for (const int row : order) ASSERT_EQ(grid->Text(row, 7), expected[row]) << row;
    // Gone again, so that the next case expects the same rows.
    shop.db.Execute("DELETE FROM KASSA WHERE NUM=9999");
  }
}

}  // namespace
