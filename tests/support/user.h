// The user's hands and eyes: real key and mouse events for the real windows, and what the windows show.
#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "platform/forms/data_grid.h"
#include "platform/values/error.h"
#include "support/printing.h"

namespace support {

/// Lets the program work off its pending events.
void Settle();
/// Keeps the program running until `done`. False if that takes unreasonably long.
[[nodiscard]] bool WaitFor(const std::function<bool()>& done);
/// Fires the running timer of that name without waiting for it.
void Tick(QWidget* window, const QString& timer);

/// The visible window of that name, or null. Of several, the active one.
QWidget* FindWindow(const QString& name);
/// The same, but a window that is not there ends the test.
QWidget* Window(const QString& name);

template <class Control = QWidget>
Control* Child(const QObject* window, const QString& name) {
  auto* control = window->findChild<Control*>(name);
  if (!control) throw Error(window->objectName() + " has no " + name);
  return control;
}

/// Keys go where a keyboard's would: to the control with the focus, shortcuts first.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);
/// Types on the numeric pad.
void TypeOnPad(const QString& text);
/// The name of the control with the focus.
QString Focused();

void Activate(QWidget* window);
/// Clicking a control that is hidden fails the test.
void Click(QWidget* control);
inline void Click(QWidget* window, const QString& name) { Click(Child(window, name)); }
/// Clicks into a box and types over what it holds.
void Fill(QWidget* window, const QString& name, const QString& text);
/// Presses the mouse on `source` and lets it go over `target`.
void Drag(QWidget* source, QWidget* target, Qt::MouseButton button = Qt::LeftButton);
/// Moves the mouse a little across `control` with the right button held down.
void Swipe(QWidget* control);
void ClickRow(forms::DataGrid* grid, int row);
void DoubleClickRow(forms::DataGrid* grid, int row);
/// Clicks that day in the window's open calendar.
void PickDate(QWidget* window, const QString& calendar, QDate date);
/// Picks the entry from a drop-down list, as opposed to typing it.
void PickEntry(QWidget* window, const QString& list, const QString& entry);
/// Whether the menu item, and each menu on the way to it, is visible and enabled.
bool CanChoose(QWidget* window, const QString& item);
/// Choosing an item that a user could not fails the test.
void Choose(QWidget* window, const QString& item);

/// What a box, label, button or list shows.
QString TextOf(QWidget* window, const QString& name);
/// Each row's visible cells, joined by "|".
QStringList GridRows(const forms::DataGrid* grid);
inline QStringList GridRows(QWidget* window, const QString& name) {
  return GridRows(Child<forms::DataGrid>(window, name));
}

}  // namespace support
