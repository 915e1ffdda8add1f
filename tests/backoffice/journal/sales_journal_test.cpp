/*
 * Tests the sales journal through its window: the lines sold, the receipts beside them, the
 * annulments, the orders and the files saved from these views. The fixture fills the shop and
 * opens the window; the tests fill boxes, press buttons or keys, and compare grids, labels and
 * prompts with exact texts. Filters leave state behind, such as the period, the boxes and the
 * excise kind, so the order of the cases in a table often matters. The paging tests work out the
 * expected rows with queries of their own and then write to the database through the shop's
 * connection before the grid has read all its pages.
 */
#include <QDir>

#include "backoffice/journal/journal_fixture.h"
#include "backoffice/journal/sales_queries.h"
#include "platform/system/text_file.h"

namespace {

using namespace support;

struct SalesJournal : JournalFixture {
  QString Goods() const { return Cells("DataGrid3", {0}); }
  QString Receipts() const { return Cells("DataGrid4", {6, 7}); }
  QString Summary() const { return Texts({"LblInf", "LblSum", "LblKol"}); }
  QString Boxes() const { return Texts({"Text1", "Text2", "Text3", "Text5", "Text7"}); }
  void Push(const QString& button) const { Click(window, button); }
  void FillBoxes() const {
    for (const auto& [box, text] : std::map<QString, QString>{
             {"Text1", "101"}, {"Text2", "7"}, {"Text3", "2"}, {"Text5", "15"}, {"Text7", "1"}}) {
      Fill(window, box, text);
    }
  }

  QString ReportFolder() const { return office.machine.home.Path("Report"); }
  /// Saves the view and returns the lines of the file, whose name must start so.
  QStringList Save(const QString& prefix) {
    // The first press opens the folder picker, the second saves.
    Push("CmdFileCSV");
    Push("CmdFileCSV");
    const QString path = ReportFolder() + '/' + prefix + "_20240305_123015.csv";
    EXPECT_EQ(office.prompts.TakeMessage(), "Выгрузка в файл " + path + "\n\rуспешно завершена!");
    return sys::ReadLines(path);
  }

  QWidget* window = office.Start();
};

TEST_F(SalesJournal, OpensOnTodaysShiftFromItsFirstSecondToItsLast) {
  // The return 1/8 is a line with a negative quantity, but has no row among the receipts.
  EXPECT_EQ(GridRows(window, "DataGrid3"),
            QStringList({"101|Хлеб|2,000|10,00|2,000|18,000|1|05.03.2024 8:00:00|1|7|15|1|",
                         "102|Вино;0,7|1,000|1200,00|120,000|1080,000|1|05.03.2024 8:00:00|1|7|15|1|",
                         "101|Хлеб|0,500|10,01|0,000|5,005|2|05.03.2024 9:00:00|2|3|||",
                         "101|Хлеб|-1,000|10,00|0,000|-10,000|1|05.03.2024 10:00:00|1|8|||",
                         "103|Табак|1,000|50,00|0,000|50,000|2|06.03.2024 7:59:59|2|7||2|"}));
  EXPECT_EQ(GridRows(window, "DataGrid4"),
            QStringList({"1220,00|122,000|1098,00|1|Продажа|05.03.2024 08:00:00|1|7|",
                         "5,01|0,000|5,01|2|Заказ|05.03.2024 09:00:00|2|3|",
                         "50,00|0,000|50,00|2|Продажа|06.03.2024 07:59:59|2|7|"}));
  // 18 + 1080 + 5.005 - 10 + 50 = 1143.005, shown rounded as 1 143,01.
  EXPECT_EQ(Summary(), "05.03.2024|1 143,01|");
  EXPECT_EQ(Grid("DataGrid3")->CurrentRow(), 4);
  EXPECT_EQ(Focused(), "DataGrid3");
}

TEST_F(SalesJournal, EachFilterNarrowsTheLinesAndTheReceiptsAndKeepsOnlyItsOwnBox) {
  // The order counts: CmdFiltr narrows the lines alone, so its receipts are those that CmdOfc
  // left. Its quantity is 2 + 0.5 - 1 = 1.5 and its sum 18 + 5.005 - 10 = 13.005. CmdNOpl and
  // CmdFisk leave the goods and terminal boxes filled but do not filter by them: the open order is
  // of terminal 2 while the box says 1.
  const struct {
    QString button, goods, receipts, summary, boxes;
  } cases[] = {
      {"CmdTerm", "101 102 101", "1/7", "05.03.2024|1 088,00|", "||||1"},
      {"CmdFilCheck", "101 102", "1/7", "заказ № 7|1 098,00|3,000", "|7|||1"},
      {"CmdOfc", "101 103", "2/3 2/7", "05.03.2024|55,01|", "||2||"},
      {"CmdFiltr", "101 101 101", "2/3 2/7", "05.03.2024|13,01|1,500", "101||||"},  // the receipts stay
      {"CmdDKart", "101 102", "1/7", "05.03.2024|1 220,00|", "|||15|"},             // before the discount
      {"CmdNOpl", "101", "2/3", "05.03.2024|5,01|0,500", "101||||1"},
      {"CmdFisk", "101 102", "1/7 2/7", "05.03.2024 фискальные ФП-1:Акцизный|1 098,00|3,000", "101||||1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    FillBoxes();
    Push(c.button);
    EXPECT_EQ(Goods(), c.goods);
    EXPECT_EQ(Receipts(), c.receipts);
    EXPECT_EQ(Summary(), c.summary);
    EXPECT_EQ(Boxes(), c.boxes);
  }
}

TEST_F(SalesJournal, TheCheckBoxesChooseTheFiscalRegister) {
  // The first register is ticked from the start, so this push chooses both: 1098 + 50 = 1148.
  Push("CheckFP2");
  Push("CmdFisk");
  EXPECT_EQ(Summary(), "05.03.2024 фискальные ВСЕ|1 148,00|4,000");
  Push("CheckFP1");
  Push("CmdFisk");
  EXPECT_EQ(Summary(), "05.03.2024 фискальные ФП-2:ЕдНалог|50,00|1,000");
  Push("CheckFP2");
  // Now neither is ticked; the filter is refused and the line of the last one stays.
  Push("CmdFisk");
  EXPECT_EQ(office.prompts.TakeMessage(), "Выберите фискальный регистратор!");
  EXPECT_EQ(Goods(), "103");
}

TEST_F(SalesJournal, ARefusedBoxIsEmptiedAndNothingElseChanges) {
  const QString summary = Summary();
  // 99999999999 is a whole number, but too large for a 32-bit integer. CmdFilCheck needs two
  // boxes, and each has its own message.
  const struct {
    QString box, typed, button, message;
  } cases[] = {
      {"Text7", "1,5", "CmdTerm", "Введите целое числовое значение!"},
      {"Text3", "1 OR 1", "CmdOfc", "Введите целое числовое значение!"},
      {"Text5", "99999999999", "CmdDKart", "Введите целое числовое значение!"},
      {"Text2", "", "CmdFilCheck", "Введите номер заказа!"},
      {"Text7", "-5", "CmdFilCheck", "Введите номер терминала!"},
  };
  for (const auto& c : cases) {
    FillBoxes();
    Fill(window, c.box, c.typed);
    Push(c.button);
    EXPECT_EQ(office.prompts.TakeMessage(), c.message) << c.typed;
    // Joined, the two equal the box's name only if it has the focus and holds no text.
    EXPECT_EQ(Focused() + TextOf(window, c.box), c.box);
    EXPECT_EQ(Summary(), summary);
  }
  Press(Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(SalesJournal, TheWholePeriodLastsUntilADateIsPicked) {
  Push("CmdAll");
  EXPECT_EQ(Receipts(), "1/6 1/7 2/3 2/7 1/9");
  EXPECT_EQ(Summary(), "за весь период||");
  EXPECT_FALSE(Child(window, "CmdDat")->isEnabled());
  Fill(window, "Text1", "101");
  Press(Qt::Key_Return);
  // Goods 101 over the whole period: 10 + 18 + 5.005 - 10 + 10 = 33.005, and a quantity of 1 + 2 +
  // 0.5 - 1 + 1 = 3.5.
  EXPECT_EQ(Summary(), "весь период|33,01|3,500");

  Push("CmdPlus");
  PickDate(window, "Month0", {2024, 3, 4});
  EXPECT_EQ(TextOf(window, "LblInf"), "весь период");
  Press(Qt::Key_Return);
  // The shift of 4 March runs to 7:59:59 on the 5th, the very second of receipt 1/6.
  EXPECT_EQ(Receipts(), "1/6");
  EXPECT_EQ(Summary(), "04.03.2024|10,00|");
}

TEST_F(SalesJournal, TheShiftHourIsStoredAtOnceAndUsedByTheNextFilter) {
  shop.Set(common::setting::kShiftHour, std::nullopt);
  window = office.Start();
  // Without an hour the day runs from midnight: 1/6 comes in and 2/7, sold on the 6th, drops out.
  EXPECT_EQ(Receipts(), "1/6 1/7 2/3");
  Push("CmdPlus");
  EXPECT_EQ(office.prompts.TakeMessage(), "Не установлено начало смены!!!");

  PickEntry(window, "Combo1", "23");
  EXPECT_EQ(shop.Value("SELECT N8 FROM CONST WHERE COD=5"), "23");
  // The hour is already in CONST, but the grids keep their rows until a filter is pressed.
  EXPECT_EQ(Receipts(), "1/6 1/7 2/3");
  Push("CmdDat");
  EXPECT_EQ(Receipts(), "2/7 1/9");
}

TEST_F(SalesJournal, TheExciseKindNarrowsOnlyTheLinesOfAPeriodFilter) {
  // CmdNOpl pays no heed to the kind and lists goods 101 under Алкоголь; CmdDat and CmdAll narrow
  // the lines by it and name it in the label.
  const struct {
    QString kind, button, goods, summary;
  } cases[] = {
      {"Сигареты", "CmdDat", "103", "05.03.2024 Сигареты|50,00|"},
      {"НЕакциз", "CmdDat", "101 101 101", "05.03.2024 НЕ акциз|13,01|"},
      {"Алкоголь", "CmdNOpl", "101", "05.03.2024|5,01|0,500"},
      {"Алкоголь", "CmdAll", "102", "за весь период: Алкоголь||"},
  };
  for (const auto& c : cases) {
    PickEntry(window, "Combo2", c.kind);
    Push(c.button);
    EXPECT_EQ(Goods(), c.goods) << c.summary;
    EXPECT_EQ(Summary(), c.summary);
  }
  // Only 1/7 holds alcohol, yet all five receipts are listed.
  EXPECT_EQ(Receipts(), "1/6 1/7 2/3 2/7 1/9");
}

TEST_F(SalesJournal, AnnulmentsGoByCalendarDayAndFillTheBoxes) {
  Push("CmdDG1");
  EXPECT_EQ(GridRows(window, "DataGrid11"), QStringList({"201|Соль|1,5|4,00|05.03.2024 01:00:00|1|1|",
                                                         "202|Чай|1|30,00|05.03.2024 15:00:00|2|9|Ольга"}));
  EXPECT_FALSE(Grid("DataGrid3")->isVisible() || Child(window, "CmdDKart")->isEnabled());

  FillBoxes();
  DoubleClickRow(Grid("DataGrid11"), 1);
  // The row gives goods 202, KAS 9 and terminal 2; the 7 and the 15 are what FillBoxes put there,
  // since the row leaves those two boxes alone.
  EXPECT_EQ(Boxes(), "202|7|9|15|2");
  EXPECT_EQ(Focused(), "CmdFiltr");
  Push("CmdOfc");
  EXPECT_EQ(Cells("DataGrid11", {0}), "202");
}

TEST_F(SalesJournal, AnOrderLeadsToItsLinesAndALineToItsGoods) {
  // The order is paid: a second cash row of the same receipt.
  shop.db.Execute("INSERT INTO KASSA (TER,NUM,SUM1,N4,TIM) VALUES (2,3,5.01,3,'2024-03-05 09:40:00')");
  Push("CmdDG2");
  // Two cash rows, one order: 2/3 is listed once, and the second row shows only as the closing
  // time 9:40:00 in the last column. The return 1/8 is not listed.
  EXPECT_EQ(Cells("DataGrid2", {0, 1}), "1/7 2/3 2/7");
  EXPECT_EQ(GridRows(window, "DataGrid2")[1],
            "2|3|4|2|Заказ|5,01|0,000|5,01|0|05.03.2024 09:00:00|05.03.2024 09:00:00||05.03.2024 9:40:00");

  DoubleClickRow(Grid("DataGrid2"), 0);
  EXPECT_EQ(Focused(), "DataGrid3");
  EXPECT_EQ(Goods(), "101 102");
  Press(Qt::Key_Return);
  EXPECT_EQ(Boxes(), "102|7|1|15|1");
  Press(Qt::Key_Return);
  EXPECT_EQ(Goods(), "102");

  // A receipt is found outside the shift too, and by the last two digits of the terminal.
  Fill(window, "Text7", "101");
  Fill(window, "Text2", "9");
  Press(Qt::Key_Return);
  EXPECT_EQ(Receipts(), "1/9");
}

TEST_F(SalesJournal, AFailedQueryLeavesTheRowsWithTheirTotal) {
  const QString before = Goods() + Receipts() + Summary();
  PickEntry(window, "Combo2", "Сигареты");
  // Only a query with SUM( in it fails, so the rows of the new filter may have been read by then;
  // they must not show beside the old total.
  office.State().db.Observe([](const QString& sql) {
    if (sql.contains("SUM(")) throw Error("сбой");
  });
  Push("CmdDat");
  EXPECT_EQ(office.prompts.TakeMessage(), "Неправильно введена дата!\nсбой");
  EXPECT_EQ(Goods() + Receipts() + Summary(), before);
}

TEST_F(SalesJournal, ASaleMadeWhileItReadsIsInNeitherTheRowsNorTheTotal) {
  const QString before = Goods() + Summary();
  shop.Disconnect(office.State().db);  // as after a night without work
  office.State().db.Observe([&](const QString& sql) {
    // The sale is written through the shop's own connection in the middle of the journal's
    // reading. Its time lies in the shift, so rows or a total read from later data would differ
    // from those before.
    if (sql.contains("SUM("))
      shop.db.Execute("INSERT INTO PROD (COD,KOL,PRISE,DATETIME) VALUES (1,1000,1000,'2024-03-05 12:00:00')");
  });
  Push("CmdDat");
  EXPECT_EQ(Goods() + Summary(), before);
}

TEST_F(SalesJournal, ALongListIsWholeAndInOrderAndAFailureWhileScrollingIsToldOnce) {
  constexpr int kLines = 1000;
  std::vector<db::Values> lines;
  QStringList codes;
  for (int code = 0; code < kLines; ++code) {
    lines.push_back({code, 9, office.machine.clock.Now().addSecs(-code)});
    // Each line is a second earlier than the one before, so the grid, which goes by time, ends
    // with code 0.
    codes.prepend(QString::number(code));
  }
  shop.db.InsertRows("PROD", "COD,TER,DATETIME", lines);
  Fill(window, "Text7", "9");
  Push("CmdTerm");
  EXPECT_EQ(Goods(), codes.join(' '));

  // Read anew, so that the middle of the list is not yet held and moving there needs a query,
  // which then fails.
  Push("CmdTerm");
  office.State().db.Observe([](const QString&) { throw Error("сбой"); });
  Grid("DataGrid3")->SetCurrentRow(kLines / 2);
  Settle();
  EXPECT_EQ(office.prompts.TakeMessage(), "сбой");
  office.State().db.Observe({});
  // Title, blank line and headings come before the lines, a blank line and the total after them:
  // 1005 in all. The failed reading has not spoiled the view.
  EXPECT_EQ(Save("ProdTerm").size(), 3 + kLines + 2);
}

// Pages are read by their place or beside a page already read; lines of one second, and lines without a
// time, cross their edges.
TEST_F(SalesJournal, PagesReadInAnyOrderHoldEachLineOnceAndLaterSalesStayOut) {
  constexpr int kLines = 950;
  std::vector<db::Values> lines;
  for (int code = 0; code < kLines; ++code) {
    // 250 lines get no time; the others share six seconds, from nine to four before the clock's.
    const db::Value time = code < 250 ? db::Value() : office.machine.clock.Now().addSecs(code / 150 - 10);
    lines.push_back({code, 9, time});
  }
  std::ranges::reverse(lines);  // so that the IDs run against the codes
  shop.db.InsertRows("PROD", "COD,TER,DATETIME", lines);
  // The cases for one terminal come first, because CmdAll makes the whole period last. The time
  // bound leaves out the 250 lines without a time; TRUE brings them in, along with the fixture's
  // own.
  const struct {
    const char* button;
    const char* where;
    std::vector<int> rows;  ///< read first
    bool backwards;
  } cases[] = {
      {"CmdTerm", "TER=9 AND DATETIME>='2024-03-05 08:00'", {}, false},
      {"CmdTerm", "TER=9 AND DATETIME>='2024-03-05 08:00'", {}, true},
      {"CmdAll", "TRUE", {}, false},
      {"CmdAll", "TRUE", {}, true},
      {"CmdAll", "TRUE", {500, 499, 501, 120}, false},
  };
  for (const auto& c : cases) {
    Fill(window, "Text7", "9");
    Push(c.button);
    const QStringList expected =
        shop.Rows(QString("SELECT COD FROM PROD WHERE %1 ORDER BY DATETIME,ID").arg(c.where));
    // Under CmdAll this sale falls before the fixture's two lines of 6 March, and the next one,
    // without a time, before all timed lines, so each would push later rows down.
    shop.db.Execute("INSERT INTO PROD (COD,TER,DATETIME) VALUES (9999,9,?)", {office.machine.clock.Now()});
    shop.db.Execute("INSERT INTO PROD (COD,TER) VALUES (9999,9)");
    forms::DataGrid* const grid = Grid("DataGrid3");
    ASSERT_EQ(grid->RowCount(), expected.size()) << c.button;
    std::vector<int> rows = c.rows;
    for (int row = 0; row < grid->RowCount(); ++row) rows.push_back(row);
    if (c.backwards) std::ranges::reverse(rows);
    for (const int row : rows) ASSERT_EQ(grid->Text(row, 0), expected[row]) << c.button << ' ' << row;
    shop.db.Execute("DELETE FROM PROD WHERE COD=9999");
  }
}

// The receipts grid's rows, read a page at a time, against a reading of all its receipts' keys at once.
// Several desks' receipts share their first seconds, and their cash rows were written in another order than
// their terminals and numbers, so that pages begin inside such ties; some of them sold without a time, some
// before or after the shift too, and some have a first cash row of no sum or a second one.
TEST_F(SalesJournal, ReceiptsReadAPageAtATimeAreThoseOfAllTheKeysInTheirOrder) {
  constexpr int kReceipts = 900;
  const QDateTime shiftStart({2024, 3, 5}, {8, 0});
  const auto terminalOf = [](int receipt) { return 3 + receipt % 3; };
  std::vector<db::Values> lines;
  for (int receipt = 0; receipt < kReceipts; ++receipt) {
    const db::Values sold = {receipt, terminalOf(receipt), 100 + receipt};
    // Dividing by 6 gives up to six neighbours one first second. Every tenth receipt starts the
    // day before, out of the shift: receipt 9 at 8:00:01 on the 4th.
    const QDateTime first =
        (receipt % 10 == 9 ? shiftStart.addDays(-1) : shiftStart.addSecs(3600)).addSecs(receipt / 6);
    for (int line = 0; line <= receipt % 3; ++line)
      lines.push_back(
          {sold[0], sold[1], sold[2], receipt % 100 == 1 ? db::Value() : first.addSecs(60 * line)});
    if (receipt % 100 == 2) lines.push_back({sold[0], sold[1], sold[2], db::Value()});
    // For the shift this line counts for nothing; over the whole period it becomes the receipt's
    // first time, 7:00:00.
    if (receipt % 50 == 0) lines.push_back({sold[0], sold[1], sold[2], shiftStart.addSecs(-3600)});
    if (receipt % 50 == 25) lines.push_back({sold[0], sold[1], sold[2], shiftStart.addDays(1).addSecs(60)});
  }
  // Cash rows of no sum come first, so that they are the receipts' first; receipt 150 has no other.
  std::vector<db::Values> cashRows;
  for (int receipt = 0; receipt < kReceipts; ++receipt) {
    // PERS is 7 here, 8 on the second rows below and the terminal's number on the row to be shown,
    // so a wrongly chosen cash row is seen by its PERS.
    if (receipt % 10 == 3 || receipt == 50) cashRows.push_back({terminalOf(receipt), 100 + receipt, 7, 0});
  }
  for (int written = 0; written < kReceipts; ++written) {
    // 379 and 900 have no common divisor, so this visits each receipt once, in the order 0, 379,
    // 758, 237 and so on.
    const int receipt = written * 379 % kReceipts;
    if (receipt != 50) cashRows.push_back({terminalOf(receipt), 100 + receipt, terminalOf(receipt), 10});
    if (receipt % 10 == 4) cashRows.push_back({terminalOf(receipt), 100 + receipt, 8, 20});
  }
  std::ranges::reverse(lines);  // so that the IDs of the lines run against their times
  shop.db.InsertRows("PROD", "COD,TER,NUM,DATETIME", lines);
  shop.db.InsertRows("KASSA", "TER,NUM,PERS,SUM1", cashRows);
  // The open order 2/3 is paid: a second cash row, which it does not show.
  shop.db.Execute("INSERT INTO KASSA (TER,NUM,PERS,SUM1,N4) VALUES (2,3,9,5.01,3)");
  // The highest IDs so far; what a case adds lies above them and is deleted at its end.
  const QString lastLine = shop.Value("SELECT MAX(ID) FROM PROD");
  const QString lastCash = shop.Value("SELECT MAX(ID) FROM KASSA");

  const QString shift = "PROD.DATETIME>='2024-03-05 08:00' AND PROD.DATETIME<'2024-03-06 08:00'";
  const struct {
    const char* button;
    QString where;
    std::vector<int> rows;  ///< read first
    bool backwards;
  } cases[] = {
      {"CmdDat", shift, {}, false},
      {"CmdDat", shift, {}, true},
      {"CmdDat", shift, {400, 399, 401, 120}, false},
      {"CmdDat", shift, {600, 90}, true},
      {"CmdTerm", "KASSA.TER=4 AND " + shift, {}, false},
      {"CmdAll", "TRUE", {}, false},
      {"CmdAll", "TRUE", {}, true},
      {"CmdAll", "TRUE", {450, 700, 20}, false},
      {"CmdTerm", "KASSA.TER=4", {}, true},  // over the whole period, which lasts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Fill(window, "Text7", "4");
    Push(c.button);
    // A receipt's place is its earliest line within the filter, then its lowest cash row with a
    // sum above 0. The join pairs each cash row with each line of the receipt, which MIN does not
    // mind. NULL sorts first, so receipts without any time lead the list under TRUE.
    const QStringList expected = shop.Rows(
        "SELECT KASSA.PERS,IFNULL(DATE_FORMAT(LISTED.FIRST,'%d.%m.%Y %T'),''),KASSA.TER,KASSA.NUM FROM KASSA"
        " JOIN (SELECT SQL_BIG_RESULT MIN(KASSA.ID) AS ID,MIN(PROD.DATETIME) AS FIRST"
        " FROM KASSA JOIN PROD ON PROD.TER=KASSA.TER AND PROD.NUM=KASSA.NUM WHERE KASSA.SUM1>0 AND " +
        c.where +
        " GROUP BY KASSA.TER,KASSA.NUM) AS LISTED ON LISTED.ID=KASSA.ID ORDER BY LISTED.FIRST,LISTED.ID");
    // Written after the grid was read: a new receipt, earlier lines of two listed ones, and a sum for the
    // return and for a receipt that had none.
    shop.db.Execute("INSERT INTO PROD (COD,TER,NUM,DATETIME) VALUES (1,4,5000,?),(1,4,107,?),(1,4,551,?)",
                    {shiftStart.addSecs(7200), shiftStart, shiftStart.addSecs(3630)});
    // Receipt 107 had its first line at 9:00:01 and 551 at 9:01:15; the lines just added would
    // move them to 8:00:00 and 9:00:30 if a page were read from the new data.
    shop.db.Execute("INSERT INTO KASSA (TER,NUM,PERS,SUM1) VALUES (4,5000,4,10),(1,8,1,10),(5,150,5,10)");
    forms::DataGrid* const grid = Grid("DataGrid4");
    ASSERT_EQ(grid->RowCount(), expected.size());
    std::vector<int> rows = c.rows;
    for (int row = 0; row < grid->RowCount(); ++row) rows.push_back(row);
    if (c.backwards) std::ranges::reverse(rows);
    for (const int row : rows) {
      const QString shown = QStringList{grid->Text(row, backoffice::receipt_total::Cod),
                                        grid->Text(row, backoffice::receipt_total::DateTime),
                                        grid->Text(row, backoffice::receipt_total::Ter),
                                        grid->Text(row, backoffice::receipt_total::Num)}
                                .join('|');
      ASSERT_EQ(shown, expected[row]) << row;
    }
    shop.db.Execute("DELETE FROM PROD WHERE ID>?", {lastLine});
    shop.db.Execute("DELETE FROM KASSA WHERE ID>?", {lastCash});
  }
}

TEST_F(SalesJournal, PurgedSalesLeaveTheJournal) {
  Push("CmdAll");
  QWidget* const purge = office.OpenWindow("mnuClearProd", "frmClear");
  Fill(purge, "Text4", "05.03.2024");
  office.prompts.WillConfirm();
  Click(purge, "CmdDel");
  office.prompts.TakeMessages();
  // No filter is pressed after the purge: the journal reads its grids anew by itself. Receipt 2/7
  // stays though it is of the 5th's shift, because it was sold on the 6th: the purge goes by
  // calendar day.
  EXPECT_EQ(Goods(), "103 101");
  EXPECT_EQ(Receipts(), "2/7 1/9");
}

TEST_F(SalesJournal, SavesEachViewAsItIsAtThatMoment) {
  Fill(window, "Text7", "2");
  Push("CmdTerm");
  Fill(window, "Text7", "55");
  // Changed after the filter was pressed, yet the file has the new name and price, so it does not
  // repeat the earlier reading. The semicolon in the name forces quotes, and 5.005 + 1500 gives 1
  // 505,01.
  shop.db.Execute("UPDATE PROD SET NAME='Табак;20',PRISE=1500000,SUM2=1500000 WHERE COD=103");
  EXPECT_EQ(
      Save("ProdTerm"),
      QStringList({";ПРОДАЖИ ПО ТЕРМИНАЛУ №2 ЗА 05.03.2024", "",
                   "Код;Наименование;Кол-во;Цена;Скидка;Сумма;Офиц;Дата Время;Терм;Заказ;Д.Карта;Статус",
                   "101;Хлеб;0,5;10,01;0,00;5,01;2;05.03.2024 9:00:00;2;3;;",
                   "103;\"Табак;20\";1;1 500,00;0,00;1 500,00;2;06.03.2024 7:59:59;2;7;;2", "",
                   ";;;;ИТОГО:;1 505,01"}));
  Push("CmdDG1");
  EXPECT_EQ(Save("Delete"), QStringList({";ТАБЛИЦА АННУЛЯЦИЙ", "",
                                         "Код;Наименование;Кол-во;Цена;Дата Время;Терм;Зак;Персонал",
                                         "201;Соль;1,500;4,00;05.03.2024 01:00:00;1;1",
                                         "202;Чай;1,000;30,00;05.03.2024 15:00:00;2;9;Ольга"}));
  Push("CmdDG2");
  EXPECT_EQ(
      Save("Zakaz").mid(0, 5),
      QStringList(
          {";;;;ЖУРНАЛ ЗАКАЗОВ", "",
           "Тер;Заказ;Стол;Код;Официант;Сумма;Скидка;Оплата;ДКарта;ЗаказНачало;ЗаказКонец;Исполнение;Закрыт",
           "1;7;;1;Продажа;1 220,00;122,00;1 098,00;15;05.03.2024 08:00:00;05.03.2024 08:00:00;;05.03.2024 8:00:00",
           "2;3;4;2;Заказ;5,01;0,00;5,01;0;05.03.2024 09:00:00;05.03.2024 09:00:00;"}));
}

TEST_F(SalesJournal, TheFilesNameAndTitleTellTheFilter) {
  PickEntry(window, "Combo2", "Алкоголь");
  // CmdDKart comes after CmdAll, so it covers the whole period and says so. The title of CmdAll
  // gives the first sale's time and the clock's as its bounds.
  const struct {
    QString button, prefix, title;
  } cases[] = {
      {"CmdDat", "ProdData", "ПРОДАЖИ ТОВАРА ЗА 05.03.2024 (Алкоголь)"},
      {"CmdFilCheck", "ProdChek", "КОПИЯ ЧЕКА(ЗАКАЗА) № 7        05.03.2024 8:00:00   1"},
      {"CmdFiltr", "ProdKod", "ПРОДАЖИ ТОВАРА (КОД=101) ЗА 05.03.2024"},
      {"CmdAll", "ProdALL",
       "ТАБЛИЦА ПРОДАЖ ЗА ПЕРИОД: с 05.03.2024 7:59:59 по 05.03.2024 12:30:15 (Алкоголь)"},
      {"CmdDKart", "ProdDKart", "ПРОДАЖИ ПО ДИСКОНТНОЙ КАРТЕ №15 ЗА весь период"},
  };
  for (const auto& c : cases) {
    FillBoxes();
    Push(c.button);
    const QStringList lines = Save(c.prefix);
    EXPECT_EQ(lines.first(), ';' + c.title);
    EXPECT_EQ(lines.last().contains("ИТОГО"), c.button != "CmdAll");
  }
}

TEST_F(SalesJournal, NoFileIsWrittenForAnotherKeyAnEmptyViewOrAMissingFolder) {
  // Opens the folder picker, presses one key in it and returns what was said; whichever of the
  // tested keys it is, the picker must close.
  const auto pressInPicker = [&](Qt::Key key) {
    Push("CmdFileCSV");
    Press(key);
    EXPECT_FALSE(Child(window, "Dir1")->isVisible());
    return office.prompts.TakeMessage();
  };
  EXPECT_EQ(pressInPicker(Qt::Key_A), "");
  Fill(window, "Text7", "9");
  Push("CmdTerm");
  EXPECT_EQ(pressInPicker(Qt::Key_Return), "Нет данных!");

  // Rows again, so that the missing folder is the only reason left to fail.
  Push("CmdDat");
  ASSERT_TRUE(QDir().rmdir(ReportFolder()));  // which only an empty folder allows
  const QString said = pressInPicker(Qt::Key_Return);
  EXPECT_TRUE(said.contains(ReportFolder()) && !said.contains("успешно")) << said;
}

}  // namespace
