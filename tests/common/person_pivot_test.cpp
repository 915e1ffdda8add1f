/*
 * Drives the window that tabulates sales by person and business day, and checks the CSV file or
 * sheet that it saves. The fixture sets sold lines around the shift hour and stops the clock, so
 * that both sums and file names are known beforehand. A typical test opens the window, picks a
 * period, clicks CmdTab and takes the result from the scripted prompts or programs.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "common/person_pivot_window.h"
#include "platform/system/text_file.h"
#include "support/saved_reports.h"
#include "support/user.h"

namespace {

using namespace support;
using common::setting::kShiftHour;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

class PersonPivot : public testing::Test {
 protected:
  PersonPivot() {
    pc.clock.now = QDateTime({2024, 3, 15}, {9, 30, 15});
    shop.Set(kShiftHour, 6);
    shop.AddPerson(1, "Кассир", 1);
    shop.db.Execute("INSERT INTO KLIENT (COD,NAME) VALUES (1,'=Анна; зал')");
    // With the shift at 6:00, the period from 1 to 4 March takes the four middle lines and leaves
    // out the two of 999, one a second before its start and one right at its end. 1 March gets
    // 1200 - 100 = 1100 and, from before 6:00 the next morning, 0,5 * 2,01 = 1,005, rounded to
    // 1,01: together 1 101,01. 3 March gets -10 from person 40000 and 10 from the line of default
    // values, so its total is 0,00.
    AddSoldLines(shop, {
                           {.time = "2024-03-01 05:59:59", .price = "999"},
                           {.time = "2024-03-01 06:00:00", .price = "1200", .discount = "100"},
                           {.time = "2024-03-02 05:59:59", .quantity = "0,5", .price = "2,01"},
                           {.time = "2024-03-03 12:00:00", .person = 40000, .quantity = "-1"},
                           {.time = "2024-03-04 05:59:59"},
                           {.time = "2024-03-04 06:00:00", .price = "999"},
                       });
  }

  QWidget* Open(common::Wording wording = {}) {
    // The old window is built on the old host, so it has to go before emplace destroys that host.
    window.reset();
    host.emplace(pc.Get(), shop.db, std::move(wording));
    window.emplace(*host);
    window->Show();
    return &*window;
  }
  // The end date is the first day left out: 1 to 4 March gives three day columns.
  QWidget* OpenForThreeDays(common::Wording wording = {}) {
    PickPeriod(Open(std::move(wording)), {2024, 3, 1}, {2024, 3, 4});
    return &*window;
  }
  QString StoredHour() { return shop.Value("SELECT N8 FROM CONST WHERE COD=5"); }

  Shop shop;
  TestMachine pc{"TEST", ""};
  std::optional<common::ReportHost> host;
  std::optional<common::FormTab> window;
};

TEST_F(PersonPivot, SavesEachWaitersSalesByBusinessDay) {
  QWidget* const form = OpenForThreeDays();
  Click(form, "CmdTab");
  EXPECT_THAT(TakeSavedCsv(pc.prompts),
              ElementsAre("Tabel_20240315_093015.csv", ";;ПРОДАЖИ ПО ОФИЦИАНТАМ",
                          ";;за период с  6:00:00 01.03.2024 по  6:00:00 04.03.2024",
                          "№;Код;Имя;СУММА;01.03.2024;02.03.2024;03.03.2024;",
                          "1;1;\"=Анна; зал\";1 111,01;1 101,01;;10,00;",  //
                          "2;40000;;-10,00;;;-10,00;",                     //
                          ";;ИТОГО;1 101,01;1 101,01;0,00;0,00;"));
  EXPECT_EQ(TextOf(form, "Label4"), "");

  Click(form, "Option1(1)");
  // Check1 counts the sums before discount, so 1 March rises by 100, from 1 101,01 to 1 201,01.
  Click(form, "Check1");
  Click(form, "CmdTab");
  const QStringList byCashier = TakeSavedCsv(pc.prompts);
  EXPECT_EQ(byCashier[1], ";;ПРОДАЖИ ПО КАССИРАМ");
  EXPECT_EQ(byCashier[4], "1;1;Кассир;1 211,01;1 201,01;;10,00;");
}

TEST_F(PersonPivot, OpensTheSameTableAsASheet) {
  QWidget* const form = OpenForThreeDays();
  Click(form, "Check3");
  EXPECT_FALSE(Child(form, "CmdPath")->isEnabled());
  Click(form, "CmdTab");
  const SavedSheet sheet = TakeOpenedSheet(pc.programs);
  EXPECT_EQ(sheet.fileName, "Tabel_20240315_093015.xlsx");
  EXPECT_THAT(sheet.rows,
              ElementsAre("*ПРОДАЖИ ПО ОФИЦИАНТАМ", "за период с  6:00:00 01.03.2024 по  6:00:00 04.03.2024",
                          "Код|Имя|СУММА   |01.03.2024|02.03.2024|03.03.2024",
                          "#1|=Анна; зал|*1 111,01|1 101,01||10,00",  //
                          "#40000||*-10,00|||-10,00",                 //
                          "|*ИТОГО|*1 101,01|*1 101,01|*0,00|*0,00"));
  EXPECT_THAT(sheet.widths, ElementsAre(5, 18, 12, 9, 9, 9));  // the first has grown for the long code
  EXPECT_THAT(sheet.heights, ElementsAre(Pair(3, 23), Pair(6, 23)));
  EXPECT_THAT(sheet.rightAligned, ElementsAre('C', 'D', 'E', 'F'));

  // When no program can open the sheet, the message has to tell where the file is. The clock
  // stands still, so the name is the same as before.
  pc.programs.canStart = false;
  Click(form, "CmdTab");
  EXPECT_THAT(pc.prompts.TakeMessage().toStdString(),
              HasSubstr(pc.home.Path("Sheets/" + sheet.fileName).toStdString()));
}

TEST_F(PersonPivot, AtACashDeskItHasItsOwnWordsInTheDesksLanguage) {
  QWidget* const form =
      OpenForThreeDays(common::Wording([](const QString& text) { return '<' + text + '>'; }));
  EXPECT_EQ(TextOf(form, "CmdTab"), "<Сохранить>");
  Click(form, "CmdTab");
  EXPECT_THAT(pc.prompts.lastBox.text.toStdString(), StartsWith("<Выгрузка в файл> /"));
  EXPECT_EQ(pc.prompts.lastBox.title, "TEST");
  const QStringList file = TakeSavedCsv(pc.prompts);
  EXPECT_THAT(file.mid(1, 3), ElementsAre(";;<ПРОДАЖИ ПО ОФИЦИАНТАМ>",
                                          ";;<за период> <с> 6:00:00 01.03.2024 <по> 6:00:00 04.03.2024",
                                          "№;<Код>;<Имя>;<Сумма>;01.03.2024;02.03.2024;03.03.2024;"));
  EXPECT_THAT(file.last().toStdString(), StartsWith(";;<ИТОГО>;"));
}

TEST_F(PersonPivot, ProposesAMonthFromTheFirstDay) {
  QWidget* const form = Open();
  EXPECT_EQ(TextOf(form, "LDate1") + ' ' + TextOf(form, "LDate2"), "01.03.2024 01.04.2024");
  // The end proposed is the start plus the length of its month: 31 January 2023 plus 31 days is 3
  // March, not the last day of February.
  const struct {
    QDate start;
    QString end;
  } cases[] = {{{2024, 2, 1}, "01.03.2024"}, {{2023, 2, 1}, "01.03.2023"}, {{2023, 1, 31}, "03.03.2023"}};
  for (const auto& c : cases) {
    Click(form, "CmdPlus1");
    PickDate(form, "Month1", c.start);
    EXPECT_EQ(TextOf(form, "LDate2"), c.end);
    EXPECT_EQ(Focused(), "CmdPlus2");
  }
}

TEST_F(PersonPivot, TabGoesThroughTheWindowFromTopToBottom) {
  Activate(Open());
  QStringList stops;
  do {
    stops << Focused();
    Press(Qt::Key_Tab);
  } while (!stops.contains(Focused()));
  EXPECT_EQ(stops.join(' '), "Combo1 CmdPlus1 CmdPlus2 Option1(0) Check1 CmdTab Check3 CmdPath");
}

TEST_F(PersonPivot, APickedHourIsStoredAndATypedOneOnlyUsed) {
  QWidget* const form = OpenForThreeDays();
  PickEntry(form, "Combo1", "0");
  EXPECT_EQ(StoredHour(), "0");
  EXPECT_EQ(TextOf(form, "Label1"), "с   0:00:00");

  Fill(form, "Combo1", "5");
  Press(Qt::Key_Return);
  Click(form, "CmdTab");
  const QStringList file = TakeSavedCsv(pc.prompts);
  EXPECT_EQ(file[2], ";;за период с   5:00:00 01.03.2024 по   5:00:00 04.03.2024");
  // Starting at 5:00 brings in the 999 sold at 5:59:59 on 1 March: 999 + 1100 = 2 099,00. The 1,01
  // now falls on 2 March, and the 10 sold at 5:59:59 on 4 March drops out, which leaves -10,00 for
  // the 3rd.
  EXPECT_EQ(file.last(), ";;ИТОГО;2 090,01;2 099,00;1,01;-10,00;");
  EXPECT_EQ(StoredHour(), "0");
}

TEST_F(PersonPivot, RefusesWithoutAnHourADayOrAnySales) {
  shop.Set(kShiftHour, std::nullopt);
  QWidget* const form = Open();
  EXPECT_EQ(TextOf(form, "Label2"), "по  00:00:00");
  // An end on the start day, as in the third row, leaves no business day to report. The last row
  // is valid, but May has no sales.
  const struct {
    QString hour;
    QDate end;
    QString message;
  } cases[] = {
      {"", {2024, 5, 2}, "Не установлено начало смены!!!"},
      {"24", {2024, 5, 2}, "Начало смены - целое число от 0 до 23!"},
      {"6", {2024, 5, 1}, "Неверно выбран интервал дат!!"},
      {"6", {2024, 5, 2}, "Нет данных!"},
  };
  for (const auto& c : cases) {
    Fill(form, "Combo1", c.hour);
    PickPeriod(form, {2024, 5, 1}, c.end);
    Click(form, "CmdTab");
    EXPECT_EQ(pc.prompts.TakeMessage(), c.message);
  }
  EXPECT_TRUE(QDir(pc.home.Path("Report")).isEmpty());
}

TEST_F(PersonPivot, SavesIntoThePickedFolderAndSaysSoWhenItCannot) {
  QWidget* const form = OpenForThreeDays();
  QDir(pc.home.Path("Report")).mkdir("Март");
  Click(form, "CmdPath");
  Activate(Window("frmPath"));
  Press(Qt::Key_Down);
  Click(Window("frmPath"), "OKButton");
  Click(form, "CmdTab");
  EXPECT_THAT(pc.prompts.TakeMessage().toStdString(), HasSubstr("/Report/Март/Tabel_"));

  QDir(pc.home.Path("Report/Март")).removeRecursively();
  sys::WriteFile(pc.home.Path("Sheets"), {});  // where the sheet's folder would be
  for (const char* extension : {".csv", ".xlsx"}) {
    Click(form, "CmdTab");
    EXPECT_THAT(pc.prompts.TakeMessage().toStdString(),
                AllOf(StartsWith("Не удалось записать файл"), HasSubstr(extension)));
    EXPECT_EQ(TextOf(form, "Label4"), "");
    // The first pass saves a CSV file; this switches the second to a sheet.
    Click(form, "Check3");
  }
  EXPECT_THAT(pc.programs.started, ElementsAre());
}

TEST_F(PersonPivot, HasRoomForHundredsOfPersonsAndDaysAndForMillions) {
  // The sequence table yields 300 lines, one person a day, numbered from 0. KOL and PRISE are in
  // thousandths, so each line is 1 * 10 000,00.
  shop.db.Execute(
      "INSERT INTO PROD (DATETIME,PERS,KOL,PRISE,SKID)"
      " SELECT '2022-01-01 12:00:00' + INTERVAL seq DAY,seq,1000,10000000,0 FROM seq_0_to_299");
  PickPeriod(Open(), {2022, 1, 1}, {2023, 1, 1});
  Click(&*window, "CmdTab");
  const QStringList file = TakeSavedCsv(pc.prompts);
  // File name, title, period and column heads make four lines, then come 300 persons and the
  // total. Person 299 sold on the 300th of 365 days, so 299 empty cells stand before the sum and
  // 65 after it.
  ASSERT_EQ(file.size(), 305);
  EXPECT_EQ(file[303], "300;299;;10 000,00;" + QString(299, ';') + "10 000,00;" + QString(65, ';'));
  EXPECT_THAT(file.last().toStdString(), StartsWith(";;ИТОГО;3 000 000,00;10 000,00;"));
}

}  // namespace
