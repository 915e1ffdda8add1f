// frmExpImp, the window that names the program's own database and copies data to the storage database.
#pragma once

#include "backoffice/core/office.h"
#include "backoffice/exchange/storage.h"
#include "platform/forms/form.h"

class QProgressBar;
class QPushButton;

namespace backoffice {

class frmExpImp : public forms::Form {
 public:
  explicit frmExpImp(Office& office);

  db::Connection DbConnStorage;  ///< open while the copy buttons are enabled

 private:
  QWidget* MakeMainServerFrame();
  QWidget* MakeStorageServerFrame();
  QWidget* MakeDirectoriesFrame();
  QWidget* MakeOrdersFrame();

  /// The path in the box. Throws unless it names a data-access file and can be stored as it is.
  QString CheckedPath(const QLineEdit* box) const;
  void SaveUDL();
  void Connect1();
  void ShowConnected(bool connected);
  void ShowNewestSale();
  void ClearStorageMark();
  void EndProgram();

  /// Runs a copy with the progress bar, and returns its answer.
  bool Copy(const std::function<bool(const Progress&)>& copy);
  void ExportDirectory(Directory directory, const QString& doneMessage);
  void ExportProd();

  Office& office_;
  QLineEdit* TxtUDL = nullptr;
  QPushButton* CmdClrRez = nullptr;
  QLineEdit* TxtUDL1 = nullptr;
  QPushButton* CmdConn1 = nullptr;
  QLabel* LblConn1 = nullptr;
  QWidget* Frame2;
  QLabel* LblEnd;
  QProgressBar* ProgressBar;
};

}  // namespace backoffice
