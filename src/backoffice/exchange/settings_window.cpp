/*
 * Sets the data-access files of the current and the storage server, and copies data from the first
 * to the second. A copy needs Connect1 to succeed first: it checks the path, opens DbConnStorage,
 * marks that database as storage and enables Frame2, which holds the copy buttons. Copies then run
 * from office_.db to DbConnStorage through Copy, which drives the progress bar. SaveUDL and
 * ClearStorageMark change the current server's setup instead, and both finish by ending the
 * program.
 */
#include "backoffice/exchange/settings_window.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>

#include "backoffice/core/data_access_list.h"
#include "common/passwords.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/twips.h"
#include "platform/system/data_access_file.h"
#include "platform/values/code_pages.h"
#include "platform/values/dates.h"

namespace backoffice {
namespace {

constexpr const char* kIsMainServer = "Как же так?..., это же основной сервер!!!";
constexpr common::Setting kStoragePath = common::setting::kStorageDataAccessFile;

// Colours have blue in the high byte and red in the low one, so 0x0000FF is red and 0xC00000 a
// dark blue.
constexpr std::uint32_t kGreen = 0x00C000;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xC00000;

struct DirectoryButton {
  const char* name;
  const char* caption;
  Directory directory;
  const char* done;
};
constexpr DirectoryButton kDirectoryButtons[] = {
    {"CmdTov", "Справочник Товары", Directory::Goods, "Экспорт справочника товаров успешно завершен!"},
    {"CmdOfc", "Официанты", Directory::Waiters, "Экспорт списка официантов успешно завершен!"},
    {"CmdKeys", "Раскладка сенсорной клавиатуры", Directory::PanelKeys,
     "Экспорт сенсорной клавиатуры успешно завершен!"},
};

}  // namespace

frmExpImp::frmExpImp(Office& office)
    : Form(office.prompts, "frmExpImp", "Настройки и Экспорт данных "),
      office_(office),
      Frame2(Make<QWidget>("Frame2")),
      LblEnd(Make<QLabel>("LblEnd")),
      ProgressBar(Make<QProgressBar>("ProgressBar")) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeMainServerFrame());
  layout->addWidget(MakeStorageServerFrame());
  layout->addWidget(Frame2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* copies = new QGridLayout(Frame2);
  copies->setContentsMargins({});
  copies->addWidget(MakeDirectoriesFrame(), 0, 0);
  copies->addWidget(MakeOrdersFrame(), 0, 1);
  copies->addWidget(ProgressBar, 1, 0, 1, 2);
  ProgressBar->setTextVisible(false);
  ProgressBar->setValue(0);
  // Stays disabled until ShowConnected(true), so no copy can start while DbConnStorage is closed.
  Frame2->setEnabled(false);

  // A database that is itself marked as storage cannot connect to another one from here; it gets
  // the button that clears the mark instead. This has to follow the Make calls above, which create
  // both buttons.
  const bool marked = HasStorageMark(office.db);
  CmdConn1->setEnabled(!marked);
  CmdClrRez->setVisible(marked);
}

QWidget* frmExpImp::MakeMainServerFrame() {
  auto* frame = Make<QGroupBox>("Frame5", "Основной (текущий) сервер");
  TxtUDL = Make<QLineEdit>("TxtUDL", office_.UdlFile);
  auto* CmdConn = MakeButton("CmdConn", "Сохранить имя файла и закрыть программу", [this] { SaveUDL(); });
  CmdClrRez = MakeButton("CmdClrRez", "X", [this] { ClearStorageMark(); });
  CmdClrRez->setToolTip("Отменить статус РЕЗЕРВНЫЙ для текущего сервера");
  CmdClrRez->setFixedWidth(CmdClrRez->sizeHint().height());
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdConn);
  buttons->addStretch();
  buttons->addWidget(CmdClrRez);

  auto* layout = new QGridLayout(frame);
  layout->addWidget(Make<QLabel>("Label4", "Файл доступа к данным:"), 0, 0);
  layout->addWidget(TxtUDL, 0, 1);
  layout->addLayout(buttons, 1, 1);
  return frame;
}

QWidget* frmExpImp::MakeStorageServerFrame() {
  auto* frame = Make<QGroupBox>("Frame1", "Сервер хранения данных");
  TxtUDL1 = Make<QLineEdit>("TxtUDL1", common::ShopSettings(office_.db).Text(kStoragePath));
  CmdConn1 = MakeButton("CmdConn1", "Подключиться", [this] { Connect1(); });
  LblConn1 = Make<QLabel>("LblConn1", "Подключено");
  forms::MakeBold(LblConn1);
  LblConn1->setAlignment(Qt::AlignCenter);
  LblConn1->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdConn1, 0, Qt::AlignLeft);
  buttons->addWidget(LblConn1, 1);

  auto* layout = new QGridLayout(frame);
  layout->addWidget(Make<QLabel>("Label1", "Файл доступа к данным:"), 0, 0);
  layout->addWidget(TxtUDL1, 0, 1);
  layout->addLayout(buttons, 1, 1);
  return frame;
}

QWidget* frmExpImp::MakeDirectoriesFrame() {
  auto* frame = Make<QGroupBox>("Frame3", "Экспорт справочников");
  auto* layout = new QVBoxLayout(frame);
  for (const DirectoryButton& entry : kDirectoryButtons) {
    // `entry` refers to an element of the constant array above, which lives as long as the
    // program, so the lambda may keep the reference after the loop.
    layout->addWidget(MakeButton(entry.name, entry.caption,
                                 [this, &entry] { ExportDirectory(entry.directory, entry.done); }));
  }
  return frame;
}

QWidget* frmExpImp::MakeOrdersFrame() {
  auto* frame = Make<QGroupBox>("Frame4", "Экспорт заказов");
  auto* Label2 = Make<QLabel>("Label2", "выгружаются исключительно закрытые (оплаченные) заказы");
  forms::SetTextColour(Label2, kBlue);
  auto* CmdExp = MakeButton("CmdExp", "ВЫГРУЗИТЬ", [this] { ExportProd(); });

  auto* layout = new QGridLayout(frame);
  layout->addWidget(Label2, 0, 0, 1, 2);
  layout->addWidget(Make<QLabel>("Label3", "последняя запись:"), 1, 0);
  layout->addWidget(LblEnd, 1, 1);
  layout->addWidget(CmdExp, 2, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  return frame;
}

// Returns the trimmed path as it was typed. The path resolved against the install folder serves
// only for the test, so a relative path stays relative when it is stored.
QString frmExpImp::CheckedPath(const QLineEdit* box) const {
  const QString path = box->text().trimmed();
  if (!QFileInfo(office_.machine.home.Resolve(path)).isFile())
    throw Error("Не могу найти файл доступа к данным!");
  // A character outside Windows-1251, such as é, does not survive the round trip, so the two
  // strings differ.
  if (FromCp1251(ToCp1251(path)) != path)
    throw Error("В пути к файлу доступа к данным есть недопустимые символы!");
  return path;
}

void frmExpImp::SaveUDL() {
  const sys::InstallFolder& home = office_.machine.home;
  const QString path = CheckedPath(TxtUDL);
  // With a file of another kind the program would not start again, and this window would be out of reach.
  sys::ReadConnectionString(home.Resolve(path));
  SetUdlFileOf(home, office_.ProgramName, path);
  EndProgram();
}

// Errors before the try block leave the window as it was. Within it, an Error at any step closes
// the storage connection and is shown as a failed one.
void frmExpImp::Connect1() {
  // Catches the same file name before anything is opened. Another file that leads to the same
  // database is caught by IsSameDatabase below.
  if (TxtUDL1->text() == office_.UdlFile) throw Error(kIsMainServer);
  const QString path = CheckedPath(TxtUDL1);
  // Tested against the column that takes the path at the end, before a connection is opened or a
  // mark is set.
  if (path.size() > db::ColumnLength(office_.db, "CONST", kStoragePath.field))
    throw Error("Слишком длинный путь к файлу доступа к данным!");

  bool connected = false;
  try {
    DbConnStorage.Open(sys::ReadConnectionString(office_.machine.home.Resolve(path)));
    if (IsSameDatabase(office_.db, DbConnStorage)) {
      DbConnStorage.Close();
      // Leaves without storing the path and without a change to the connection label.
      return prompts_.Alert(kIsMainServer);
    }
    ShowNewestSale();
    // Set after the newest sale has been read, so a database where that query fails is not marked.
    // `connected` turns true only after both steps.
    SetStorageMark(DbConnStorage, true);
    connected = true;
  } catch (const Error&) {
    DbConnStorage.Close();
  }
  ShowConnected(connected);
  if (!connected) prompts_.Alert("Нет соединения с Базой Данных!");
  // Stored after a failed attempt as well, so the window offers the same path next time.
  common::WriteSetting(office_.db, kStoragePath, path);
}

void frmExpImp::ShowConnected(bool connected) {
  LblConn1->setText(connected ? "Подключено" : "Disconnect");
  forms::SetTextColour(LblConn1, connected ? kGreen : kRed);
  LblConn1->show();
  // Before the copy buttons can take the focus from it: a second Enter must not start a copy.
  if (connected) forms::Focus(TxtUDL1);
  // After a success the button is off, so this window does not open a second connection over the
  // first; after a failure it stays on for another try.
  CmdConn1->setEnabled(!connected);
  Frame2->setEnabled(connected);
}

void frmExpImp::ShowNewestSale() {
  // With no sale in the storage database the label keeps the text it had.
  if (const QDateTime newest = NewestSale(DbConnStorage); !newest.isNull())
    LblEnd->setText(FormatDateTime(newest));
}

// Needs the right administrator password and then a confirmation; any other answer leaves the mark
// in place.
void frmExpImp::ClearStorageMark() {
  const common::AdminAnswer answer = common::AskAdminPassword(
      office_.machine, {"Для отмены статуса РЕЗЕРВНЫЙ для текущего сервера введите пароль администратора:"});
  if (answer != common::AdminAnswer::Right) return;
  if (!prompts_.Confirm(
          "Подтвердите отмену статуса РЕЗЕРВНЫЙ для текущего сервера!\n\rпрограмма будет закрыта"))
    return;
  prompts_.Say("Программа будет закрыта!");
  // Acts on the current database, unlike Connect1, which marks the storage one.
  SetStorageMark(office_.db, false);
  EndProgram();
}

void frmExpImp::EndProgram() {
  hide();
  emit office_.QuitRequested();
}

// Runs `copy` with a progress callback tied to the bar and returns its result. The guard puts the
// bar back to 0 on a throw too.
bool frmExpImp::Copy(const std::function<bool(const Progress&)>& copy) {
  const auto restBar = qScopeGuard([this] { ProgressBar->setValue(0); });
  return copy(forms::CountOn(ProgressBar, prompts_));
}

void frmExpImp::ExportDirectory(Directory directory, const QString& doneMessage) {
  const auto copy = [&](const Progress& progress) {
    return CopyDirectory(office_.db, DbConnStorage, directory, progress);
  };
  // A false result ends the export without a message.
  if (Copy(copy)) prompts_.Warn(doneMessage);
}

void frmExpImp::ExportProd() {
  const auto copy = [this](const Progress& progress) {
    return CopyClosedOrders(office_.db, DbConnStorage, office_.machine.clock.Today(), progress);
  };
  // Here false is taken to mean that there was nothing to copy, and the user is told so.
  if (!Copy(copy)) return prompts_.Warn("а выгружать-то нечего...");
  // Read from the storage database again, so the label shows what is there after the copy.
  ShowNewestSale();
  prompts_.Warn("Экспорт таблицы продаж успешно завершен!");
}

}  // namespace backoffice
