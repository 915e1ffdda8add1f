/*
 * Takes the program from splash to shutdown. Start only arms a one-shot timer, so the connection
 * and the main window are made from the event loop, once the splash has had its time. Both a
 * failed start and the closing of the window finish in End.
 */
#include "backoffice/startup/zentor.h"

#include <cstdlib>

#include "backoffice/core/failures.h"
#include "backoffice/startup/brand.h"
#include "backoffice/startup/connect.h"
#include "backoffice/startup/main_window.h"

namespace backoffice {
namespace {

constexpr std::chrono::milliseconds kSplashTime{500};

}  // namespace

Zentor::Zentor(common::Machine& machine, const QString& programName, std::function<void(int)> ended)
    : office(machine),
      ended_(std::move(ended)),
      splash_(machine.prompts, ZentorBrand()),
      Timer1(machine.prompts, forms::Timer::Kind::OneShot, kSplashTime, [this] { StartMainForm(); }) {
  // Has to be set before the timer fires, as ConnectDB derives the data-access file from it.
  office.ProgramName = programName;
  Timer1.Name(&splash_, "Timer1");
}

// Defined here because the header only declares Form2, and destroying window_ needs the complete
// type.
Zentor::~Zentor() = default;

void Zentor::Start() {
  splash_.Show();
  Timer1.Start();
}

void Zentor::StartMainForm() {
  office.WorkDate = office.machine.clock.Now();
  try {
    ConnectDB(office);
    window_ = std::make_unique<Form2>(office);
  } catch (const Error& error) {
    office.prompts.Alert(WithReason("Нет соединения с Базой Данных!", error));
    splash_.close();
    return End(EXIT_FAILURE);
  }
  InitMainForm();
  splash_.close();
  window_->Show();
}

void Zentor::InitMainForm() {
  QObject::connect(window_.get(), &forms::Form::Closed, [this] { End(EXIT_SUCCESS); });
  try {
    // A failure to read the lists is reported but does not end the program; the window is still
    // shown.
    window_->OpenPages();
  } catch (const Error& error) {
    office.prompts.Alert(WithReason(kListFailure, error));
  }
}

void Zentor::End(int exitCode) {
  office.db.Close();
  ended_(exitCode);
}

}  // namespace backoffice
