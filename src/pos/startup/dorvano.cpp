/*
 * Leads the cash desk from launch through login to shutdown, driven by timers and window signals
 * once Start has returned. Start takes the lock file and sets off the connect timer,
 * ConnectDatabase prepares desk_ and opens the login window, and each Submitted leads to
 * CheckLogin a moment later. A recognised user gets the sale window, which is built at the first
 * login and kept for later ones. StartupDone separates the two phases: before it is set a
 * cancelled login ends the program, afterwards it returns to the sale.
 */
#include "pos/startup/dorvano.h"

#include "common/schema.h"
#include "platform/system/data_access_file.h"
#include "pos/completion/login_slip.h"
#include "pos/core/install_files.h"
#include "pos/salewindow/brand.h"
#include "pos/salewindow/sale_window.h"
#include "pos/startup/load_settings.h"
#include "pos/startup/login_window.h"

namespace pos {
namespace {

using namespace std::chrono_literals;
using Ways = frmLogin::Ways;

QStringList NamesOf(const Staff& staff) {
  QStringList names;
  for (const StaffMember& member : staff) names << member.name;
  return names;
}

}  // namespace

Dorvano::Dorvano(common::Machine& machine, BuiltInConfig config, std::function<void()> ended)
    : ended_(std::move(ended)),
      onlyCopy_(machine.home.Path("dorvano.lock")),
      desk_(machine, std::move(config)),
      splash_(machine.prompts, DorvanoBrand()),
      connectTimer_(machine.prompts, forms::Timer::Kind::OneShot, 500ms, [this] { ConnectDatabase(); }),
      loginTimer_(machine.prompts, forms::Timer::Kind::OneShot, 100ms, [this] { CheckLogin(); }),
      login_(std::make_unique<frmLogin>(desk_)) {
  connectTimer_.Name(&splash_, "Timer1");
  loginTimer_.Name(&splash_, "Timer2");
  login_->On(login_.get(), &frmLogin::Submitted, [this] { loginTimer_.Start(); });
  login_->On(login_.get(), &frmLogin::Closed,
             [this] { StartupDone ? saleWindow_->FocusGoods() : AppClose(); });
}

// Defaulted here and not in the header, where Form1 and frmLogin are only declared: unique_ptr
// needs the complete types to delete them.
Dorvano::~Dorvano() = default;

bool Dorvano::Start() {
  onlyCopy_.setStaleLockTime(0);  // a lock is stale only once its process is gone
  // Only a lock held by another process stops the start. Other failures, such as a lock file that
  // cannot be created, let the desk run without it.
  if (!onlyCopy_.tryLock() && onlyCopy_.error() == QLockFile::LockFailedError) {
    desk_.Alert("Можно запустить только одну копию программы!");
    return false;
  }
  splash_.Show();
  connectTimer_.Start();
  return true;
}

void Dorvano::ConnectDatabase() {
  Staff staff;
  bool ready = false;
  try {
    ready = PrepareDesk();
    if (ready) staff = ReadStaff(desk_.db);
  } catch (const Error&) {
    ready = false;
    desk_.Alert("Нет соединения с Базой Данных!");
  }
  // The first staff member's language serves until a login loads the shop's own. front() needs the
  // check, since the list stays empty after a failure.
  if (!staff.empty()) desk_.UiText = Dictionary(desk_.db, staff.front().language);
  login_->StayAbove(&splash_);
  login_->AskName(NamesOf(staff), ready ? Ways::OkOrCancel : Ways::CancelOnly);
}

// The order counts: TermNum must be set before LoadMonitor looks up that terminal's monitor.
// Exceptions from outside the Guard pass on to ConnectDatabase.
bool Dorvano::PrepareDesk() {
  const sys::InstallFolder& home = desk_.machine.home;
  desk_.db.Open(sys::ReadConnectionString(home.Path(sys::kDataAccessFile)));
  if (!common::UpdateDataBase(desk_.db, common::Upgrader::CashDesk, desk_.prompts)) return false;
  TerminalNumbers numbers;
  if (!desk_.prompts.Guard([&] { numbers = ReadTerminalNumbers(home, desk_.config); })) return false;
  desk_.TermNum = numbers.terminal;
  desk_.RezervNum = numbers.reserve;
  LoadMonitor(desk_);
  return true;
}

void Dorvano::AskToLogIn(const QString& card) {
  login_->StayAbove(saleWindow_.get());
  card.isEmpty() ? login_->AskName(NamesOf(ReadStaff(desk_.db)), Ways::OkOnly) : login_->AskCard(card);
}

void Dorvano::CheckLogin() {
  const bool worked = desk_.prompts.Guard([this] {
    if (const std::optional<StaffMember> user = Identify()) OpenDeskFor(*user);
  });
  if (!worked) login_->AskAgain();
}

// An empty result means that the refusal has been dealt with here, so CheckLogin has nothing more
// to do.
std::optional<StaffMember> Dorvano::Identify() {
  const Staff staff = ReadStaff(desk_.db);
  const bool byCard = login_->Name().isEmpty();
  std::optional<StaffMember> user = byCard ? FindByCard(desk_.db, staff, login_->Password(),
                                                        desk_.config.Text(ResourceConfig::PasswordCardPrefix))
                                           : FindByName(staff, login_->Name());
  if (!user) {
    desk_.Alert("Нет доступа!");
    // An unknown card leaves a running sale as it was. An unknown name, or a card before the first
    // login has succeeded, ends the program.
    byCard&& StartupDone ? saleWindow_->FocusGoods() : AppClose();
  } else if (!byCard && !CheckPassword(desk_.db, *user, login_->Password())) {
    desk_.prompts.Alert(desk_.Translate("У оператора") + " '" + user->name + "' " +
                        desk_.Translate("другой пароль!"));
    login_->AskAgain();
    return std::nullopt;
  }
  login_->ForgetPassword();
  return user;
}

void Dorvano::OpenDeskFor(const StaffMember& user) {
  // Comes first: if loading throws, the user fields below keep their old values and CheckLogin
  // shows the login window again.
  LoadSettings(desk_);
  desk_.UserCode = user.code;
  desk_.userName = user.name;
  desk_.UserRole = user.role;
  desk_.shiftClosed = false;
  desk_.TouchGroup = 0;
  if (!saleWindow_) {
    saleWindow_ = std::make_unique<Form1>(desk_, fiscal_, scales_);
    saleWindow_->On(saleWindow_.get(), &Form1::LoginRequested,
                    [this](const QString& card) { AskToLogIn(card); });
    saleWindow_->On(saleWindow_.get(), &Form1::Closed, [this] { AppClose(); });
  }
  saleWindow_->Open();
  splash_.hide();
  StartupDone = true;

  Greet();
  PrintLoginSlip(desk_);
  fiscal_.OpenFiscalPrinter();
  scales_.OpenScales();
  saleWindow_->FocusGoods();
}

void Dorvano::Greet() {
  const Role role = desk_.UserRole;
  // The role is cast from a database number, so a value outside the known range can occur; it gets
  // no greeting.
  if (role < Role::Junior || role > Role::Guard) return;
  QString greeting = desk_.Translate("Привет") + ' ' + desk_.userName + '!';
  if (role >= Role::Manager) {
    greeting += "\n\r\r" + desk_.Translate("Вы вошли в программу как") +
                (role == Role::Manager ? " ZENTOR!" : " SECURITY!");
  }
  desk_.prompts.Inform(greeting);
}

void Dorvano::AppClose() {
  const std::function<void()> ended = std::exchange(ended_, {});
  if (!ended) return;  // closing the sale window below leads here again
  fiscal_.Close();
  scales_.Close();
  loginTimer_.Stop();
  login_->hide();
  splash_.hide();
  if (saleWindow_) saleWindow_->close();
  desk_.db.Close();
  ended();
}

}  // namespace pos
