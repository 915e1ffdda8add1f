// Turning the shop's stored settings into the running state of a cash desk.
#pragma once

#include "pos/core/desk.h"

namespace pos {

/// Once per run, because the window is laid out for it: the terminal's monitor. Throws when it has none.
void LoadMonitor(Desk& desk);

/// At each login: everything else, with the language. A field that has a default and is missing, or holds
/// nonsense, gets that default in the database too.
void LoadSettings(Desk& desk);

}  // namespace pos
