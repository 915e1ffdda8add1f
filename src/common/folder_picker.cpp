/*
 * A dialog that puts the chosen folder's path into the label given to ShowFor; Cancel hides it and
 * leaves the label as it was.
 */
#include "common/folder_picker.h"

#include <QGridLayout>
#include <QPushButton>

#include "common/report_file.h"
#include "platform/forms/folder_list.h"

namespace common {

frmPath::frmPath(Machine& machine, const QString& caption)
    : Form(machine.prompts, "frmPath", caption), Dir1(Make<forms::FolderList>("Dir1")) {
  auto* Drive1 = Make<forms::DriveList>("Drive1");
  auto* OKButton = Make<QPushButton>("OKButton", "OK");
  auto* CancelButton = Make<QPushButton>("CancelButton", "Cancel");

  auto* layout = new QGridLayout(this);
  layout->addWidget(Drive1, 0, 0);
  // The list spans rows 1 and 2, and only row 2 stretches, so the buttons stay together at the
  // top.
  layout->addWidget(Dir1, 1, 0, 2, 1);
  layout->addWidget(OKButton, 0, 1);
  layout->addWidget(CancelButton, 1, 1);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(2, 1);
  resize(440, 320);

  Dir1->Open(DefaultReportFolder(machine.home));
  Drive1->Drive(Dir1);
  OnClick(OKButton, [this] { Accept(); });
  OnClick(CancelButton, [this] { hide(); });
}

void frmPath::ShowFor(QLabel* LblPath) {
  // Each call replaces the label, so one dialog can serve several in turn.
  target_ = LblPath;
  Show();
  forms::Focus(Dir1);
}

void frmPath::Accept() {
  const QString folder = Dir1->Path();
  // The label's text always ends in one slash, ready for a file name: "/data" becomes "/data/",
  // while the root "/" stays as it is.
  if (target_) target_->setText(folder.endsWith('/') ? folder : folder + '/');
  hide();
}

}  // namespace common
