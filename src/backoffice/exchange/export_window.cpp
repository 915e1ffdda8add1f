/*
 * Writes the positive counts of the open inventory to a file that the user chooses. The drive list
 * is tied to the folder list, and a change of folder puts a file name made from the current time
 * into TextPath. Vygruzka takes its path from that box, so a typed path works as well as a picked
 * one.
 */
#include "backoffice/exchange/export_window.h"

#include <QBoxLayout>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>

#include "backoffice/stock/stock_windows.h"
#include "common/count_file.h"
#include "common/report_file.h"
#include "platform/forms/folder_list.h"
#include "platform/forms/progress_bar.h"

namespace backoffice {

frmExpTov::frmExpTov(Office& office, const StockWindows& stock)
    : Form(office.prompts, "frmExpTov", "Export"), office_(office), stock_(stock) {
  auto* Drive1 = Make<forms::DriveList>("Drive1");
  auto* Dir1 = Make<forms::FolderList>("Dir1");
  TextPath = Make<QLineEdit>("TextPath");
  ProgressBar1 = Make<QProgressBar>("ProgressBar1");
  ProgressBar1->setTextVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Make<QLabel>("Label1", "Выгрузить в каталог:"));
  layout->addWidget(Drive1);
  layout->addWidget(Dir1, 1);
  layout->addWidget(TextPath);
  layout->addWidget(MakeButton("CmdExport", "ВЫГРУЗИТЬ", [this] { Vygruzka(); }));
  layout->addWidget(ProgressBar1);
  resize(480, 380);

  // Connected before Dir1->Open below, so that a change of folder reported by that call already
  // reaches TextPath.
  On(Dir1, &forms::FolderList::PathChanged, [this, Dir1] {
    TextPath->setText(
        QDir(Dir1->Path()).filePath(common::CountFileName("Exp_", office_.machine.clock.Now())));
  });
  Dir1->Open(common::DefaultReportFolder(office.machine.home));
  Drive1->Drive(Dir1);
}

void frmExpTov::Vygruzka() {
  const QString typed = TextPath->text().trimmed();
  if (typed.size() < common::kShortestCountFilePath) return;
  std::vector<common::CountRecord> counts = stock_.InventoryCounts();
  if (counts.empty()) return prompts_.Warn("Ведомость инвентаризации пустая!", "DORVANO");

  // Works on this call's own vector: of the counts 5, 0 and -2 only 5 is passed on, and the stock
  // window's data stays as it is.
  std::erase_if(counts, [](const common::CountRecord& count) { return !count.quantity.IsPositive(); });
  const QString path = office_.machine.home.Resolve(typed);
  const auto mayReplace = [&] { return prompts_.Confirm("Файл уже существует. Заменить его?\n\r" + path); };
  {
    // The inner block ends before the closing message, so the bar is back at 0 by then, and also
    // when the export returns false or throws.
    const auto restBar = qScopeGuard([this] { ProgressBar1->setValue(0); });
    if (!common::ExportCountFile(office_.machine.home, path, counts, mayReplace,
                                 forms::ProgressOn(ProgressBar1, prompts_))) {
      return;
    }
  }
  prompts_.Warn("Выгрузка остатков в файл \n\r" + path + "\n\rуспешно завершена!", "ZENTOR");
  hide();
}

}  // namespace backoffice
