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
    Click(window, "CmdDatPlim");
    DoubleClickRow(Grid("DataGrid7"), c.row);
    Click(window, c.button);
    EXPECT_EQ(Receipts(), c.receipts) << c.button;
    EXPECT_EQ(Summary(), c.summary);
    EXPECT_EQ(Boxes(), "||");
  }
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
  EXPECT_EQ(Summary(), "06.03.2024|10,00");
}

}  // namespace
