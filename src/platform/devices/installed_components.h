// The driver components of the install folder, each a child process. docs/drivers.md gives the protocol.
#pragma once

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

}  // namespace devices
