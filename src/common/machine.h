// Everything a program needs of the computer that it runs on, handed in so that a test can stand in for it.
#pragma once

#include "platform/devices/installed_components.h"
#include "platform/devices/page_printer.h"
#include "platform/forms/prompts.h"
#include "platform/system/clock.h"
#include "platform/system/install_folder.h"
#include "platform/system/outside_programs.h"
#include "platform/system/settings_file.h"

namespace common {

struct Machine {
  const sys::InstallFolder& home;
  sys::SettingsFile& settings;
  const sys::Clock& clock;
  forms::Prompts& prompts;
  sys::OutsidePrograms& programs;
  devices::PagePrinter& printer;
  devices::Components& components;
};

/// The real computer.
class HostMachine {
 public:
  explicit HostMachine(forms::Prompts& prompts);

  Machine& Get() { return machine_; }

 private:
  sys::InstallFolder home_ = sys::InstallFolder::FromEnvironment();
  sys::SettingsFile settings_{home_};
  sys::Clock clock_;
  sys::ConfiguredPrograms programs_{home_};
  devices::PagePrinter printer_;
  devices::InstalledComponents components_{home_};
  Machine machine_;
};

/// Gives the settings file the entries that it lacks, with their factory values.
void CompleteSettingsFile(sys::SettingsFile& settings);

}  // namespace common
