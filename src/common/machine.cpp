#include "common/machine.h"

namespace common {
namespace {

constexpr sys::SettingsFile::Entry kFactorySettings[] = {
    {"passwords/administrator", "731586"},

    {"ports/COM1", "/dev/ttyS0"},
    {"ports/COM2", "/dev/ttyS1"},
    {"ports/COM3", "/dev/ttyS2"},
    {"ports/COM4", "/dev/ttyS3"},
    {"ports/COM5", "/dev/ttyS4"},
    {"ports/COM6", "/dev/ttyS5"},
    {"ports/COM7", "/dev/ttyS6"},
    {"ports/COM8", "/dev/ttyS7"},
    {"ports/LPT1", "/dev/lp0"},

    {"programs/viewer", "mousepad --encoding=WINDOWS-1251"},
    {"programs/calculator", "galculator"},
    {"programs/open", "xdg-open"},
};

}  // namespace

HostMachine::HostMachine(forms::Prompts& prompts)
    : machine_{home_, settings_, clock_, prompts, programs_, printer_} {
  CompleteSettingsFile(settings_);
}

void CompleteSettingsFile(sys::SettingsFile& settings) { settings.AddMissing(kFactorySettings); }

}  // namespace common
