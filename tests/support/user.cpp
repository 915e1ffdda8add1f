/*
 * Drives the program's windows with simulated key and mouse events and reads back what they show.
 * Most actions first activate the window, then send their events, then call Settle, so that the
 * next step meets the finished result. Controls are looked up by object name through Child, which
 * throws if there is none. Checks made with ASSERT only leave the helper they stand in, and the
 * caller goes on unless it looks for the failure.
 */
#include "support/user.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace support {
namespace {

constexpr int kPatienceMs = 30'000;

void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QWindow* const window = QGuiApplication::focusWindow();
  if (!window) throw Error("no window has the focus");
  const QPointer<QWindow> target(window);
  QTest::simulateEvent(window, true, key, modifiers, text, false);
  // The press may have closed and deleted the window, for example with Escape. The QPointer is
  // null then, and the release is left out.
  if (target) QTest::simulateEvent(window, false, key, modifiers, text, false);
  Settle();
}

void TypeWith(const QString& text, Qt::KeyboardModifiers modifiers) {
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text[at];
    // A character beyond the first 65,536, such as an emoji, comes from the keyboard in one event.
    if (c.isHighSurrogate() && at + 1 < text.size()) {
      // Takes both halves of the pair and steps over the second: a pair at positions 1 and 2 goes
      // out as one event, and the loop continues at 3.
      SendKey(Qt::Key_unknown, text.mid(at++, 2), modifiers);
    } else {
      // Qt's codes for Latin letters are those of the capitals, so "a" is sent as Key_A with the
      // text "a".
      SendKey(static_cast<Qt::Key>(c.toUpper().unicode()), c, modifiers);
    }
  }
}

QPoint RowCentre(forms::DataGrid* grid, int row) {
  if (row < 0 || row >= grid->RowCount())
    throw Error(QString("%1 has no row %2").arg(grid->objectName()).arg(row));
  Activate(grid->window());
  EXPECT_TRUE(grid->isVisible()) << grid->objectName();
  // columnAt(1) is the column under the pixel at x = 1, the leftmost one in view, whatever its
  // number.
  const QModelIndex cell = grid->model()->index(row, grid->columnAt(1));
  // Scrolling must come before visualRect, which measures in the viewport as it stands at that
  // moment.
  grid->scrollTo(cell);
  return grid->visualRect(cell).center();
}

// Climbs from the item to the menu that holds it, then to that menu's own entry, until an entry
// lies in no menu. One hidden or disabled step on the way is enough for false.
bool Reachable(const QAction* item) {
  if (!item->isVisible() || !item->isEnabled()) return false;
  for (QObject* holder : item->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) return Reachable(menu->menuAction());
  }
  return true;
}

}  // namespace

void Settle() {
  // What the first round posts, such as a window's activation, is handled by the second.
  for (int round = 0; round < 2; ++round) {
    QCoreApplication::processEvents();
    // processEvents() can leave objects given to deleteLater() alive, so their deletion is sent
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kPatienceMs); }

void Tick(QWidget* window, const QString& timer) {
  auto* const found = Child<QTimer>(window, timer);
  ASSERT_TRUE(found->isActive()) << timer << " is not running";
  // The timer accepts the event because it bears its own id, and then emits its timeout as if the
  // interval had passed.
  QTimerEvent due(found->timerId());
  QCoreApplication::sendEvent(found, &due);
  Settle();
}

QWidget* FindWindow(const QString& name) {
  QWidget* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The first match is kept unless a later one is the active window.
    if (window->isVisible() && window->objectName() == name && (!found || window->isActiveWindow()))
      found = window;
  }
  return found;
}

QWidget* Window(const QString& name) {
  Settle();
  if (QWidget* const window = FindWindow(name)) return window;
  throw Error(name + " is not on the screen");
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // keyToAscii is asked only about keys in the ASCII range, Return and Escape. Others, such as the
  // arrows, are sent without text.
  const char ascii =
      key < 0x80 || key == Qt::Key_Return || key == Qt::Key_Escape ? QTest::keyToAscii(key) : '\0';
  // Ctrl with a letter carries a control character, as from a keyboard: Ctrl+A gives 1, Ctrl+Z
  // gives 26.
  const bool control = modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
  SendKey(key,
          control ? QString(QChar(key - Qt::Key_A + 1))
          : ascii ? QString(QChar(ascii))
                  : QString(),
          modifiers);
}

void Type(const QString& text) { TypeWith(text, {}); }

void TypeOnPad(const QString& text) { TypeWith(text, Qt::KeypadModifier); }

QString Focused() {
  Settle();
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void Activate(QWidget* window) {
  if (!window->isActiveWindow()) window->activateWindow();
  Settle();
}

void Click(QWidget* control) {
  ASSERT_TRUE(control->isVisible()) << control->objectName() << " is hidden";
  Activate(control->window());
  // A check box reacts on its mark and its text, which need not reach the middle.
  const bool marked = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
  // A null point makes mouseClick aim at the middle of the control.
  QTest::mouseClick(control, Qt::LeftButton, {}, marked ? QPoint(6, control->height() / 2) : QPoint());
  Settle();
}

void Fill(QWidget* window, const QString& name, const QString& text) {
  QWidget* box = Child(window, name);
  // In an editable drop-down list the typing goes to the line edit inside it. A list without one
  // is clicked itself.
  if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit()) box = list->lineEdit();
  Click(box);
  ASSERT_TRUE(box->hasFocus()) << name << " takes no typing";
  // Home and Shift+End select the old text and Backspace deletes it, so an empty `text` just
  // clears the box.
  Press(Qt::Key_Home);
  Press(Qt::Key_End, Qt::ShiftModifier);
  Press(Qt::Key_Backspace);
  Type(text);
}

void Drag(QWidget* source, QWidget* target, Qt::MouseButton button) {
  QWidget* const window = source->window();
  Activate(window);
  // The events go to the window's handle, so both points have to be in the window's coordinates.
  const QPoint from = source->mapTo(window, source->rect().center());
  const QPoint to = target->mapTo(window, target->rect().center());
  QTest::mousePress(window->windowHandle(), button, {}, from);
  // The first move goes just far enough to count as a drag, and the second reaches the target.
  QTest::mouseMove(window->windowHandle(), from + QPoint(QApplication::startDragDistance(), 0));
  QTest::mouseMove(window->windowHandle(), to);
  QTest::mouseRelease(window->windowHandle(), button, {}, to);
  Settle();
}

void Swipe(QWidget* control) {
  QWidget* const window = control->window();
  Activate(window);
  const QPoint from = control->mapTo(window, control->rect().center());
  // One drag distance to the right is the least that counts as a drag rather than a click.
  const QPoint to = from + QPoint(QApplication::startDragDistance(), 0);
  QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, from);
  QTest::mouseMove(window->windowHandle(), to);
  QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, to);
  Settle();
}

void ClickRow(forms::DataGrid* grid, int row) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(grid, row));
  Settle();
}

void DoubleClickRow(forms::DataGrid* grid, int row) {
  ClickRow(grid, row);
  // The row's place is worked out again, as the first click may have moved the rows. If the row is
  // gone by then, RowCentre throws.
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(grid, row));
  Settle();
}

void PickDate(QWidget* window, const QString& calendar, QDate date) {
  auto* const month = Child<QCalendarWidget>(window, calendar);
  ASSERT_TRUE(month->isVisible()) << calendar << " is hidden";
  month->setSelectedDate(date);  // turns the pages
  auto* const days = month->findChild<QTableView*>();
  // Relies on the line above having made the day the current cell of the calendar's inner table.
  QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->currentIndex()).center());
  Settle();
}

void PickEntry(QWidget* window, const QString& list, const QString& entry) {
  auto* const box = Child<QComboBox>(window, list);
  ASSERT_TRUE(box->isVisible() && box->isEnabled()) << list << " is hidden or disabled";
  Activate(box->window());
  box->showPopup();
  ASSERT_GE(box->findText(entry), 0) << list << " has no " << entry;
  // Only marks the entry in the open list. The Return key then accepts it, which closes the list
  // as a user's choice would.
  box->view()->setCurrentIndex(box->model()->index(box->findText(entry), 0));
  QTest::keyClick(box->view(), Qt::Key_Return);
  Settle();
}

bool CanChoose(QWidget* window, const QString& item) { return Reachable(Child<QAction>(window, item)); }

void Choose(QWidget* window, const QString& item) {
  // Needed because trigger() does nothing on a disabled action, and the test would go on as if the
  // item had been chosen.
  ASSERT_TRUE(CanChoose(window, item)) << item << " is hidden or disabled";
  Activate(window);
  Child<QAction>(window, item)->trigger();
  Settle();
}

QString TextOf(QWidget* window, const QString& name) {
  QWidget* const control = Child(window, name);
  // A control without a "text" property gives an empty string, not an error.
  return control->property(qobject_cast<QComboBox*>(control) ? "currentText" : "text").toString();
}

QStringList GridRows(const forms::DataGrid* grid) {
  QStringList rows;
  for (int row = 0; row < grid->RowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < std::ssize(grid->Columns()); ++column) {
      // Hidden columns leave no gap: if the middle one of three is hidden, the row reads "a|c".
      if (!grid->isColumnHidden(column)) cells << grid->Text(row, column);
    }
    rows << cells.join('|');
  }
  return rows;
}

}  // namespace support
