/*
 * Runs control handlers through Prompts::Guard and keeps track of which form is current. Signals
 * reach their handlers by connections, while keys and focus changes go through event filters that
 * OnEvent installs. Show places a form, remembers the window to go back to and makes the form
 * current at once; a later activation event then finds nothing left to do. Hiding hands the
 * activation back before the form stops being current. Because BecomeCurrent first retires the
 * other forms, OnDeactivate of the old one runs before OnActivate of the new one.
 */
#include "platform/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace forms {
namespace {

class EventWatcher : public QObject {
 public:
  EventWatcher(QObject* owner, QEvent::Type type, std::function<bool(QEvent&)> handler)
      : QObject(owner), type_(type), handler_(std::move(handler)) {}

  // True stops the event here. Qt asks the filter installed last first, so a later handler can
  // keep a key from an earlier one.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(*event); }

 private:
  QEvent::Type type_;
  std::function<bool(QEvent&)> handler_;
};

/// Left to itself, a window manager may open a window in a far corner.
void Centre(QWidget& window, const QRect& over) {
  constexpr QPoint kHalfTitleBar(0, 14);
  // A 400 by 300 window over an 800 by 600 one at (100, 100) gets (499, 399) - (199, 149) - (0,
  // 14) = (300, 236).
  const QPoint corner = over.center() - window.rect().center() - kHalfTitleBar;
  const QRect room = window.screen()->availableGeometry();
  // Only the left and top edges are held on the screen, which keeps the start of the title bar in
  // reach when the window is larger than the room.
  window.move(std::max(corner.x(), room.left()), std::max(corner.y(), room.top()));
}

}  // namespace

void Focus(QWidget* control) {
  control->setFocus();
  if (control->isVisible() && !control->isActiveWindow()) control->activateWindow();
}

void FocusAndSelect(QLineEdit* box) {
  Focus(box);
  box->selectAll();
}

Panel::Panel(Prompts& prompts, const QString& name, QWidget* parent) : QWidget(parent), prompts_(prompts) {
  setObjectName(name);
}

QPushButton* Panel::MakeButton(const QString& name, const QString& caption, Handler handler) {
  auto* button = Make<QPushButton>(name, caption);
  OnClick(button, std::move(handler));
  return button;
}

void Panel::OnClick(QAbstractButton* button, Handler handler) {
  On(button, &QAbstractButton::clicked, std::move(handler));
  // Enter goes through click(), so a disabled button ignores it and an enabled one runs its
  // handler just once, by the signal. A checkable button gets no Enter handler.
  if (!button->isCheckable()) OnEnter(button, [button] { button->click(); });
}

void Panel::OnKey(QWidget* control, KeyHandler handler) {
  OnEvent(control, QEvent::KeyPress, [handler = std::move(handler)](QEvent& event) {
    return handler(Key(static_cast<QKeyEvent&>(event)));
  });
}

void Panel::OnEnter(QWidget* control, Handler handler) {
  OnKey(control, [handler = std::move(handler)](const Key& key) {
    if (key.IsEnter()) handler();
    return key.IsEnter();
  });
}

void Panel::OnEscape(QWidget* control, Handler handler) {
  OnKey(control, [handler = std::move(handler)](const Key& key) {
    if (key.IsEscape()) handler();
    return key.IsEscape();
  });
}

void Panel::OnFocusIn(QWidget* control, Handler handler) {
  OnFocusChange(control, QEvent::FocusIn, std::move(handler));
}

void Panel::OnFocusOut(QWidget* control, Handler handler) {
  OnFocusChange(control, QEvent::FocusOut, std::move(handler));
}

void Panel::OnFocusChange(QWidget* control, QEvent::Type type, Handler handler) {
  OnEvent(control, type, [handler = std::move(handler)](QEvent& event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason) {
      handler();
    }
    return false;
  });
}

void Panel::OnEvent(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handler) {
  const auto guarded = [this, handler = std::move(handler)](QEvent& event) {
    // Stays true if the handler does not run to its end, so the control does not act on an event
    // whose handling broke off.
    bool used = true;
    prompts_.Guard([&] { used = handler(event); });
    return used;
  };
  // The watcher belongs to `handlers_`, not to the target, so it goes with the panel even where
  // the target lives longer.
  target->installEventFilter(new EventWatcher(&handlers_, type, guarded));
}

Form::Form(Prompts& prompts, const QString& name, const QString& caption) : Panel(prompts, name) {
  setWindowTitle(caption);
}

void Form::Show() {
  // Centre's move() sets WA_Moved, so a form is placed once and later keeps the position it was
  // left in.
  if (!isVisible() && !testAttribute(Qt::WA_Moved) && !isMaximized() && !isFullScreen()) {
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    Centre(*this, owner_ ? owner_->geometry() : screen()->availableGeometry());
  }
  if (owner_ && !isVisible()) {
    owner_->winId();  // makes its native window
    windowHandle()->setTransientParent(owner_->windowHandle());
  }
  // Showing a form that is already visible keeps the opener it had.
  if (!isVisible() && QApplication::activeWindow() != this) opener_ = QApplication::activeWindow();
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  // The window system answers later; the form must be ready before its caller goes on.
  BecomeCurrent();
}

void Form::StayAbove(QWidget* owner) {
  if (std::exchange(owner_, owner)) return;  // a dialog already, which only changes hands
  setWindowFlag(Qt::Dialog);
  winId();  // makes the native window
  OnEvent(windowHandle(), QEvent::KeyPress, [this](QEvent& event) {
    if (isVisible() || !owner_ || !owner_->focusWidget()) return false;
    QApplication::sendEvent(owner_->focusWidget(), &event);
    return true;
  });
}

void Form::CloseOthers() {
  // Closing one form may delete another.
  QList<QPointer<Form>> others;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<Form*>(window);
    // Forms that share one Prompts object count as one program.
    if (form && form != this && &form->prompts_ == &prompts_) others << form;
  }
  for (const QPointer<Form>& form : others) {
    if (form) form->close();
  }
}

bool Form::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && isVisible()) BecomeCurrent();
  // A spontaneous hide comes from the window system, as when the window is minimized, and leaves
  // the form current.
  if (event->type() == QEvent::Hide && !event->spontaneous()) {
    // Without a window manager, or with one that picks another window, the focus would be nowhere.
    QWidget* const back = owner_ ? owner_.data() : opener_.data();
    // Must come before CeaseToBeCurrent, which clears `current_`. A form that was not current
    // leaves the activation where it is.
    if (current_ && back && back->isVisible()) back->activateWindow();
    CeaseToBeCurrent();
  }
  return Panel::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  prompts_.Guard([this] { OnClose(); });
  // Comes after OnClose because a FormSlot answers it by giving the form up for deletion.
  emit Closed();
}

void Form::BecomeCurrent() {
  if (current_) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<Form*>(window)) form->CeaseToBeCurrent();
  }
  // Set before OnActivate runs, so a handler that leads back here returns at once.
  current_ = true;
  prompts_.Guard([this] { OnActivate(); });
}

void Form::CeaseToBeCurrent() {
  if (std::exchange(current_, false)) prompts_.Guard([this] { OnDeactivate(); });
}

}  // namespace forms
