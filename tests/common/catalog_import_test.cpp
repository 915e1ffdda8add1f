/*
 * Drives the import window that replaces the goods catalog from a spreadsheet, and checks the
 * table, the log and the messages it leaves. A test writes a sheet to `path`, scripts the answers
 * to the coming prompts, then calls Import, which shows the window, names the file, starts the run
 * and returns the message. Answers have to be scripted before the click that raises the prompt.
 * Refused imports are checked by comparing the shop's fingerprint before and after, accepted ones
 * by reading TOVAR. The same window also loads count files, and one test switches between the two
 * uses.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "common/import_window.h"
#include "platform/system/text_file.h"
#include "support/sheet_files.h"
#include "support/shop.h"
#include "support/user.h"

namespace {

using namespace support;
using testing::ElementsAre;

// The log numbers columns from 1 in this order, so column 3 is the price and column 11 the group.
constexpr const char* kTitles = "Код|Наименование|Цена|Штрихкод|Ст.Нал|Фиск|КатСк|Вес|Лок|УКТЗЕД|Группа";
constexpr const char* kDone = "Загрузка справочника завершена!";

class CatalogImport : public testing::Test {
 protected:
  CatalogImport() { shop.AddGoods({.code = 500, .name = "Старый", .stock = "3", .extraBarcodes = {"77"}}); }

  // The titles take row 1 of the sheet, so the first of `rows` is row 2 in the log.
  void SavePriceList(const QStringList& rows) { SaveSheet(path, QStringList{kTitles} + rows); }
  void Run(QWidget* form, const QString& password = "731586") {
    machine.prompts.WillType(password);
    Click(form, "CmdRun");
  }
  QString Import(const QString& password = "731586") {
    mainWindow.show();
    Activate(&mainWindow);
    window.ShowForCatalog();
    // The relative path is taken from the machine's home folder and names the same file as `path`.
    Fill(Window("frmImpTov"), "TextPath", "Report/price.xls");
    Run(&window, password);
    return machine.prompts.TakeMessage();
  }
  QStringList Entries(const QString& name) {
    QStringList entries;
    const auto* list = Child<QListWidget>(&window, name);
    for (int row = 0; row < list->count(); ++row) entries << list->item(row)->text();
    return entries;
  }
  /// Whether the log shows its newest entry whole, which says how the last import ended.
  bool NewestEntryInView() {
    const auto* list = Child<QListWidget>(&window, "List1");
    return list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1)));
  }

  // The order of declaration matters: the machine and db need the shop's connection string, and
  // the window needs both of them.
  Shop shop;
  TestMachine machine{"ZENTOR", shop.ConnectionString()};
  db::Connection db{shop.ConnectionString()};
  QWidget mainWindow;
  common::frmImpTov window{machine.Get(), db};
  QSignalSpy changed{&window, &common::frmImpTov::CatalogChanged};
  QString path = machine.home.Path("Report/price.xls");
};

TEST_F(CatalogImport, ReplacesTheCatalogAndLogsEachRowThatItSkipsOrCuts) {
  // Sheet rows 2 to 13 are read, 12 in number: 4 are loaded and 8 skipped. Row 14 has a code but
  // no name, which ends the sheet, so rows 14 and 15 count as unread. Codes 0 and 1000000 are
  // refused while 999999 is taken; 12.5 becomes 12, and 1 250,5 becomes 1250. Text that is too
  // long is cut, but a repeated code or a bad number costs the whole row.
  SavePriceList({"1| Д'жин \"Старый\" |950|4820000000017|2|1|3|4|5|2203000100|ПИВО",
                 "12.5|" + QString(60, u'Я'), "0|Ноль", "1000000|Миллион", "|Без кода",
                 "20|Плохая цена|дорого", "21|Плохая ставка|100||256", "1|Повтор", "999999|Последний|1 250,5",
                 "40|Чай 🍵|100", "41|Чай|100|||||||2203000100|ЧАЙ 🍵",
                 "42|Кофе|100|4820000000000000000000017||||||3901000000", "30|", "31|Ниже пустого имени"});
  QString asked;
  machine.prompts.WillConfirm();
  // A hook serves the next box alone, so the inner one is set while the password box is open and
  // then catches the question.
  machine.prompts.WhileNextIsOpen([&] {  // the password, and then the question
    machine.prompts.WhileNextIsOpen([&] { asked = machine.prompts.lastBox.text; });
  });
  EXPECT_EQ(Import(), kDone);
  EXPECT_EQ(asked,
            "Не все строки файла будут загружены:\n\r"
            "строка 14 - пустое наименование, не прочитано 2 строк\n\r"
            "Всё равно переписать справочник?");
  EXPECT_THAT(shop.Rows("SELECT COD,NAME,PRISE,BARCODE,NDS,N1,REZ,N4,N2,UKT,T1 FROM TOVAR ORDER BY COD"),
              ElementsAre("1|Д'жин \"Старый\"|950|4820000000017|2|1|3|4|5|2203000100|ПИВО",
                          "12|" + QString(50, u'Я') + "|0|0|0|0|0|0|0||ТОВАР",
                          "42|Кофе|100|48200000000000000000|0|0|0|0|0|3901000000|ТОВАР",
                          "999999|Последний|1250|0|0|0|0|0|0||ТОВАР"));
  EXPECT_EQ(shop.Value("SELECT DISTINCT COD1,ID,OST,KOL,N5,N7,N6 FROM TOVAR"), "1|0|0|0|0|0|NULL");
  EXPECT_THAT(
      Entries("List1"),
      ElementsAre(
          "Microsoft Excel", "файл содержит 12 строк",
          "строка 14 - пустое наименование, не прочитано 2 строк", "загрузка...",
          "строка 3 - текст в колонке 2 обрезан до 50 символов", "пропущена строка 4 - неверный код товара",
          "пропущена строка 5 - неверный код товара", "пропущена строка 6 - неверный код товара",
          "пропущена строка 7 - неверное число в колонке 3",
          "пропущена строка 8 - неверное число в колонке 5", "пропущена строка 9 - повтор кода товара",
          "пропущена строка 11 - недопустимые символы в колонке 2",
          "пропущена строка 12 - недопустимые символы в колонке 11",
          "строка 13 - текст в колонке 4 обрезан до 20 символов", "загрузка завершена",
          "загружено 4 товаров"));
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(CatalogImport, ReadsOnlyBarcodesAndClassificationCodesAsDigits) {
  // A leading apostrophe keeps a cell text, as it does in a spreadsheet.
  SavePriceList({"1|'1E3|100|'4.82E+12||||||'3.9E+9|'5e2"});
  EXPECT_EQ(Import(), kDone);
  EXPECT_EQ(shop.Value("SELECT NAME,BARCODE,UKT,T1 FROM TOVAR"), "1E3|4820000000000|3900000000|5e2");
}

TEST_F(CatalogImport, EndsAtAnEmptyCodeForOpenOffice) {
  // The empty name in row 2 skips just that row, and the empty code in row 4 ends the sheet. For
  // Excel it is the other way round.
  SavePriceList({"1|", "2|Сыр", "|Без кода", "3|Ниже"});
  window.ShowForCatalog();
  Click(&window, "Option1(1)");
  machine.prompts.WillConfirm();
  EXPECT_EQ(Import(), kDone);
  EXPECT_EQ(shop.Value("SELECT NAME FROM TOVAR"), "Сыр");
  EXPECT_EQ(Entries("List1").join("; "),
            "Open Office; файл содержит 2 строк; "
            "строка 4 - пустой код, не прочитано 2 строк; "
            "загрузка...; пропущена строка 2 - пустое наименование; загрузка завершена; загружено 1 товаров");
}

TEST_F(CatalogImport, KeepsTheCatalogWhenTheFileHoldsNoGoodsOrTheUserWantsTheRowsBelowAnEmptyOne) {
  constexpr const char* kNoGoods = "В файле нет ни одного товара для загрузки! Справочник не изменён.";
  // The blank row 2 of the last case ends the sheet, and the 3 unread rows are rows 3 to 5: a
  // wholly blank row is not counted, unlike one that has a code and no name. In the calendar,
  // month names stand where codes should be, so no goods are found.
  const struct {
    QString what;
    QStringList rows;
    QString unread;
  } cases[] = {
      {"titles alone", {kTitles}, {}},
      {"a calendar", {"Месяц|Дата|Событие", "Январь|01.01.2024|Новый год", "Май|09.05.2024|"}, {}},
      {"a company line over the titles",
       {"ООО \"Ромашка\", прайс-лист на 01.03.2024", "", kTitles, "1|Хлеб|100", "2|Сыр|200"},
       "строка 2 - пустое наименование, не прочитано 3 строк"},
  };
  const QStringList before = shop.Fingerprint();
  for (const auto& c : cases) {
    SaveSheet(path, c.rows);
    EXPECT_EQ(Import(), kNoGoods) << c.what;
    EXPECT_EQ(Entries("List1").last(), "справочник не изменён") << c.what;
    EXPECT_EQ(Entries("List1").contains(c.unread), !c.unread.isEmpty()) << c.what;
    EXPECT_TRUE(window.isVisible()) << c.what;
    EXPECT_TRUE(NewestEntryInView()) << c.what;
  }

  SavePriceList({"1|Хлеб|100", "|", "2|Сыр|200"});
  machine.prompts.WillConfirm(false);
  // Declining the question raises no message, so Import returns an empty string and the log alone
  // tells the outcome.
  EXPECT_EQ(Import(), "");
  EXPECT_EQ(Entries("List1").last(), "справочник не изменён");
  EXPECT_EQ(shop.Fingerprint(), before);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(CatalogImport, KeepsTheCatalogWhenAnythingIsAmiss) {
  const QStringList before = shop.Fingerprint();
  window.ShowForCatalog();
  Click(&window, "CmdRun");
  EXPECT_EQ(machine.prompts.TakeMessage(), "Файл НЕ выбран!");

  sys::WriteFile(path, "1,bread,100\n");
  EXPECT_TRUE(Import().startsWith("Не удалось прочитать таблицу"));
  // Nothing in the columns of a price list is read, which does not make the sheet empty.
  for (const char* row : {"|", "||||||||||||Хлеб"}) {
    SaveSheet(path, {row, row});
    const QString told = Import();
    EXPECT_TRUE(told.startsWith("Не удалось прочитать справочник из файла")) << row;
    EXPECT_FALSE(told.contains("пуст")) << row;
  }
  // A binary workbook is the other kind with other parts inside.
  SaveSheet(machine.home.Path("Report/price.xlsx"), {kTitles, "1|Хлеб"});
  // The two part names are equally long, so swapping the bytes keeps the archive's offsets valid.
  // The file is still called .xls: its content decides what it is taken for.
  sys::WriteFile(
      path,
      sys::ReadFile(machine.home.Path("Report/price.xlsx")).replace("xl/workbook.xml", "xl/workbook.bin"));
  EXPECT_THAT(Import().toStdString(), testing::HasSubstr("Файлы .xlsb не читаются"));
  SavePriceList({"1|Хлеб"});
  EXPECT_EQ(Import("1"), "Пароль неверный!");
  {
    // The guard copies PATH before the next line changes it and restores it at the end of the
    // block, so the successful run below finds the converter again.
    const auto restore = qScopeGuard([searchPath = qgetenv("PATH")] { qputenv("PATH", searchPath); });
    qputenv("PATH", machine.home.Root().toUtf8());
    EXPECT_EQ(Import(), "Не найдено приложение 'Microsoft Excel' для открытия .xls-файла!");
  }
  EXPECT_EQ(shop.Fingerprint(), before);
  EXPECT_TRUE(Entries("List1").isEmpty());

  // Run scripts the password at each call, so the action can be repeated. The file name is still
  // filled in from the last Import.
  ExpectAllOrNothing(shop, db, machine.prompts, [&] { Run(&window); });
  EXPECT_EQ(machine.prompts.TakeMessage(), kDone);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(CatalogImport, RefusesAFileOfWhichTheConverterComplainsOrGoesOnComplaining) {
  // In the converter's place: complaints on the error output, then a whole price list in its output file.
  const auto converterThat = [&](const QString& complains) {
    // The list is written to `part` and then renamed, so sheet0 appears whole or not at all. It is
    // the same readable list each time, which leaves the complaint as the reason for a refusal.
    sys::WriteFile(machine.home.Path("ssconvert"),
                   ("#!/bin/sh\n" + complains +
                    " >&2\n"
                    "printf 'Код,Наименование\\n1,Хлеб\\n' > part && mv part sheet0\n")
                       .toUtf8());
    QFile::setPermissions(machine.home.Path("ssconvert"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  const auto restore = qScopeGuard([searchPath = qgetenv("PATH")] { qputenv("PATH", searchPath); });
  // The home folder comes first, so this ssconvert is found before an installed one, while the
  // script still finds mv, yes and head in the rest.
  qputenv("PATH", machine.home.Root().toUtf8() + ':' + qgetenv("PATH"));
  sys::WriteFile(path, "\xD0\xCF\x11\xE0");
  const QStringList before = shop.Fingerprint();
  // The last complaint consists of warnings, one of which is tolerated at the end of this test,
  // but 50,000,000 bytes of them are refused. That is far more than a pipe holds, so the script
  // would hang if its error output were left unread.
  for (const char* complaint :
       {"echo '(ssconvert:7): GLib-GObject-CRITICAL **: g_object_ref: assertion G_IS_OBJECT failed'",
        "echo 'ERROR: record 0x0203 is out of place'", "echo 'Loading file:///price.xls failed'",
        "yes 'WARNING **: unknown record' | head -c 50000000"}) {
    converterThat(complaint);
    EXPECT_THAT(Import().toStdString(), testing::HasSubstr("Файл повреждён")) << complaint;
  }
  EXPECT_EQ(shop.Fingerprint(), before);

  converterThat("echo 'WARNING **: unknown record'");
  EXPECT_EQ(Import(), kDone);
  EXPECT_EQ(shop.Value("SELECT NAME FROM TOVAR"), "Хлеб");
}

TEST_F(CatalogImport, TakesItsModeAtEveryShowing) {
  sys::WriteLines(machine.home.Path("Report/Rev_1.TXT"), {"1,a,5", "2,b,6"});
  sys::WriteFile(path, {});
  window.ShowForCatalog();
  EXPECT_THAT(Entries("File1"), ElementsAre("price.xls"));

  window.ShowForCounts(common::frmImpTov::Mode::Inventory, [](auto records) { return records.back().code; });
  EXPECT_EQ(window.windowTitle(), "Загрузка инвентаризации из файла .txt");
  EXPECT_FALSE(Child(&window, "Label3")->isVisible());
  // The click at (9, 9) lands on the first entry of the list, which shows that a .TXT ending in
  // capitals is listed too.
  QTest::mouseClick(Child<QListWidget>(Window("frmImpTov"), "File1")->viewport(), Qt::LeftButton, {}, {9, 9});
  EXPECT_EQ(TextOf(&window, "TextPath"), machine.home.Path("Report/Rev_1.TXT"));
  // Counts load without a password, so the button is clicked directly and not through Run.
  Click(&window, "CmdRun");
  EXPECT_EQ(machine.prompts.TakeMessage(), "Успешно загружено 2 строк");

  window.ShowForCatalog();
  EXPECT_EQ(TextOf(&window, "CmdRun"), "Переписать Справочник Товаров");
  EXPECT_TRUE(Child(&window, "Label3")->isVisible());
}

TEST_F(CatalogImport, SpeaksTheCashDesksLanguage) {
  SavePriceList({"1|Хлеб"});
  // The brackets mark texts that passed through the wording function; one that bypassed it would
  // come back without them.
  common::frmImpTov atDesk(machine.Get(), db,
                           common::Wording([](const QString& text) { return '<' + text + '>'; }));
  atDesk.ShowForCatalog();
  Fill(&atDesk, "TextPath", path);
  Run(&atDesk, "");
  EXPECT_EQ(machine.prompts.lastQuestion.title, "<пароль системного администратора>");
  EXPECT_EQ(machine.prompts.TakeMessage(), "<Пароль неверный!>");
  Run(&atDesk);
  EXPECT_EQ(machine.prompts.TakeMessage(), QString("<%1>").arg(kDone));
  EXPECT_TRUE(Child(&atDesk, "ProgressBar1")->isHidden());
}

}  // namespace
