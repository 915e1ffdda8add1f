// Dragging one button of a set onto another with the left mouse button.
#pragma once

#include <QPoint>

#include <functional>
#include <map>
#include <optional>

#include "platform/forms/form.h"

class QMouseEvent;
class QRubberBand;

namespace forms {

/// Buttons are known by their numbers. A press that becomes a drag is no click.
class ButtonDrag {
 public:
  /// `start` returns whether that button may be dragged. `drop` is called only for another button of the set.
  ButtonDrag(Panel& panel, std::function<bool(int source)> start,
             std::function<void(int source, int target)> drop);

  void Add(int number, QAbstractButton* button);

 private:
  bool Move(int number, const QMouseEvent& event);
  bool Release(const QMouseEvent& event);

  Panel& panel_;
  std::function<bool(int)> start_;
  std::function<void(int, int)> drop_;
  std::map<int, QAbstractButton*> buttons_;
  QRubberBand* outline_;
  QPoint grip_;  // where on the button it was pressed
  std::optional<int> source_;
};

}  // namespace forms
