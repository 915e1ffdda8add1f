// frmImpTov, the window that reads a price list into the catalog, or a count file into a stock document.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "common/count_file.h"
#include "common/machine.h"
#include "common/wording.h"
#include "platform/db/connection.h"
#include "platform/forms/form.h"

class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace forms {
class DriveList;
class FolderList;
}  // namespace forms

namespace common {

class frmImpTov : public forms::Form {
  Q_OBJECT

 public:
  enum class Mode { Catalog, Inventory, Transfer };
  /// Stores the records in a document, all or none, and returns how many it stored.
  using CountReceiver = std::function<int(std::span<const CountRecord>)>;

  frmImpTov(Machine& machine, db::Connection& db, Wording wording = {});

  void ShowForCatalog();
  void ShowForCounts(Mode mode, CountReceiver receiver);

 signals:
  void CatalogChanged();

 private:
  void BuildLayout();
  void ShowFor(Mode mode);
  void ListFiles();
  void Run();
  bool AskPassword();
  void DownloadTov(const QString& path);
  void DownloadCounts(const QString& path);

  Machine& machine_;
  db::Connection& db_;
  Wording wording_;
  Mode ImportMode = Mode::Catalog;
  CountReceiver receiver_;

  forms::DriveList* Drive1;
  forms::FolderList* Dir1;
  QListWidget* File1;
  QLineEdit* TextPath;
  std::array<QRadioButton*, 2> Option1;
  QPushButton* CmdRun;
  QListWidget* List1;
  QProgressBar* ProgressBar1;
  QList<QWidget*> catalogOnly_;
};

}  // namespace common
