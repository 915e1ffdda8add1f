// The terminal's fiscal printer with its customer display, whatever its driver type.
#pragma once

#include <QString>

#include "pos/core/desk.h"

namespace pos {

/// Every operation does nothing on a terminal without a fiscal printer, and none throws: a failure that the
/// cashier must know of is reported here.
class FiscalPrinter {
 public:
  explicit FiscalPrinter(Desk& desk) : desk_(desk) {}

  /// Starts the driver; only the first call of a run does anything.
  void OpenFiscalPrinter();
  void Close();

  /// Registers `lines`, which are all or part of the sale. `last` says that this document carries the
  /// payment.
  void PrintChekFisk(const Sale& sale, const Lines& lines, bool last);

  void DisplayText(const QString& upper, const QString& lower, bool beep);
  void DisplayTotal(Money due);
  void SoundFisk();

 private:
  Desk& desk_;
  bool FiskOpened = false;
};

}  // namespace pos
