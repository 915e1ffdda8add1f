// A timer that never fires inside a message box or in the middle of other work.
#pragma once

#include <QTimer>

#include <chrono>

#include "platform/forms/form.h"

namespace forms {

class Timer {
 public:
  enum class Kind { OneShot, Repeating };

  Timer(Prompts& prompts, Kind kind, std::chrono::milliseconds interval, Handler tick);

  /// Starts the interval anew.
  void Start() { timer_.start(interval_); }
  void Stop() { timer_.stop(); }
  bool Running() const { return timer_.isActive(); }
  /// Makes the timer a named child of a window, as its controls are.
  void Name(QObject* window, const QString& name);

 private:
  void Fire();

  Prompts& prompts_;
  Kind kind_;
  std::chrono::milliseconds interval_;
  Handler tick_;
  QTimer timer_;
};

}  // namespace forms
