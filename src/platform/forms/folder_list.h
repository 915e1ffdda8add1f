// The two lists in which the user chooses a folder: drives, and the folders on the way to one and inside it.
#pragma once

#include <QComboBox>
#include <QListWidget>

namespace forms {

/// Shows an open folder below its parents and above its subfolders. A double click, the space bar or the
/// right arrow opens the highlighted folder; Enter is left to the window.
class FolderList : public QListWidget {
  Q_OBJECT

 public:
  explicit FolderList(QWidget* parent = nullptr);

  /// Opens and highlights `path`, or the nearest of its parents that exists.
  void Open(const QString& path);
  /// The highlighted folder, as an absolute path. Only the root ends in "/".
  QString Path() const;

 signals:
  void PathChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QListWidgetItem* AddFolder(const QString& path, int depth, bool open);
};

/// The root, the user's home folder and the mounted disks.
class DriveList : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveList(QWidget* parent = nullptr);

  /// Choosing a drive opens it in `folders`, and the list shows the drive that `folders` is on.
  void Drive(FolderList* folders);

  void showPopup() override;

 private:
  void Refill();
  void ShowDriveOfFolder();

  FolderList* folders_ = nullptr;
};

}  // namespace forms
