/*
 * Fills a list with the folders from the root down to an open one, followed by that one's
 * subfolders, and keeps a combo box of drives in step with it. Each row carries its full path and
 * its depth under two item roles. Opening rebuilds the whole list and highlights the opened
 * folder; that change of current row emits PathChanged, on which the combo box selects the
 * matching drive. A drive chosen there calls Open in turn.
 */
#include "platform/forms/folder_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

namespace forms {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

class IndentByDepth : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    constexpr int kStepPixels = 10;
    QStyleOptionViewItem indented = option;
    // Only the left edge moves, so a row at depth 3 starts 30 pixels in and still ends where the
    // others do.
    indented.rect.adjust(index.data(kDepthRole).toInt() * kStepPixels, 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

/// The root and each existing folder from there down to `path`.
QStringList WayTo(const QString& path) {
  QStringList way{QDir::rootPath()};
  for (const QString& name : QDir::cleanPath(QDir(path).absolutePath()).split('/', Qt::SkipEmptyParts)) {
    const QString next = QDir(way.last()).filePath(name);
    // A missing folder or a plain file ends the way at its parent, so the result holds at least
    // the root.
    if (!QFileInfo(next).isDir()) break;
    way << next;
  }
  return way;
}

bool IsDisk(const QStorageInfo& volume) {
  // Pseudo file systems such as proc have no size and drop out here.
  return volume.isReady() && volume.bytesTotal() > 0 && volume.fileSystemType() != "tmpfs" &&
         QFileInfo(volume.rootPath()).isDir();
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentByDepth(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QListWidget::itemDoubleClicked, this, [this] { Open(Path()); });
  connect(this, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
    if (item) emit PathChanged();
  });
}

void FolderList::Open(const QString& path) {
  const QStringList way = WayTo(path);
  {
    const QSignalBlocker quiet(this);
    clear();
  }
  QListWidgetItem* opened = nullptr;
  int depth = 0;
  // For /usr/share the root gets depth 0, usr 1 and share 2, and the subfolders below get 3. The
  // way is never empty, so `opened` ends as its last folder.
  for (const QString& folder : way) opened = AddFolder(folder, depth++, true);
  const QDir folder(way.last());
  for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    AddFolder(folder.filePath(name), depth, false);
  setCurrentItem(opened);
}

QString FolderList::Path() const {
  return currentItem() ? currentItem()->data(kPathRole).toString() : QString();
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Space) {
    Open(Path());
  } else {
    QListWidget::keyPressEvent(event);
  }
}

QListWidgetItem* FolderList::AddFolder(const QString& path, int depth, bool open) {
  const QIcon icon = style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
  // The root has no file name, so it shows its path.
  auto* item = new QListWidgetItem(icon, depth == 0 ? path : QFileInfo(path).fileName(), this);
  item->setData(kPathRole, path);
  item->setData(kDepthRole, depth);
  return item;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  // Asking the disks can be slow, so that waits until the list is dropped down.
  addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QDir::rootPath());
  addItem(style()->standardIcon(QStyle::SP_DirHomeIcon), QDir::homePath());
}

void DriveList::Drive(FolderList* folders) {
  folders_ = folders;
  connect(this, &QComboBox::textActivated, folders, &FolderList::Open);
  connect(folders, &FolderList::PathChanged, this, &DriveList::ShowDriveOfFolder);
  ShowDriveOfFolder();
}

void DriveList::showPopup() {
  Refill();
  QComboBox::showPopup();
}

void DriveList::Refill() {
  constexpr int kPermanentEntries = 2;
  while (count() > kPermanentEntries) removeItem(count() - 1);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (IsDisk(volume) && findText(volume.rootPath()) < 0) addItem(itemIcon(0), volume.rootPath());
  }
  ShowDriveOfFolder();
}

void DriveList::ShowDriveOfFolder() {
  if (!folders_) return;
  // Going from the root downwards lets the deepest listed folder win. setCurrentIndex does not
  // emit textActivated, so following the folder list does not open anything in it again.
  for (const QString& folder : WayTo(folders_->Path())) {
    if (const int entry = findText(folder); entry >= 0) setCurrentIndex(entry);
  }
}

}  // namespace forms
