#include <gmock/gmock.h>

#include <QListView>

#include "platform/values/text.h"
#include "support/office/back_office.h"
#include "support/saved_reports.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

class TextReports : public testing::Test {
 protected:
  TextReports() {
    office.machine.clock.now = QDateTime({2024, 3, 2}, {9, 30});
    shop.Set(common::setting::kShiftHour, 6);
    shop.Set(common::setting::kKitchenNames[0], "Горячий цех   Гриль");
    shop.db.Execute(
        "INSERT INTO KLIENT (COD,NAME) VALUES (7,'Анна Константиновна Шевченко'),(8,'Отпуск'),(300,NULL)");
    shop.db.Execute("INSERT INTO DISCOUNT (REZ,BARCODE,PROZ) VALUES (1,'201',5),(2,'202',101),(3,'203',7)");
    // clang-format off
    AddSoldLines(shop, {
        {.time = "2024-03-01 05:59:59", .person = 7, .receipt = 9, .price = "999"},
        {.time = "2024-03-01 06:00:00", .person = 7, .receipt = 2, .code = 2, .name = "Водка", .quantity = "2",
         .price = "600", .discount = "60", .card = 1, .excise = 1},
        {.time = "2024-03-01 06:00:00", .person = 7, .receipt = 2, .code = 3, .name = "Борщ украинский с пампушками",
         .quantity = "1,5", .price = "40", .card = 1, .local = 1},
        {.time = "2024-03-01 06:00:00", .person = 7, .receipt = 2, .code = 0, .price = "120", .excise = 1},
        {.person = 7, .receipt = 1, .code = 4, .name = "Арахис", .price = "30", .discount = "3", .orderState = 1},
        {.person = 300, .terminal = 2, .code = 5, .name = "Стейк", .price = "200", .discount = "20", .card = 2,
         .local = 11},
        {.time = "2024-03-02 05:59:59", .person = 300, .terminal = 2, .receipt = 2, .code = 6, .name = "Суп",
         .price = "50", .card = 3, .local = 23},
        {.time = "2024-03-02 06:00:00", .person = 7, .receipt = 3, .price = "1234567,89", .local = 2},
    });
    // clang-format on
    shop.db.Execute(
        "INSERT INTO KASSA (TIM,PERS,TER,NUM,SUM1,SKID,SUM2,N1,N2,N3,N4) VALUES"
        " ('2024-03-01 13:00:00',7,1,1,30,3,0,0,NULL,NULL,1),"
        " ('2024-03-01 07:00:00',7,1,2,1380,60,1320,4,132000,12,3),"
        " ('2024-03-01 13:00:00',300,2,1,200,20,0,NULL,18000,5,3),"
        " ('2024-03-02 06:00:00',300,2,2,50,0,50,NULL,5000,NULL,10),"
        " ('2024-03-01 14:00:00',300,2,2,0,0,7,NULL,NULL,NULL,10)");
    office.Start();
    window = office.OpenWindow("mnuSystem", "Form9");
  }

  /// Clicks the controls in turn and returns the list as one text, after a line break.
  QString Run(const QStringList& controls) {
    for (const QString& control : controls) Click(window, control);
    const QAbstractItemModel* const list = Child<QListView>(window, "List1")->model();
    QString text;
    for (int row = 0; row < list->rowCount(); ++row) text += '\n' + list->index(row, 0).data().toString();
    return text;
  }
  QString StoredNames() { return shop.Value("SELECT N9,N10 FROM CONST WHERE COD IN (5,6) ORDER BY COD"); }

  Shop shop;
  BackOffice office{shop};
  QWidget* window;
};

TEST_F(TextReports, TheSystemReportSumsUpThePeriod) {
  EXPECT_EQ(Run({"Option1(1)", "CmdDat"}).toStdString(), R"(
СИСТЕМНЫЙ ОТЧЁТ с 01.03.2024 по 01.03.2024
==========================================
с 01.03 по 01.03            чеки     сумма
------------------------------------------
ВСЕГО (без учёта скидок):     4   1 660,00
ВСЕГО (со скидками):          4   1 577,00
Закрыто заказов за наличн:    1   1 320,00
Закрыто без опл./терминал:    1     180,00
НЕ ЗАКРЫТЫ:                   1      27,00


наценки и скидки       нац/скид  ост.сумма
------------------------------------------
наценка % от суммы            1     120,00
------------------------------------------
Cкидки всего:      4      83,00   1 347,00
------------------------------------------
в т.ч. скидка %    1       3,00      27,00
д.карта вид 5    1      60,00   1 140,00
д.карта вид 101    1      20,00     180,00


по категориям          со скидк. без скид.
------------------------------------------
Бар                    1 167,00   1 230,00
в т.ч. алк. + сиг.     1 140,00   1 200,00
Горячий цех               60,00      60,00
Гриль                    180,00     200,00
Кухня2-3                  50,00      50,00

==========================================)");
}

TEST_F(TextReports, ByDayEachDayHasItsOwnBodyEvenWithoutSales) {
  PickPeriod(window, {2024, 3, 2}, {2024, 3, 4});
  const QString barWithoutAmounts = PadRight("Бар", 21);
  EXPECT_EQ(Run({"CmdDat"}).replace(barWithoutAmounts + '\n', "(бар)\n").toStdString(), R"(
СИСТЕМНЫЙ ОТЧЁТ с 02.03.2024 по 03.03.2024
==========================================
02.03.2024                  чеки     сумма
------------------------------------------
ВСЕГО (без учёта скидок):     11 234 567,89
ВСЕГО (со скидками):          11 234 567,89
Закрыто заказов за наличн:    1      50,00
     на текущий момент все заказы закрыты!


наценки и скидки       нац/скид  ост.сумма
------------------------------------------


по категориям          со скидк. без скид.
------------------------------------------
(бар)
Кухня2               1 234 567,891 234 567,89

==========================================
==========================================
03.03.2024                  чеки     сумма
------------------------------------------
ВСЕГО (без учёта скидок):     0
ВСЕГО (со скидками):          0
Закрыто заказов за наличн:    0
     на текущий момент все заказы закрыты!


наценки и скидки       нац/скид  ост.сумма
------------------------------------------


по категориям          со скидк. без скид.
------------------------------------------
(бар)

==========================================)");
}

// The days are read together; each must come out as it does when it is the only day asked for.
TEST_F(TextReports, ByDayEachDayIsWhatItIsAlone) {
  // clang-format off
  AddSoldLines(shop, {
      {.time = "2024-03-02 05:59:59", .person = 7, .terminal = 3, .receipt = 4, .code = 2, .quantity = "-1",
       .price = "600", .card = 1, .excise = 1},
      {.time = "2024-03-03 05:59:59", .person = 300, .terminal = 3, .receipt = 4, .price = "77", .discount = "7",
       .card = 3, .orderState = 1},
      {.time = "2024-03-03 06:00:00", .person = 7, .terminal = 2, .receipt = 5, .price = "5", .card = 2},
  });
  // clang-format on
  const QDate first(2024, 2, 29);
  const QDate last(2024, 3, 4);
  PickPeriod(window, first, last);
  const QStringList together = Run({"CmdDat"}).split('\n').mid(2);
  QStringList apart;
  for (QDate day = first; day < last; day = day.addDays(1)) {
    PickPeriod(window, day, day.addDays(1));
    apart << Run({"CmdDat"}).split('\n').mid(2);
  }
  EXPECT_EQ(together, apart);
  EXPECT_THAT(together, Contains("д.карта вид 7    1       7,00      70,00"));
}

// The reports read only the stretch of the sold lines' table between the period's least and greatest ID.
// Lines sold back-dated, or whose IDs run against their times, must all still count.
TEST_F(TextReports, EveryReportIsTheSameWhateverOrderTheSoldLinesWereAddedIn) {
  AddSoldLines(shop, {{.time = "2024-03-01 06:00:01",
                       .person = 300,
                       .terminal = 3,
                       .receipt = 6,
                       .price = "3",
                       .discount = "1",
                       .card = 2}});
  PickPeriod(window, {2024, 3, 1}, {2024, 3, 2});
  // The check box turns the waiters report into the one by localisation.
  const QList<QStringList> reports{{"Option1(1)", "CmdDat"},
                                   {"Option1(0)", "CmdDat"},
                                   {"CmdDat1"},
                                   {"Check1", "Option1(1)", "CmdDat1"},
                                   {"Option1(0)", "CmdDat1"}};
  QStringList before;
  for (const QStringList& report : reports) before << Run(report);
  EXPECT_TRUE(before[0].contains("ВСЕГО (со скидками):          5   1 579,00")) << before[0].toStdString();

  shop.db.Execute("UPDATE PROD SET ID=1000-ID");
  Click(window, "Check1");
  for (qsizetype report = 0; report < reports.size(); ++report)
    EXPECT_EQ(Run(reports[report]), before[report]) << reports[report].join(' ').toStdString();
}

TEST_F(TextReports, GoodsAreListedUnderTheirLocalisationInNameOrder) {
  EXPECT_EQ(Run({"CmdDat2"}).toStdString(), R"(
ОТЧЁТ  с 01.03.2024 по 01.03.2024
по товарам в разрезе локализаций
==========================================
Категория              со скидк. без скид.
------------------------------------------

Бар                    1 167,00   1 230,00
------------------------------------------
Арахис                      1,00     30,00
Водка                       2,00  1 200,00

Горячий цех               60,00      60,00
------------------------------------------
Борщ украинский с пам       1,50     60,00

Гриль                    180,00     200,00
------------------------------------------
Стейк                       1,00    200,00

Кухня2-3                  50,00      50,00
------------------------------------------
Суп                         1,00     50,00

==========================================)");

  const int narrow = window->width();
  EXPECT_THAT(Run({"Check2", "CmdDat2"}).split('\n').mid(12, 3),
              ElementsAre("Горячий цех                                         60,00      60,00",
                          "--------------------------------------------------------------------",
                          "Борщ украинский с пампушками                          1,50     60,00"));
  EXPECT_GT(window->width(), narrow);
  Click(window, "Check2");
  EXPECT_EQ(window->width(), narrow);
}

TEST_F(TextReports, EachWaitersSalesAreSplitByLocalisation) {
  const QString oneDay = Run({"Check1", "Option1(1)", "CmdDat1"});
  EXPECT_EQ(oneDay.toStdString(), R"(
ОТЧЁТ  с 01.03.2024 по 01.03.2024
по официантам в разрезе локализаций
==========================================
Имя\категория          со скидк. без скид.
------------------------------------------

7  Анна Константиновн  1 347,00   1 410,00
------------------------------------------
Бар                    1 167,00   1 230,00
в т.ч. алк. + сиг.     1 140,00   1 200,00
Горячий цех               60,00      60,00
ДОПОЛН. НАЦЕНКА          120,00     120,00
------------------------------------------

300                      230,00     250,00
------------------------------------------
Гриль                    180,00     200,00
Кухня2-3                  50,00      50,00
------------------------------------------
==========================================)");

  PickPeriod(window, {2024, 3, 1}, {2024, 3, 4});
  const QString byDay = Run({"Option1(0)", "CmdDat1"});
  EXPECT_TRUE(byDay.section('\n', 2).startsWith(oneDay.section('\n', 2)));
  EXPECT_EQ(byDay.count("Имя\\категория"), 3);
}

TEST_F(TextReports, TheWaitersReportListsOrdersAndWhatIsStillUnpaid) {
  // Dots stand for the blanks that end a line.
  EXPECT_EQ(Run({"CmdDat1"}), QString(R"(
ПОЛНЫЙ ОТЧЁТ ПО ОФИЦИАНТАМ      за период:
с 2024-03-01 06:00:00 по 2024-03-02 05:59:59
==========================================
Заказ   Стол       Сумма    Оплата  Скидка
==========================================
.
7 Анна Константиновна Шевч
------------------------------------------
1-2      12  4  1 320,00  1 320,00   60,00
1-1     ЧЕК        27,00              3,00
------------------------------------------
ИТОГО:          1 347,00  1 320,00   63,00
.
300.
------------------------------------------
2-1       5       180,00    180,00#  20,00
2-2     ЧЕК        50,00     50,00........
------------------------------------------
ИТОГО:            230,00    230,00   20,00
.
==========================================
ИТОГО ЗАКАЗЫ:             1 577,00   83,00
.
ИТОГО ОПЛАТА:             1 550,00
              наличными:  1 370,00
         через терминал:    180,00#
.
НЕЗАКРЫТЫЕ ЗАКАЗЫ:           27,00)")
                                  .replace('.', ' '));

  shop.db.Execute("UPDATE KASSA SET SUM2=SUM1-SKID, N2=(SUM1-SKID)*100");
  EXPECT_THAT(Run({"CmdDat1"}).section('\n', -3).split('\n'),
              ElementsAre("ИТОГО ОПЛАТА:             1 577,00", " ", "Все заказы закрыты!"));
}

TEST_F(TextReports, ARefusedOrFailedReportLeavesTheListEmpty) {
  EXPECT_NE(Run({"CmdDat"}), "");
  PickPeriod(window, {2024, 3, 5}, {2024, 3, 5});
  EXPECT_EQ(Run({"CmdDat"}), "");
  EXPECT_EQ(office.prompts.TakeMessage(), "Неверно выбран интервал дат!!");

  Click(window, "CmdPlus1");
  PickDate(window, "Month1", {2024, 3, 15});
  EXPECT_EQ(TextOf(window, "LDate2"), "16.03.2024");
  EXPECT_EQ(Run({"CmdDat1"}), "");
  EXPECT_EQ(office.prompts.TakeMessage(), "Нет заказов!");

  shop.db.Execute("DROP TABLE DISCOUNT");
  EXPECT_EQ(Run({"CmdDat"}), "");
  EXPECT_TRUE(office.prompts.TakeMessage().startsWith("Ошибка базы данных!"));
}

TEST_F(TextReports, ThePrintoutKeepsEveryAmountWhole) {
  const PdfPrinter& printer = office.machine.printer;
  Run({"CmdPrint"});
  EXPECT_THAT(printer.LastLines(), ElementsAre("02.03.2024"));

  for (const QStringList& report : {QStringList{"CmdDat"}, {"CmdDat1"}, {"Check2", "CmdDat2"}}) {
    QStringList shown = ("02.03.2024" + Run(report + QStringList{"CmdPrint"})).split('\n');
    for (QString& line : shown) line = line.simplified();
    shown.removeAll("");
    EXPECT_EQ(printer.LastLines(), shown);
  }

  PickPeriod(window, {2024, 3, 2}, {2024, 3, 3});
  Run({"CmdDat", "CmdPrint"});
  EXPECT_THAT(printer.LastLines(), Contains("Кухня2 1 234 567,891 234 567,89"));
}

TEST_F(TextReports, KitchenNamesAreCompletedCutAndStoredTogether) {
  Click(window, "CmdRun");
  EXPECT_EQ(TextOf(window, "Text11"), "Гриль       ");
  Fill(window, "Text3", "  Д'Артаньян и три повара");
  Fill(window, "Text32", "Кондитерская мастерская");
  ExpectAllOrNothing(shop, office.State().db, office.prompts, [&] { Click(window, "CmdSave"); });
  EXPECT_EQ(office.prompts.TakeMessage(), "настройки сохранены");
  EXPECT_EQ(StoredNames(),
            "Горячий цех   Гриль       Кухня1 Цех2 Кухня1 Цех3 |NULL; "
            "NULL|Д'Артаньян и тКухня3 Цех1 КондитерскаяКухня3 Цех3 ");
}

TEST_F(TextReports, AClearedKitchenStaysCleared) {
  Click(window, "CmdRun");
  for (const char* box : {"Text1", "Text11", "Text12", "Text13"}) Fill(window, box, "");
  Run({"CmdSave", "CmdBack", "CmdRun", "CmdSave"});
  office.prompts.TakeMessages();
  EXPECT_EQ(StoredNames(), "NULL|NULL; NULL|NULL");
  EXPECT_TRUE(Run({"CmdDat"}).contains("\nКухня1-1  "));
}

TEST_F(TextReports, TheReportTabShowsTheWindowAndOtherTabsHideIt) {
  const QString report = Run({"CmdDat"});
  office.OpenTab("prod");
  EXPECT_FALSE(window->isVisible());
  office.OpenTab("report");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Run({}), report);
}

}  // namespace
