// A Qt application on an invisible 1366 × 768 screen.
#pragma once

#include <optional>

#include "platform/forms/application.h"
#include "support/test_machine.h"

namespace support {

class HeadlessApplication {
 public:
  HeadlessApplication(int& argc, char** argv);

 private:
  ScriptedPrompts escaped_{"escaped exception"};  // expects nothing, so anything shown fails the test
  std::optional<forms::Application> application_;
};

}  // namespace support
