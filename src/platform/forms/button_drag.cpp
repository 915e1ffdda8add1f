/*
 * Turns the mouse events of a set of buttons into drags. A press notes where the button was
 * gripped, a move past the system's drag distance starts the drag and shows an outline, and the
 * release looks for the button under the pointer. source_ holds a number only while a drag runs.
 */
#include "platform/forms/button_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>

namespace forms {

ButtonDrag::ButtonDrag(Panel& panel, std::function<bool(int)> start, std::function<void(int, int)> drop)
    : panel_(panel),
      start_(std::move(start)),
      drop_(std::move(drop)),
      outline_(new QRubberBand(QRubberBand::Rectangle, &panel)) {}

void ButtonDrag::Add(int number, QAbstractButton* button) {
  buttons_[number] = button;
  // Qt sends a double click in place of the second press, so both must set the grip anew.
  for (const QEvent::Type press : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    panel_.OnEvent(button, press, [this](QEvent& event) {
      grip_ = static_cast<QMouseEvent&>(event).pos();
      source_.reset();
      outline_->hide();
      return false;
    });
  }
  panel_.OnEvent(button, QEvent::MouseMove,
                 [this, number](QEvent& event) { return Move(number, static_cast<QMouseEvent&>(event)); });
  panel_.OnEvent(button, QEvent::MouseButtonRelease,
                 [this](QEvent& event) { return Release(static_cast<QMouseEvent&>(event)); });
}

bool ButtonDrag::Move(int number, const QMouseEvent& event) {
  QAbstractButton* const button = buttons_.at(number);
  if (!source_) {
    // A hand that shakes during a click is not dragging.
    const bool pulled = (event.pos() - grip_).manhattanLength() >= QApplication::startDragDistance();
    // start_ comes last, so it is asked only once the pointer is far enough, and again at each
    // further move while it refuses.
    if (event.buttons() != Qt::LeftButton || !pulled || !start_(number)) return false;
    source_ = number;
    button->setDown(false);
    outline_->raise();
    outline_->show();
  }
  outline_->setGeometry({button->mapTo(&panel_, event.pos() - grip_), button->size()});
  return true;
}

bool ButtonDrag::Release(const QMouseEvent& event) {
  if (!source_ || event.button() != Qt::LeftButton) return false;
  const int source = *std::exchange(source_, std::nullopt);
  outline_->hide();
  for (const auto& [target, button] : buttons_) {
    // The event's own position is relative to the button that was pressed, hence the way round by
    // the screen's coordinates.
    if (!button->rect().contains(button->mapFromGlobal(event.globalPosition().toPoint()))) continue;
    if (target != source) drop_(source, target);
    break;
  }
  return false;  // the button, which is no longer down, ends its press without a click
}

}  // namespace forms
