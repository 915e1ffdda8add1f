// The sale window in touch mode: its touch screen, keypads and panel editor, and the switch between modes.

#include "common/shop_settings.h"
#include "pos/salewindow/sale_window.h"

namespace pos {

void Form1::ConnectTouch() {
  using enum Command;
  menus_->Bind(mnuHot, [this] { hotKeys_.Show(); });
  menus_->Bind(mnuSens, [this] { panelEditor_.Show(); });
  for (int group = 1; CmdKey * key : c_.CmdG) {
    On(key, &CmdKey::clicked, [this, group] { OpenTouchPanel(group); });
    ++group;
  }
  OnEvent(c_.txtKod, QEvent::MouseButtonPress, [this](QEvent&) {
    if (desk_.settings.TouchMode) codeKeypad_.Show();
    return false;
  });
  OnFocusOut(c_.txtKod, [this] { codeKeypad_.Hide(); });
}

frmKeys& Form1::TouchScreen() {
  if (touchScreen_) return *touchScreen_;
  touchScreen_ = std::make_unique<frmKeys>(till_, *this);
  frmKeys* const screen = touchScreen_.get();
  screen->hide();
  using enum Command;
  // The pay keys leave the screen only for a receipt that can be paid; an empty one is refused over it.
  const auto pay = [this](Command command, const forms::Handler& payment) {
    if (!menus_->CanRun(command)) return;
    if (!desk_.receipt.lines.empty()) touchScreen_->Leave();
    payment();
  };
  On(screen, &frmKeys::CashPressed, [this, pay] { pay(mnuEnter, [this] { PayCash(false, true); }); });
  On(screen, &frmKeys::CardPressed, [this, pay] { pay(mnuEnterTerm, [this] { Run(mnuEnterTerm); }); });
  On(screen, &frmKeys::ReservePressed, [this] { Run(mnuRezerv); });
  On(screen, &frmKeys::Closed, [this] { LeaveTouchPanel(); });
  On(screen, &frmKeys::Scanned, [this](const QString& scan) { RouteScan(scan); });
  On(screen, &frmKeys::ScanBegun, [this] { BeginScan(); });
  return *screen;
}

void Form1::OpenTouchPanel(int group) {
  frmKeys& screen = TouchScreen();
  QRect place = frmKeys::Place(desk_.settings);
  place.setBottom(std::min(place.bottom(), c_.canvas->DesignSize().height() - 1));
  c_.canvas->Place(&screen, place);
  EnableTouchKeys();
  screen.SelectHotkeyPanel(group);
}

void Form1::LeaveTouchPanel() {
  if (desk_.receipt.lines.empty()) Timer1.Start();
  desk_.TouchGroup = 0;
  FocusGoods();
}

void Form1::EnableTouchKeys() {
  using enum Command;
  if (!touchScreen_) return;
  touchScreen_->EnableKeys(menus_->CanRun(mnuEnter), menus_->CanRun(mnuEnterTerm), menus_->CanRun(mnuRezerv),
                           IsOffered(desk_, mnuEnterTerm));
}

void Form1::FocusEntry() {
  if (touchScreen_ && touchScreen_->isVisible()) return touchScreen_->FocusCash();
  FocusGoods();
}

void Form1::ToggleTouchMode(int state) {
  // Stored first: a mode that the database did not take would be gone at the next start.
  common::WriteSetting(desk_.db, common::setting::kInputMode, state);
  desk_.settings.touchKeys = desk_.settings.TouchMode = state == 1;
  if (desk_.settings.TouchMode) {
    desk_.TouchGroup = 0;
  } else if (touchScreen_) {
    touchScreen_->Leave();
  }
  if (panelEditor_.Loaded()) panelEditor_->ShowTouchMode(desk_.settings.TouchMode);
  ShowDesk();
}

std::unique_ptr<Dialog9> Form1::MakeCodeKeypad() {
  auto keypad = std::make_unique<Dialog9>(till_, *c_.txtKod, *this);
  On(keypad.get(), &Dialog9::Finished, [this] { FocusGoods(); });
  return keypad;
}

std::unique_ptr<Form6> Form1::MakePanelEditor() {
  auto editor = std::make_unique<Form6>(desk_);
  On(editor.get(), &Form6::TouchModeChosen, [this](int state) { ToggleTouchMode(state); });
  On(editor.get(), &Form6::PanelNamesChanged, [this] {
    ShowInputMode(c_, desk_);
    if (touchScreen_) touchScreen_->ShowPanelNames();
  });
  return editor;
}

}  // namespace pos
