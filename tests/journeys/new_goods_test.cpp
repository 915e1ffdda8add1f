/*
 * Follows a new item through both programs: created in the back office, sold at the desk on the
 * same database, then found in the sales journal and exported as CSV. The order matters, since the
 * filters and the export expect exactly the two receipts sold before them.
 */
#include "support/desk/grocery.h"
#include "support/office/back_office.h"
#include "support/saved_reports.h"

namespace {

using namespace support;

struct NewGoods : Grocery {
  BackOffice office{shop};
};

TEST_F(NewGoods, AnOwnerCreatesAnItemSellsItFindsTheSaleAndSavesTheReceipt) {
  QWidget* const window = office.Start();
  office.OpenTab("sprav");
  Click(Child(window, "FrameSprav"), "CmdNew");
  QWidget* const card = Window("frmPLU");
  // No box is picked first, so the card must open with the focus on the name.
  Type("Квас 'Хлібний' 1л");
  Fill(card, "TextBar", "4877");
  Fill(card, "TextPrise", "24,90");
  Click(card, "OKButton");

  GiveAutomaticDiscount(10, 50);
  shop.AddPerson(5, "Анна", 1);
  desk.LogIn("Анна");
  for (const char* barcode : {"4877", "4877", kBread}) desk.Scan(barcode);
  desk.PayCash("100");
  desk.Scan(kMilk);
  desk.PayCash("100");

  // The whole period, because midnight may have passed since the start.
  office.OpenTab("prod");
  Click(window, "CmdAll");
  auto* const lines = Child<forms::DataGrid>(window, "DataGrid3");
  // Receipt 1 is 2 x 24,90 + 12,50 = 62,30, or 56,07 less 10%; milk adds 35,90 undiscounted. So
  // 91,97 is the discounted sum and 98,20 the full one.
  const struct {
    QString box, typed, button;
    int lines;
    QString total;
  } filters[] = {
      {"Text7", "1", "CmdTerm", 3, "91,97"},
      {"Text3", "5", "CmdOfc", 3, "91,97"},
      {"Text5", "0", "CmdDKart", 3, "98,20"},
      {"Text1", "7", "CmdFiltr", 1, "44,82"},
  };
  QWidget* const journal = Child(window, "FrameProd");
  for (const auto& filter : filters) {
    Fill(journal, filter.box, filter.typed);
    Click(journal, filter.button);
    EXPECT_EQ(lines->RowCount(), filter.lines) << filter.button;
    EXPECT_EQ(TextOf(journal, "LblSum"), filter.total) << filter.button;
  }

  DoubleClickRow(Child<forms::DataGrid>(journal, "DataGrid4"), 0);
  EXPECT_EQ(TextOf(journal, "LblInf"), "заказ № 1");
  Click(journal, "CmdFileCSV");
  Press(Qt::Key_Return);
  // The moment of sale cannot be known beforehand, so it is read from the grid.
  const QString soldAt = lines->Text(0, 7);
  EXPECT_EQ(TakeSavedCsv(office.prompts).mid(4),
            QStringList({"7;Квас 'Хлібний' 1л;2;24,90;4,98;44,82;5;" + soldAt + ";1;1;;",
                         "1;Хлеб белый;1;12,50;1,25;11,25;5;" + soldAt + ";1;1;;", "", ";;;;ИТОГО:;56,07"}));
}

}  // namespace
