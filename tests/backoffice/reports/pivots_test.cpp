#include <gmock/gmock.h>

#include "support/office/back_office.h"
#include "support/saved_reports.h"

namespace {

using namespace support;
using testing::ElementsAre;

class SalesPivots : public testing::Test {
 protected:
  SalesPivots() {
    office.machine.clock.now = QDateTime({2024, 3, 15}, {9, 30, 15});
    shop.Set(common::setting::kShiftHour, 6);
    shop.db.Execute("INSERT INTO KLIENT (COD,NAME) VALUES (1,'Анна')");
    shop.db.Execute("INSERT INTO DISCOUNT (REZ,BARCODE,PROZ) VALUES (40000,'0020',5)");
    AddSoldLines(shop, {
                           // Two desks have each closed a receipt 1.
                           {.time = "2024-02-29 06:00:00", .price = "1000", .discount = "50", .card = 40000},
                           {.time = "2024-02-29 06:00:00", .price = "200"},
                           {.time = "2024-02-29 06:30:00", .terminal = 2, .price = "50,01"},
                           // An order that runs through two hours and into the next business day.
                           {.time = "2024-03-02 04:59:59", .receipt = 2},
                           {.time = "2024-03-02 05:00:00", .receipt = 2},
                           {.time = "2024-03-02 06:00:00", .receipt = 2},
                       });
    office.Start();
  }

  QWidget* Open(const QString& item, const QString& name) {
    QWidget* const window = office.OpenWindow(item, name);
    PickPeriod(window, {2024, 2, 28}, {2024, 3, 3});
    return window;
  }
  QStringList Csv(QWidget* window, const QString& button) {
    Click(window, button);
    return TakeSavedCsv(office.prompts);
  }

  Shop shop;
  BackOffice office{shop};
};

TEST_F(SalesPivots, TheAverageCheckCountsReceiptsByTerminalAndNumber) {
  QWidget* const window = Open("mnuTabelChk", "FormTabChk");
  EXPECT_THAT(Csv(window, "CmdTab"),
              ElementsAre("AvgCheck_20240315_093015.csv", ";;СРЕДНИЙ ЧЕК ПО ОФИЦИАНТАМ",
                          ";;за период с  6:00:00 28.02.2024 по  6:00:00 03.03.2024",
                          "№;Код;Имя;Длина*Сумма;28.02.2024;29.02.2024;01.03.2024;02.03.2024;",
                          "1;1;Анна;2.0 * 410.00;;1.5 * 600.01;2.0 * 20.00;1.0 * 10.00;"));

  for (const char* choice : {"Option1(1)", "Check1", "Check3", "CmdTab"}) Click(window, choice);
  EXPECT_THAT(
      TakeOpenedSheet(office.machine.programs).rows,
      ElementsAre("*СРЕДНИЙ ЧЕК ПО КАССИРАМ", "за период с  6:00:00 28.02.2024 по  6:00:00 03.03.2024",
                  "Код|Имя|Длина*Сумма|28.02.2024|29.02.2024|01.03.2024|02.03.2024",
                  "#1||*2.0 * 426.67||1.5 * 625.01|2.0 * 20.00|1.0 * 10.00"));
}

TEST_F(SalesPivots, CardsHaveALineEachAndSoDoSalesWithoutOne) {
  EXPECT_THAT(Csv(Open("mnuTabelDk", "FormTabDk"), "CmdDisc"),
              ElementsAre("Discount_20240315_093015.csv", ";;ОТЧЁТ ПО ДИСКОНТНЫМ КАРТАМ",
                          ";;за период с 28.02.2024 по 03.03.2024",
                          "№;Код;Штрих;СУММА;28.02.2024;29.02.2024;01.03.2024;02.03.2024;",
                          "1;0;;280,01;;250,01;20,00;10,00;",  //
                          "2;40000;0020;950,00;;950,00;;;",    //
                          ";;ИТОГО;1 230,01;0,00;1 200,01;20,00;10,00;"));
}

TEST_F(SalesPivots, HoursStartAtTheShiftHourAndDaysAreInDateOrder) {
  QWidget* const window = Open("mnuTabelTime", "FormTabTim");
  const QString none(21, ';');
  const QString zeros = QString("0,00;").repeated(21);
  EXPECT_THAT(
      Csv(window, "CmdHr"),
      ElementsAre(
          "Hour_20240315_093015.csv", "Продажи по времени",
          "Дата;Всего;06:00+;07:00+;08:00+;09:00+;10:00+;11:00+;12:00+;13:00+;14:00+;15:00+;16:00+;"
          "17:00+;18:00+;19:00+;20:00+;21:00+;22:00+;23:00+;00:00+;01:00+;02:00+;03:00+;04:00+;05:00+;",
          "29.02.2024;1 200,01;1 200,01;" + none + ";;",  //
          "01.03.2024;20,00;;" + none + "10,00;10,00;",   //
          "02.03.2024;10,00;10,00;" + none + ";;",        //
          "ИТОГО:;1 230,01;1 210,01;" + zeros + "10,00;10,00;"));

  Click(window, "Check1");
  EXPECT_EQ(Csv(window, "CmdHr").last(), "ИТОГО:;1 280,01;1 260,01;" + zeros + "10,00;10,00;");
  EXPECT_THAT(Csv(window, "CmdChk"), ElementsAre("Count_20240315_093015.csv", "Заказы по времени", testing::_,
                                                 "29.02.2024;2,00;2,00;" + none + ";;",      //
                                                 "01.03.2024;1,00;;" + none + "1,00;1,00;",  //
                                                 "02.03.2024;1,00;1,00;" + none + ";;",      //
                                                 "ИТОГО:;4,00;3,00;" + zeros + "1,00;1,00;"));
}

TEST_F(SalesPivots, AChangeOfTabHidesThePersonPivotWithItsPeriod) {
  Open("mnuTabel", "FormTab");
  office.OpenTab("prod");
  EXPECT_EQ(FindWindow("FormTab"), nullptr);
  EXPECT_EQ(TextOf(office.OpenWindow("mnuTabel", "FormTab"), "LDate1"), "28.02.2024");
}

}  // namespace
