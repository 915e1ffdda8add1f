#include "common/import_window.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "common/catalog_import.h"
#include "common/import_help.h"
#include "common/passwords.h"
#include "common/report_file.h"
#include "platform/forms/folder_list.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/twips.h"
#include "platform/system/sheet_reader.h"

namespace common {
namespace {

struct ModeLook {
  const char* pattern;
  const char* caption;
  const char* button;
  QSize twips;
};

const ModeLook& LookOf(frmImpTov::Mode mode) {
  static constexpr ModeLook kLooks[] = {
      {"*.xls*", "Импорт Справочника Товаров из файла .xls", "Переписать Справочник Товаров", {11300, 8400}},
      {"*.txt*", "Загрузка инвентаризации из файла .txt", "Загрузить остатки", {6500, 6500}},
      {"*.txt*", "Загрузка перемещения из файла .txt", "Загрузить остатки", {6500, 6500}},
  };
  return kLooks[static_cast<int>(mode)];
}

constexpr std::uint32_t kWarningColour = 0x0000C0;

}  // namespace

frmImpTov::frmImpTov(Machine& machine, db::Connection& db, Wording wording)
    : Form(machine.prompts, "frmImpTov", {}),
      machine_(machine),
      db_(db),
      wording_(std::move(wording)),
      Drive1(Make<forms::DriveList>("Drive1")),
      Dir1(Make<forms::FolderList>("Dir1")),
      File1(Make<QListWidget>("File1")),
      TextPath(Make<QLineEdit>("TextPath")),
      Option1{Make<QRadioButton>("Option1(0)", "Microsoft Excel"),
              Make<QRadioButton>("Option1(1)", "Open Office")},
      CmdRun(Make<QPushButton>("CmdRun")),
      List1(Make<QListWidget>("List1")),
      ProgressBar1(Make<QProgressBar>("ProgressBar1")) {
  Dir1->Open(DefaultReportFolder(machine.home));
  BuildLayout();
  Option1[0]->setChecked(true);
  List1->setUniformItemSizes(true);
  // The newest entries tell how the last import ended, so they stay in view however long the log grows.
  connect(List1->model(), &QAbstractItemModel::rowsInserted, List1, &QListWidget::scrollToBottom);
  ProgressBar1->setTextVisible(false);
  // At a cash desk the bar shows only while an import runs; its room is kept so that nothing moves then.
  QSizePolicy keepRoom = ProgressBar1->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  ProgressBar1->setSizePolicy(keepRoom);
  ProgressBar1->setVisible(!wording_.AtCashDesk());

  On(Dir1, &forms::FolderList::PathChanged, [this] { ListFiles(); });
  On(File1, &QListWidget::itemSelectionChanged, [this] {
    for (const QListWidgetItem* file : File1->selectedItems())
      TextPath->setText(QDir(Dir1->Path()).filePath(file->text()));
  });
  OnClick(CmdRun, [this] { Run(); });
}

void frmImpTov::BuildLayout() {
  Drive1->Drive(Dir1);
  auto* Label3 = Make<QLabel>("Label3", "при загрузке старый справочник будет полностью удалён!");
  forms::SetTextColour(Label3, kWarningColour);

  auto* runRow = new QHBoxLayout;
  for (QRadioButton* option : Option1) runRow->addWidget(option);
  runRow->addStretch();
  runRow->addWidget(CmdRun);

  auto* controls = new QGridLayout;
  controls->addWidget(Drive1, 0, 0);
  controls->addWidget(Dir1, 1, 0);
  controls->addWidget(File1, 0, 1, 2, 1);
  controls->addWidget(Make<QLabel>("Label13", "Выберите файл"), 2, 0, 1, 2);
  controls->addWidget(TextPath, 3, 0, 1, 2);
  controls->addLayout(runRow, 4, 0, 1, 2);
  controls->addWidget(Label3, 5, 0, 1, 2, Qt::AlignRight);
  controls->addWidget(List1, 6, 0, 1, 2);
  controls->addWidget(ProgressBar1, 7, 0, 1, 2);
  controls->setRowStretch(1, 3);
  controls->setRowStretch(6, 2);

  QWidget* const Frame2 = MakeSampleSheet(*this);
  QWidget* const Frame3 = MakeFormatNotes(*this);
  auto* layout = new QGridLayout(this);
  layout->addLayout(controls, 0, 0);
  layout->addWidget(Frame3, 0, 1);
  layout->addWidget(Frame2, 1, 0, 1, 2);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  catalogOnly_ = {Option1[0], Option1[1], Label3, Frame2, Frame3};
}

void frmImpTov::ShowForCatalog() { ShowFor(Mode::Catalog); }

void frmImpTov::ShowForCounts(Mode mode, CountReceiver receiver) {
  receiver_ = std::move(receiver);
  ShowFor(mode);
}

void frmImpTov::ShowFor(Mode mode) {
  // A catalog import hides the window, and the window that asked for it must then have the focus back.
  if (QWidget* opener = QApplication::activeWindow(); opener && opener != this) StayAbove(opener);
  if (std::exchange(ImportMode, mode) != mode) TextPath->clear();
  const ModeLook& look = LookOf(mode);
  setWindowTitle(look.caption);
  CmdRun->setText(look.button);
  for (QWidget* control : catalogOnly_) control->setVisible(mode == Mode::Catalog);
  layout()->activate();
  const QSize size(forms::Pixels(look.twips.width()), forms::Pixels(look.twips.height()));
  resize(QLayout::closestAcceptableSize(this, size));  // the notes wrap, and need the height for it
  ListFiles();
  Show();
}

void frmImpTov::ListFiles() {
  const QSignalBlocker quiet(File1);
  File1->clear();
  File1->addItems(QDir(Dir1->Path()).entryList({LookOf(ImportMode).pattern}, QDir::Files));
}

void frmImpTov::Run() {
  const QString typed = TextPath->text().trimmed();
  if (typed.isEmpty()) return prompts_.Alert(wording_("Файл НЕ выбран!"));
  if (ImportMode == Mode::Catalog && !AskPassword()) return prompts_.Alert(wording_("Пароль неверный!"));

  ProgressBar1->show();
  const auto restBar = qScopeGuard([this] {
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(!wording_.AtCashDesk());
  });
  const QString path = machine_.home.Resolve(typed);
  if (ImportMode == Mode::Catalog) {
    DownloadTov(path);
  } else {
    DownloadCounts(path);
  }
}

bool frmImpTov::AskPassword() {
  const forms::Question question =
      wording_.AtCashDesk() ? forms::Question{.title = wording_("пароль системного администратора"),
                                              .position = QPoint(3000, 3000)}
                            : forms::Question{.text = "Введите пароль администратора:"};
  return AskAdminPassword(machine_, question) == AdminAnswer::Right;
}

void frmImpTov::DownloadTov(const QString& path) {
  const bool excel = Option1[0]->isChecked();
  const QString application = Option1[excel ? 0 : 1]->text();
  PriceList list;
  try {
    list =
        ReadPriceList(path, excel ? KeyCell::Name : KeyCell::Code, forms::ProgressOn(ProgressBar1, prompts_));
  } catch (const sys::NoSheetReader&) {
    const QString missing = "Не найдено приложение %1 для открытия .xls-файла!";
    return prompts_.Inform(wording_(missing.arg('\'' + application + '\''), missing.arg(application)));
  }

  List1->addItem(application);
  List1->addItem(QString("файл содержит %1 строк").arg(list.rowCount));
  if (!list.unreadNote.isEmpty()) List1->addItem(list.unreadNote);
  // An empty catalog is never what a file was meant for: the wrong file, the wrong sheet or a foreign layout.
  if (list.goods.empty()) {
    List1->addItems(list.skipped);
    List1->addItem("справочник не изменён");
    return prompts_.Warn(wording_("В файле нет ни одного товара для загрузки! Справочник не изменён."));
  }
  if (list.unreadRows > 0 &&
      !prompts_.Confirm(wording_("Не все строки файла будут загружены") + ":\n\r" + list.unreadNote + "\n\r" +
                        wording_("Всё равно переписать справочник?"))) {
    List1->addItem("справочник не изменён");
    return;
  }
  List1->addItem("загрузка...");
  List1->addItems(list.skipped);
  ReplaceCatalog(db_, list, forms::ProgressOn(ProgressBar1, prompts_));
  List1->addItems({"загрузка завершена", QString("загружено %1 товаров").arg(list.goods.size())});
  ProgressBar1->setValue(0);
  prompts_.Inform(wording_("Загрузка справочника завершена!"));
  hide();
  emit CatalogChanged();
}

void frmImpTov::DownloadCounts(const QString& path) {
  const std::vector<CountRecord> records = ReadCountFile(path, forms::ProgressOn(ProgressBar1, prompts_));
  if (records.empty()) return prompts_.Warn("Файл пустой!");
  const int stored = receiver_(records);
  prompts_.Inform(QString("Успешно загружено %1 строк").arg(stored));
}

}  // namespace common
