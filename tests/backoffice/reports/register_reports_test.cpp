#include <gmock/gmock.h>

#include "support/office/back_office.h"
#include "support/saved_reports.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::Pair;

class RegisterReports : public testing::Test {
 protected:
  RegisterReports() {
    office.machine.clock.now = QDateTime({2024, 3, 15}, {9, 30, 15});
    shop.Set(common::setting::kShiftHour, 6);
    shop.AddGoods({.code = 1, .name = "Водка", .price = "150", .barcode = "0482", .extraBarcodes = {"483"}});
    shop.AddGoods({.code = 2, .name = "Батон", .price = "12,50", .parts = 4});
    shop.AddGoods({.code = 3, .name = "Гречка", .price = "12,50"});
    office.Start(BackOffice::Mode::Register);
    shop.db.Execute(
        "INSERT INTO REGISTR (COD,DOC,DOCTYP,DATEDOC,KOL,SUMM,OSTKOL,RUN) VALUES"
        " (1,1,1,'2024-02-20 10:00:00',1000000,100000000,1000000,1),"
        " (1,2,1,'2024-03-01 06:00:00',10000,1200000,1010000,1),"  // exactly at the start
        " (1,3,0,'2024-03-02 00:00:00',-3500,0,1006500,1),"
        " (1,4,0,'2024-03-03 23:00:00',500,0,1007000,1),"  // more was returned than sold
        " (1,5,7,'2024-03-04 09:05:00',-1000,0,1006000,1),"
        " (1,6,4,'2024-03-05 10:00:00',-2000,0,1004000,1),"
        " (1,7,3,'2024-03-06 10:00:00',-9000,0,0,0),"        // not posted
        " (1,8,2,'2024-04-01 06:00:00',-4000,0,1000000,1),"  // exactly at the end
        " (2,6,4,'2024-03-05 10:00:00',500,0,500,1),"
        " (2,9,3,'2024-03-07 10:00:00',-2000,0,-1500,1),"
        " (99,9,3,'2024-03-07 10:00:00',-2000,0,-2000,1)");  // no longer in the catalog
  }

  QStringList Csv(QWidget* window, const QString& button) {
    Click(window, button);
    return TakeSavedCsv(office.prompts);
  }
  SavedSheet Sheet(QWidget* window, const QString& button) {
    Click(window, "Check3");
    Click(window, button);
    return TakeOpenedSheet(office.machine.programs);
  }

  Shop shop;
  BackOffice office{shop};
};

TEST_F(RegisterReports, StockIsValuedOncePerItemAtTheEndOfTheShift) {
  QWidget* const window = office.OpenWindow("mnuReportSaldo", "FormTabOst");
  Click(window, "Check1");
  EXPECT_THAT(Csv(window, "CmdOst"),
              ElementsAre("Ostatk_20240315_093015.csv", ";;ОСТАТКИ ТОВАРОВ", ";;на конец смены 15.03.2024",
                          "№;Код;Наименование;ШтрихКод;Кол-во;Цена;Сумма;Цена_зак;Наценка;",
                          "1;2;Батон;0; -1,500; 12,50; -18,75; 0,00; -100%;",
                          "2;1;Водка;0482; 1 004,000; 150,00; 150 600,00; 120,00; 25,0%;",
                          ";;ИТОГО;;;; 150 581,25;;;", ";;;;;;;;;"));

  Click(window, "CmdPlus1");
  PickDate(window, "Month1", {2024, 2, 29});
  const SavedSheet sheet = Sheet(window, "CmdOst");
  EXPECT_THAT(sheet.rows,
              ElementsAre("*ОСТАТКИ ТОВАРОВ", "на конец смены 29.02.2024",
                          "№|Код|Наименование|ШтрихКод|Кол-во|Цена|Сумма|ЦенаЗак|Наценка",
                          "4|1|Водка|0482|#1010|#150|#151500|#120|25,0%", "||*ИТОГО||||*#151500"));
  EXPECT_THAT(sheet.widths, ElementsAre(4, 6, 40, 18, 9, 9, 9, 9, 9));
  EXPECT_THAT(sheet.heights, ElementsAre(Pair(3, 25), Pair(5, 23)));
}

TEST_F(RegisterReports, StockIsListedInTheChosenOrder) {
  QWidget* const window = office.OpenWindow("mnuReportSaldo", "FormTabOst");
  const std::pair<QString, QString> cases[] = {
      {"Option1(1)", "123"}, {"Option1(2)", "231"}, {"Option1(3)", "132"}, {"Option1(0)", "213"}};
  for (const auto& [option, expected] : cases) {
    Click(window, option);
    QString codes;
    for (const QString& line : Csv(window, "CmdOst").mid(4)) codes += line.section(';', 1, 1);
    EXPECT_EQ(codes, expected) << option;
  }

  shop.db.Execute("DELETE FROM TOVAR");
  Click(window, "CmdOst");
  EXPECT_EQ(office.prompts.TakeMessage(), "Нет данных!");
}

TEST_F(RegisterReports, AnItemsDocumentsLeadFromItsOpeningToItsClosingBalance) {
  QWidget* const window = office.OpenWindow("mnuReportRun", "FormTabRun");
  EXPECT_FALSE(Child(window, "CmdRun")->isEnabled());
  Click(window, "CmdTov");
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Return}) Press(key);
  EXPECT_EQ(Focused(), "CmdRun");
  EXPECT_THAT(Csv(window, "CmdRun"),
              ElementsAre("Tovar_1_20240315_093015.csv", ";;ДВИЖЕНИЕ ТОВАРА 1 Водка ПО ДОКУМЕНТАМ",
                          ";;за период с 01.03.2024 по 01.04.2024",
                          "Документ;№;ДатаВремя;ОстатокНАЧ;Приход;Реализац;РасходПроч;ОстатокКОН;;",
                          ";;; 1 000,000;;;;;;",  //
                          "Приходная накладная;2;01.03.2024 6:00:00;; 10,000;;; 1 010,000;;",
                          "Дневной Отчёт;3;02.03.2024;;; 3,500;; 1 006,500;;",
                          "Дневной Отчёт;4;03.03.2024 23:00:00;;;;; 1 007,000;;",
                          "Перемещение РАСХОД;5;04.03.2024 9:05:00;;;;; 1 006,000;;",
                          "ИНВЕНТАРИЗАЦИЯ;6;05.03.2024 10:00:00;;;; 2,000; 1 004,000;;",
                          "ИТОГО;;; 1 000,000; 10,000; 3,000; 2,000; 1 004,000;;"));

  PickPeriod(window, {2024, 4, 1}, {2024, 4, 2});
  const SavedSheet sheet = Sheet(window, "CmdRun");
  EXPECT_THAT(sheet.rows,
              ElementsAre("|*ДВИЖЕНИЕ ТОВАРА 1 Водка ПО ДОКУМЕНТАМ", "|за период с 01.04.2024 по 02.04.2024",
                          "Документ|№|ДатаВремя|ОстатокНАЧ|Приход|Реализац|РасходПроч|ОстатокКОН", "|||#1004",
                          "Расходная накладная|#8|01.04.2024 6:00:00|||#4||#1000",
                          "||*ИТОГО|*#1004|*#0|*#4|*#0|*#1000"));
  EXPECT_THAT(sheet.widths, ElementsAre(20, 6, 18, 11, 11, 11, 11, 11));

  PickPeriod(window, {2024, 5, 1}, {2024, 6, 1});
  Click(window, "CmdRun");
  EXPECT_EQ(office.prompts.TakeMessage(), "Нет данных!");
}

TEST_F(RegisterReports, TheSummaryHasALineForEachItemThatMoved) {
  QWidget* const window = office.OpenWindow("mnuReportRun", "FormTabRun");
  EXPECT_THAT(Csv(window, "CmdRunAll"),
              ElementsAre("Tovar_ALL_20240315_093015.csv", ";ДВИЖЕНИЕ ТОВАРА",
                          ";за период с 01.03.2024 по 01.04.2024",
                          "Код;Наименование;ОстатокНАЧ;Приход;Реализац;РасходПроч;ОстатокКОН;;",
                          "1;Водка; 1 000,000; 10,000; 3,000; 2,000; 1 004,000;;",
                          "2;Батон; 0,000; 0,500;; 2,000; -1,500;;"));

  const SavedSheet sheet = Sheet(window, "CmdRunAll");
  EXPECT_THAT(sheet.rows, ElementsAre("|*ДВИЖЕНИЕ ТОВАРА", "|за период с 01.03.2024 по 01.04.2024",
                                      "Код|Наименование|ОстатокНАЧ|Приход|Реализац|РасходПроч|ОстатокКОН",
                                      "#1|Водка|#1000|#10|#3|#2|#1004", "#2|Батон|#0|#0.5||#2|#-1.5"));
  EXPECT_THAT(sheet.widths, ElementsAre(6, 40, 12, 12, 12, 12, 12));
}

}  // namespace
