/*
 * Checks how a CSV report is written and how the folder for it is picked. A report needs its
 * folder from construction on, takes lines and rows, and leaves a file behind only if Finish is
 * reached. The picker writes its answer into the label that it was last shown for.
 */
#include "common/report_file.h"

#include <gmock/gmock.h>

#include <QDir>

#include "common/folder_picker.h"
#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "support/test_machine.h"
#include "support/user.h"

namespace {

using namespace support;

class ReportFiles : public testing::Test {
 protected:
  ReportFiles() { pc.clock.now = QDateTime({2024, 3, 1}, {9, 30, 15}); }

  TestMachine pc{"TEST", ""};
  const QString folder = common::DefaultReportFolder(pc.home);
};

TEST_F(ReportFiles, ACsvReportQuotesOnlyWhatWouldBreakItsColumns) {
  common::CsvReport report(pc.Get(), folder, "Tabel_");
  report.Line({"", "", "ЗАГОЛОВОК"});
  report.Line();
  report.Row({"Сок \"Сад\"", "", "a;\"b\"", "две\nстроки"});
  report.Finish();

  const QString path = pc.home.Path("Report/Tabel_20240301_093015.csv");
  // A separator or a line break makes Row quote a cell and double the quotes inside; quotes alone
  // leave it bare. Row ends each cell with a semicolon, while Line only puts them between cells.
  EXPECT_EQ(sys::ReadFile(path),
            ToCp1251(u";;ЗАГОЛОВОК\r\n\r\nСок \"Сад\";;\"a;\"\"b\"\"\";\"две\nстроки\";\r\n"));
  EXPECT_EQ(pc.prompts.TakeMessage(), "Выгрузка в файл " + path + "\n\rуспешно завершена!");
  EXPECT_EQ(pc.prompts.lastBox.title, "ZENTOR");
}

TEST_F(ReportFiles, AReportThatFailsLeavesNoFile) {
  EXPECT_THROW(common::CsvReport(pc.Get(), folder + "missing", "A_"), sys::FileError);
  // This report is destroyed at the end of the statement without Finish, which removes its file.
  common::CsvReport(pc.Get(), folder, "A_").Row({"half"});
  EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(ReportFiles, ThePickerAnswersTheWindowThatAskedLastAndRemembersItsFolder) {
  QDir(folder).mkpath("Март/Кухня");
  QLabel first("first");
  QLabel second("second");
  common::frmPath picker(pc.Get(), "");
  picker.ShowFor(&first);
  picker.ShowFor(&second);
  Activate(&picker);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) Press(key);
  Click(&picker, "OKButton");
  EXPECT_EQ(first.text(), "first");
  EXPECT_EQ(second.text(), folder + "Март/Кухня/");

  picker.ShowFor(&first);
  Click(&picker, "CancelButton");
  EXPECT_EQ(first.text(), "first");
  picker.ShowFor(&first);
  // Nothing is picked here: OK gives the folder confirmed earlier, which the cancelled showing did
  // not change.
  Click(&picker, "OKButton");
  EXPECT_EQ(first.text(), second.text());

  picker.ShowFor(&first);
  PickEntry(&picker, "Drive1", "/");
  Click(&picker, "OKButton");
  EXPECT_EQ(first.text(), "/");
  EXPECT_FALSE(picker.isVisible());
}

}  // namespace
