// frmPath, the dialog in which a report window's folder is chosen.
#pragma once

#include <QLabel>
#include <QPointer>

#include "common/machine.h"
#include "platform/forms/form.h"

namespace forms {
class FolderList;
}

namespace common {

/// One picker serves all report windows of a program, and keeps the folder last chosen while it is hidden.
class frmPath : public forms::Form {
 public:
  frmPath(Machine& machine, const QString& caption);

  /// Shows the picker for the window of `LblPath`, in place of whichever asked before. OK writes the folder,
  /// ending in "/", into that label.
  void ShowFor(QLabel* LblPath);

 private:
  void Accept();

  forms::FolderList* Dir1;
  QPointer<QLabel> target_;  // its window may be closed while the picker is open
};

}  // namespace common
