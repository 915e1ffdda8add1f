/*
 * Lets the user choose a folder and writes the count sheet there. The drive list steers the folder
 * list, whose PathChanged signal puts a fresh file path into the text field. The button and Enter
 * in that field both lead to ExportRevis, which takes the path from the field alone.
 */
#include "pos/exchange/data_window.h"

#include <QBoxLayout>
#include <QDir>
#include <QPushButton>

#include "common/count_file.h"
#include "common/report_file.h"
#include "platform/forms/folder_list.h"
#include "pos/exchange/count_sheet.h"

namespace pos {

frmData::frmData(Till& till, QWidget& saleWindow)
    : Form(till.desk.prompts, "frmData", till.desk.Translate("Обмен данных")),
      till_(till),
      TextPath(Make<QLineEdit>("TextPath")),
      CmdRevis(MakeButton("CmdRevis", till.desk.Translate("Выгрузить инвентаризацию"),
                          [this] { ExportRevis(); })) {
  auto* Drive1 = Make<forms::DriveList>("Drive1");
  auto* Dir1 = Make<forms::FolderList>("Dir1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Make<QLabel>("Label1", till.desk.Translate("Выгрузить в каталог:")));
  layout->addWidget(Drive1);
  layout->addWidget(Dir1, 1);
  layout->addWidget(TextPath);
  layout->addWidget(CmdRevis);
  resize(480, 380);
  StayAbove(&saleWindow);

  On(Dir1, &forms::FolderList::PathChanged, [this, Dir1] {
    // Replaces whatever was typed, and the name bears the moment the folder was chosen, not that
    // of the export.
    TextPath->setText(QDir(Dir1->Path()).filePath(CountSheetFileName(till_.desk.machine.clock.Now())));
  });
  // Opened after PathChanged is connected, so that a signal from this first folder already fills
  // the path field.
  Dir1->Open(common::DefaultReportFolder(till.desk.machine.home));
  Drive1->Drive(Dir1);
  OnEnter(TextPath, [this] { ExportRevis(); });
  OnKey(this, [this](const forms::Key& key) {
    if (key.IsEscape()) hide();
    return key.IsEscape();
  });
}

void frmData::OnActivate() {
  CmdRevis->setEnabled(till_.desk.RevisMode);
  forms::Focus(till_.desk.RevisMode ? static_cast<QWidget*>(CmdRevis) : TextPath);
}

void frmData::ExportRevis() {
  const QString typed = TextPath->text().trimmed();
  // Enter gets here even while the button is disabled, so the mode is tested again. Too short a
  // path is ignored without a message.
  if (!till_.desk.RevisMode || typed.size() < common::kShortestCountFilePath) return;
  const QString path = till_.desk.machine.home.Resolve(typed);
  if (!ExportCountSheet(till_, path)) return;
  prompts_.Inform(till_.desk.Translate("Выгрузка инвентаризации в файл") + "\n\r" + path + "\n\r" +
                  till_.desk.Translate("успешно завершена!"));
  hide();
  till_.view.FocusGoods();
}

}  // namespace pos
