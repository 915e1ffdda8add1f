// Zentor, the whole back-office program from its splash to its shutdown.
#pragma once

#include <functional>
#include <memory>

#include "backoffice/core/office.h"
#include "common/splash.h"
#include "platform/forms/timer.h"

namespace backoffice {

class Form2;

class Zentor {
 public:
  /// `ended` gets the exit code once the last window is gone.
  Zentor(common::Machine& machine, const QString& programName, std::function<void(int)> ended);
  ~Zentor();

  /// Shows the splash, whose timer does the rest.
  void Start();

  Office office;

 private:
  void StartMainForm();
  void InitMainForm();
  void End(int exitCode);

  std::function<void(int)> ended_;
  common::frmSplash1 splash_;
  forms::Timer Timer1;
  std::unique_ptr<Form2> window_;
};

}  // namespace backoffice
