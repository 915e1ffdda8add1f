/*
 * Covers two upkeep windows: one deletes old sales up to a chosen day, the other takes goods out
 * of a register's open receipt. The purge runs in the normal and the Plim mode, which touch
 * different tables. Sample rows are placed around midnight to show that the chosen day is deleted
 * whole. Row counts in four tables, or the lines logged in SPION, then show exactly what went.
 */
#include <gmock/gmock.h>

#include "support/office/back_office.h"

namespace {

using namespace support;
using testing::ElementsAre;

class Maintenance : public testing::Test {
 protected:
  // Fixed at 10 December, so that the purge date offered, seven days earlier, is 03.12.2024.
  Maintenance() { office.machine.clock.now = QDateTime({2024, 12, 10}, {8, 5}); }

  void AddSales() {
    // The last two times are one second apart across midnight: a purge up to 1 December must take
    // the first and leave the second.
    for (const char* time : {"2024-11-30 10:00:00", "2024-12-01 23:59:59", "2024-12-02 00:00:00"}) {
      for (const QString column : {"PROD (DATETIME)", "KASSA (DAT)", "AKZMARK (DAT)"})
        shop.db.Execute("INSERT INTO " + column + " VALUES (?)", {time});
    }
    // Adds one log row per key, 2170 in all. Their DATETIME is text like "<5>", not a date, so
    // trimming this table cannot go by time.
    shop.db.Execute("INSERT INTO SPION (DATETIME,REZ) SELECT CONCAT('<',ID,'>'),0 FROM HOTKEYS");
  }
  QString RowsLeft() {
    return QString("%1 %2 %3 %4")
        .arg(shop.Count("PROD"))
        .arg(shop.Count("KASSA"))
        .arg(shop.Count("AKZMARK"))
        .arg(shop.Count("SPION"));
  }
  // The answer is queued before the click, because the question comes up while the click is
  // handled.
  void Purge(QWidget* dialog, bool confirm = true) {
    office.prompts.WillConfirm(confirm);
    Click(dialog, "CmdDel");
  }

  Shop shop;
  BackOffice office{shop};
};

TEST_F(Maintenance, PurgesUpToTheEndOfTheChosenDayOrNotAtAll) {
  AddSales();
  office.Start();
  QWidget* dialog = office.OpenWindow("mnuClearProd", "frmClear");
  EXPECT_EQ(TextOf(dialog, "Text4"), "03.12.2024");
  EXPECT_EQ(TextOf(dialog, "LabelProd"), "В таблице продаж 3 строк.\r\nПервая создана 30.11.2024 10:00:00");

  // November has 30 days, so this date is well formed but does not exist; the focus must go back
  // to the field.
  Fill(dialog, "Text4", "31.11.2024");
  Click(dialog, "CmdDel");
  EXPECT_TRUE(office.prompts.TakeMessage().startsWith("Введите значение в формате даты!"));
  EXPECT_EQ(Focused(), "Text4");
  Click(dialog, "CmdPlusD");
  PickDate(dialog, "MonthD", {2024, 11, 30});
  EXPECT_EQ(Focused(), "CmdDel");
  Purge(dialog, false);
  EXPECT_EQ(RowsLeft(), "3 3 3 2170");
  Purge(dialog);
  EXPECT_EQ(office.prompts.TakeMessage(), "Удалены записи по 23:59:59 30.11.2024");
  // With neither box ticked, only the sales and cash rows up to the day go; the other two tables
  // keep all their rows.
  EXPECT_EQ(RowsLeft(), "2 2 3 2170");
  EXPECT_FALSE(dialog->isVisible());

  office.OpenWindow("mnuClearProd", "frmClear");
  // The missing leading zero is accepted, and the final message repeats the date as typed.
  Fill(dialog, "Text4", "1.12.2024");
  Click(dialog, "Check1");
  Click(dialog, "Check2");
  ExpectAllOrNothing(shop, office.State().db, office.prompts, [&] { Purge(dialog); });
  EXPECT_EQ(office.prompts.TakeMessage(), "Удалены записи по 23:59:59 1.12.2024");
  // With both boxes ticked AKZMARK is purged by date too, and the log is cut down to 100 rows.
  EXPECT_EQ(RowsLeft(), "1 1 1 100");
  EXPECT_EQ(TextOf(dialog, "LabelProd"), "В таблице продаж 1 строк.\r\nПервая создана 02.12.2024 00:00:00");
}

TEST_F(Maintenance, InPlimModePurgesCashRowsOnly) {
  AddSales();
  office.Start(BackOffice::Mode::Plim);
  Click(office.window, "CmdDelProdPlim");
  QWidget* dialog = Window("frmClearPlim");
  EXPECT_EQ(TextOf(dialog, "LabelProd"), "В таблице продаж 3 строк.\r\nПервая создана 30.11.2024 10:00:00");
  Fill(dialog, "Text4", "01.12.2024");
  ExpectAllOrNothing(shop, office.State().db, office.prompts, [&] { Purge(dialog); });
  EXPECT_EQ(office.prompts.TakeMessage(), "Удалены записи по 23:59:59 01.12.2024");
  // Only KASSA shrinks, from 3 to 1; the PROD rows of the same times stay.
  EXPECT_EQ(RowsLeft(), "3 1 3 2170");
  EXPECT_EQ(TextOf(dialog, "LabelProd"), "В таблице реализации 1 строк. Первая создана 02.12.2024 00:00:00");
}

TEST_F(Maintenance, RemovesGoodsFromAnOpenReceiptAndLogsEveryLineOfThem) {
  // The same goods lie in register 1's receipt and must survive the removal from register 12's.
  shop.db.Execute("INSERT INTO CHECK1 (COD) VALUES (7)");
  shop.db.Execute(
      "INSERT INTO CHECK12 (COD,NAME,KOL,PRISE,COST)"
      " VALUES (9,'Хлеб',1,10,10), (7,'Д''жин',1.5,12345.67,18518.51), (7,'Д''жин',2,1.005,2.01), (8,'Сыр',1,5,5)");
  office.Start();
  QWidget* window = office.OpenWindow("mnuDelCheck", "frmDelChek");
  auto* grid = Child<forms::DataGrid>(window, "DataGrid1");
  Click(window, "CmdKas(12)");
  EXPECT_EQ(GridRows(grid)[1], "7|Д'жин|1,500|12345,67|18518,51");

  ClickRow(grid, 1);
  // One row is selected, yet both lines of goods 7 must go and be logged together.
  ExpectAllOrNothing(shop, office.State().db, office.prompts, [] { Press(Qt::Key_Escape); });
  EXPECT_THAT(shop.Rows("SELECT * FROM SPION"),
              ElementsAre("7|Д'жин|1.500|12345.670|10.12.2024 08:05:00|12|0|0",
                          "7|Д'жин|2.000|1.010|10.12.2024 08:05:00|12|0|0"));
  DoubleClickRow(grid, 1);
  EXPECT_THAT(GridRows(grid), ElementsAre("9|Хлеб|1,000|10,00|10,00"));

  // Without its table register 2 cannot be read, so the window must report that and go on showing
  // register 12.
  shop.db.Execute("DROP TABLE CHECK2");
  Click(window, "CmdKas(2)");
  EXPECT_NE(office.prompts.TakeMessage(), "");
  EXPECT_EQ(TextOf(window, "GridCaption"), "Касса 12");

  // The tick drops the chosen register, so Return in the grid afterwards has no receipt to delete
  // from.
  Tick(window, "Timer1");
  EXPECT_EQ(TextOf(window, "GridCaption"), "выберите кассу ...");
  Click(grid->viewport());
  Press(Qt::Key_Return);
  EXPECT_EQ(shop.Count("CHECK12") + shop.Count("CHECK1"), 2);
  // Two lines from the Escape and one from the double click; the last Return logged nothing.
  EXPECT_EQ(shop.Count("SPION"), 3);
}

}  // namespace
