/*
 * Checks the import and export windows against real files in the install folder and the documents
 * they feed. Loads go through one import window, whose lines reach the catalog, an inventory or a
 * transfer, depending on which window opened it. Quantities in count files are whole thousandths,
 * and a line reads code, name, quantity. The outcome is read from the message shown, and then from
 * the tables or the file.
 */
#include <gmock/gmock.h>

#include "platform/system/data_access_file.h"
#include "platform/system/text_file.h"
#include "support/office/back_office.h"
#include "support/sheet_files.h"

namespace {

using namespace support;
using testing::ElementsAre;

// The clock is set before the office starts; 5 March 2024, 09:30:15 later gives the export its
// name, Exp_05032024_093015.txt.
class FileWindows : public testing::Test {
 protected:
  FileWindows() {
    shop.AddGoods({.code = 1, .name = "Хлеб"});
    shop.AddGoods({.code = 2, .name = "Сыр \"Д'ор\", тёртый", .price = "200"});
    office.machine.clock.now = QDateTime({2024, 3, 5}, {9, 30, 15});
    office.Start(BackOffice::Mode::Register);
  }

  /// Loads the file through the import window, which is open.
  QString Load(const QString& path) {
    // Needs the import window to be open already. A bare name such as count.txt is looked for in
    // the install folder, not in the working directory.
    QWidget* window = Window("frmImpTov");
    Fill(window, "TextPath", path);
    Click(window, "CmdRun");
    return office.prompts.TakeMessage();
  }
  QString LoadLines(const QStringList& lines) {
    sys::WriteLines(office.machine.home.Path("count.txt"), lines);
    return Load("count.txt");
  }

  Shop shop;
  BackOffice office{shop};
};

TEST_F(FileWindows, AnImportedCatalogAppearsOnItsPage) {
  SaveSheet(office.machine.home.Path("price.xlsx"), {"Код|Наименование|Цена", "5|Квас|1250"});
  office.OpenTab("sprav");
  Click(office.window, "CmdImportTov");
  office.prompts.WillType("731586");
  EXPECT_EQ(Load("price.xlsx"), "Загрузка справочника завершена!");
  EXPECT_EQ(Focused(), "CmdImportTov");
  EXPECT_EQ(GridRows(office.window, "DataGrid1").join("; ").section('|', 0, 1), "5|Квас");
}

TEST_F(FileWindows, CountsGoOutOfAnInventoryAndComeBackIn) {
  QWidget* inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
  Click(inventory, "CmdExportFakt");
  QWidget* exporter = Window("frmExpTov");
  Click(exporter, "CmdExport");
  EXPECT_EQ(office.prompts.TakeMessage(), "Ведомость инвентаризации пустая!");

  Click(inventory, "CmdDownlFakt");
  EXPECT_EQ(LoadLines({}), "Файл пустой!");
  // The second line lacks its quantity, so the whole file is refused, and the good first line must
  // not be stored either.
  EXPECT_TRUE(LoadLines({"1,a,5", "2,b"}).startsWith("Неверная запись в строке 2"));
  EXPECT_EQ(shop.Count("DOCINVENT"), 0);
  // Goods 99 do not exist, so three of four lines count. The two lines for goods 2 add up to 1000
  // + 500 = 1500 in a single row.
  EXPECT_EQ(LoadLines({"1,a,0", "2,b,1000", "99,c,7", "2,b,500"}), "Успешно загружено 3 строк");
  EXPECT_EQ(GridRows(inventory, "DataGrid7").size(), 2);

  const QString path = office.machine.home.Path("Report/Exp_05032024_093015.txt");
  Fill(exporter, "TextPath", "no/such/folder/Exp_1.txt");
  Click(exporter, "CmdExport");
  EXPECT_TRUE(office.prompts.TakeMessage().startsWith("Не удалось записать файл"));
  // Only count files, and none of the install folder's own.
  const QByteArray dataAccess = sys::ReadFile(office.machine.home.Path(sys::kDataAccessFile));
  Fill(exporter, "TextPath", office.machine.home.Path(sys::kDataAccessFile));
  Click(exporter, "CmdExport");
  EXPECT_TRUE(office.prompts.TakeMessage().startsWith("Файл не будет записан"));
  // The bytes are compared as well as the message, so that a refusal given after the file was
  // truncated would be noticed.
  EXPECT_EQ(sys::ReadFile(office.machine.home.Path(sys::kDataAccessFile)), dataAccess);
  exporter->close();
  Click(inventory, "CmdExportFakt");
  Click(Window("frmExpTov"), "CmdExport");
  EXPECT_EQ(office.prompts.TakeMessage(), "Выгрузка остатков в файл \n\r" + path + "\n\rуспешно завершена!");
  // Goods 1 were counted as 0 and are left out. The name holds quotes and a comma, and the line
  // must still load again below.
  EXPECT_THAT(sys::ReadLines(path), ElementsAre("2,\" Сыр \"Д'ор\", тёртый \",1500"));

  EXPECT_EQ(Load(path), "Успешно загружено 1 строк");
  // Loading adds to what is there: 1500 + 1500 = 3000.
  EXPECT_EQ(shop.Value("SELECT COD,KOL FROM DOCINVENT ORDER BY COD"), "1|0; 2|3000");

  office.prompts.WillConfirm(true);   // at the end of the day
  office.prompts.WillConfirm(false);  // saved, not posted
  Click(inventory, "RUNButton");
  EXPECT_EQ(Load(path), "ФАКТ загружается только в новый документ!");
  EXPECT_EQ(shop.Value("SELECT DOC,COD,KOL FROM DOCINVENT ORDER BY COD"), "1|1|0; 1|2|3000");
}

TEST_F(FileWindows, TransferLinesGoOnlyIntoTheOpenDocumentThatAskedLast) {
  // The incoming transfer asks first and the outgoing one after it, so the lines belong to the
  // latter.
  Click(office.OpenWindow("mnuDocPERplus", "frmDocPERplus"), "CmdDownl");
  QWidget* transferOut = office.OpenWindow("mnuDocPERminus", "frmDocPERmin");
  Click(transferOut, "CmdDownl");
  EXPECT_EQ(LoadLines({"2,b,1500"}), "Успешно загружено 1 строк");
  // 1.5 units at 200 cost 300, all stored in thousandths.
  EXPECT_EQ(shop.Value("SELECT COD,KOL,PRISE,COST,TYP FROM DOCUMENT"), "2|1500|200000|300000|7");

  transferOut->close();
  // The incoming transfer is still open, but the lines must not fall back to it.
  EXPECT_TRUE(LoadLines({"2,b,1500"}).endsWith("не открыт!"));
  EXPECT_EQ(shop.Count("DOCUMENT"), 0);
}

}  // namespace
