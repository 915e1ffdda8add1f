// The one-page key guide for cashiers that the menu item "Инструкция" opens.
#pragma once

#include "platform/system/install_folder.h"

namespace pos {

inline constexpr const char* kCashierGuideFile = "ReadDorv.txt";

/// The guide's path in the install folder. A shop's own edited guide is kept; a missing one is written anew.
QString CashierGuide(const sys::InstallFolder& home);

}  // namespace pos
