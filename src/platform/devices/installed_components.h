// The driver components of the install folder, each a child process. docs/drivers.md gives the protocol.
#pragma once

#include <optional>

#include "platform/devices/component.h"
#include "platform/system/install_folder.h"

namespace devices {

/// The component X is the executable drivers/X. It has the seconds of the settings file's drivers/timeout for
/// each answer.
class InstalledComponents : public Components {
 public:
  explicit InstalledComponents(const sys::InstallFolder& home) : home_(home) {}

  std::unique_ptr<Component> Create(const QString& identifier) override;

 private:
  sys::InstallFolder home_;
};

/// One line of a component's output as the answer to `request`. Nothing for a line that is no answer, after
/// which nobody can tell which call a later line belongs to. Throws ComponentError for the component's own
/// failure and for a value that makes no sense.
std::optional<Answer> ReadAnswerLine(const QByteArray& line, const Request& request);

}  // namespace devices
