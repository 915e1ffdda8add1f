#include "common/machine.h"

namespace common {
namespace {

constexpr sys::SettingsFile::Entry kFactorySettings[] = {
    {"passwords/administrator", "731586"},
    {"passwords/exellio_operator", "5829"},
    {"passwords/datecs_device", "294618"},
    {"passwords/minifp_operator", "46854"},
    {"passwords/minifp_report", "58108"},
    {"passwords/maria_access", "5280374960"},

    {"drivers/timeout", "60"},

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
    {"programs/barcode", "BARCODE.exe"},
    {"programs/open", "xdg-open"},
    {"programs/terminal", "terminal.exe"},
};

}  // namespace

HostMachine::HostMachine(forms::Prompts& prompts)
    : machine_{home_, settings_, clock_, prompts, programs_, printer_, components_} {
  CompleteSettingsFile(settings_);
}

void CompleteSettingsFile(sys::SettingsFile& settings) { settings.AddMissing(kFactorySettings); }

}  // namespace common
