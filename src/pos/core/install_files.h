// A cash desk's own small files in the install folder, each one line of numbers separated by commas.
#pragma once

#include "platform/system/install_folder.h"
#include "pos/core/built_in_config.h"
#include "pos/core/settings.h"

namespace pos {

inline constexpr const char* kTerminalFile = "ZVKm";
inline constexpr const char* kPrinterOptionsFile = "PrintCOM.txt";
inline constexpr const char* kTareFile = "ZVKtara";

struct TerminalNumbers {
  int terminal = 0;
  int reserve = 0;

  /// Each names a table of its own.
  bool Valid() const;
};

/// The built-in numbers when there is no file. Throws unless they are Valid.
TerminalNumbers ReadTerminalNumbers(const sys::InstallFolder& home, const BuiltInConfig& config);
/// These two give the factory values when the file is missing, incomplete or out of range.
PrinterOptions ReadPrinterOptions(const sys::InstallFolder& home);
TareOptions ReadTareOptions(const sys::InstallFolder& home);

}  // namespace pos
