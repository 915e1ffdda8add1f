// Form, the base of every window, and FormSlot, which gives a window its life cycle.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <concepts>
#include <functional>
#include <memory>

#include "platform/forms/keys.h"
#include "platform/forms/prompts.h"

class QPushButton;

namespace forms {

using Handler = std::function<void()>;
/// Returns true when the key is used up and the control must not get it.
using KeyHandler = std::function<bool(const Key&)>;

/// Brings the control's window forward and gives the control the focus.
void Focus(QWidget* control);
/// The same with the box's whole text selected, as after a refused entry.
void FocusAndSelect(QLineEdit* box);

/// A window, or a part of one, whose handlers run inside the error boundary.
class Panel : public QWidget {
  Q_OBJECT

 public:
  Panel(Prompts& prompts, const QString& name, QWidget* parent = nullptr);

  /// A new control of this panel with that objectName. A label's text is never taken for rich text.
  template <std::derived_from<QWidget> Control, class... Arguments>
  Control* Make(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setParent(this);
    control->setObjectName(name);
    if constexpr (std::derived_from<Control, QLabel>) control->setTextFormat(Qt::PlainText);
    return control;
  }

  /// A new push button whose click runs `handler`.
  QPushButton* MakeButton(const QString& name, const QString& caption, Handler handler);

  /// Connects a signal to a handler that takes either all of the signal's arguments or none.
  template <class Sender, class Owner, class... Arguments, class Slot>
  void On(const Sender* sender, void (Owner::*signal)(Arguments...), Slot slot) {
    if constexpr (std::invocable<Slot>) {
      connect(sender, signal, &handlers_, [this, slot] { prompts_.Guard(slot); });
    } else {
      connect(sender, signal, &handlers_,
              [this, slot](Arguments... arguments) { prompts_.Guard([&] { slot(arguments...); }); });
    }
  }
  /// The button's click, or Enter while it has the focus.
  void OnClick(QAbstractButton* button, Handler handler);
  void OnClick(QAction* item, Handler handler) { On(item, &QAction::triggered, std::move(handler)); }
  /// Sees the control's keys before the control and before handlers given earlier. Given the panel itself, it
  /// sees the keys that the control with the focus left unused.
  void OnKey(QWidget* control, KeyHandler handler);
  void OnEnter(QWidget* control, Handler handler);
  void OnEscape(QWidget* control, Handler handler);
  /// These two ignore the focus's trips to a message box, a menu or another program.
  void OnFocusIn(QWidget* control, Handler handler);
  void OnFocusOut(QWidget* control, Handler handler);
  /// Sees events of one type before `target` does; returns true to use the event up.
  void OnEvent(QObject* target, QEvent::Type type, std::function<bool(QEvent&)> handler);

 protected:
  Prompts& prompts_;

 private:
  void OnFocusChange(QWidget* control, QEvent::Type type, Handler handler);

  // Owns the handlers. It goes before QWidget's destructor runs, in which controls still send focus events.
  QObject handlers_;
};

/// A modeless window. Enter and Esc do only what the window says.
class Form : public Panel {
  Q_OBJECT

 public:
  Form(Prompts& prompts, const QString& name, const QString& caption);

  /// Shows the window and brings it forward. Hidden again, it hands the activation back to its owner, or else
  /// to the window that was active when it was shown.
  void Show();
  /// Makes this a dialog that stays above `owner`, opens over its middle and hands it the keys that were
  /// already on their way when the dialog was hidden.
  void StayAbove(QWidget* owner);
  /// Closes every other form of this form's program, hidden ones too.
  void CloseOthers();

 signals:
  /// The window was closed, as opposed to hidden.
  void Closed();

 protected:
  /// These two fire only when the user moves between the program's own forms, or the form is shown or hidden.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnClose() {}

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BecomeCurrent();
  void CeaseToBeCurrent();

  bool current_ = false;
  QPointer<QWidget> owner_;
  QPointer<QWidget> opener_;  ///< the window that was active when this one was shown
};

/// Holds a form that is made on first use, keeps its state while hidden, and starts afresh after being
/// closed.
template <class F>
class FormSlot {
 public:
  /// The form will be made as F(arguments...), so they must outlive the slot.
  template <class... Arguments>
  explicit FormSlot(Arguments&... arguments) : make_([&] { return std::make_unique<F>(arguments...); }) {}
  explicit FormSlot(std::function<std::unique_ptr<F>()> make) : make_(std::move(make)) {}
  FormSlot(const FormSlot&) = delete;
  FormSlot& operator=(const FormSlot&) = delete;
  ~FormSlot() { delete closed_; }

  F& Get() {
    if (!form_) {
      form_ = make_();
      QObject::connect(form_.get(), &Form::Closed, form_.get(), [this, form = form_.get()] { Forget(form); });
    }
    return *form_;
  }
  F* operator->() { return &Get(); }
  /// Null unless the form has been made.
  F* Loaded() const { return form_.get(); }

  F& Show() {
    F& form = Get();
    form.Show();
    return form;
  }
  void Hide() {
    if (form_) form_->hide();
  }
  void Unload() {
    if (form_) form_->close();
  }

 private:
  // One of the form's own handlers may be what closed it, so it is deleted only once they have returned.
  void Forget(F* form) {
    if (form != form_.get()) return;
    closed_ = form_.release();
    closed_->deleteLater();
  }

  std::function<std::unique_ptr<F>()> make_;
  std::unique_ptr<F> form_;
  QPointer<QObject> closed_;
};

}  // namespace forms
