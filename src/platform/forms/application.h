// The Qt application of either program: its look, and the last line of the error boundary.
#pragma once

#include <QApplication>

#include "platform/forms/prompts.h"

namespace forms {

class Application : public QApplication {
 public:
  /// `prompts` shows the exceptions that escape from an event.
  Application(int& argc, char** argv, Prompts& prompts);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  Prompts& prompts_;
};

}  // namespace forms
