// The settings of the shop and of this terminal, as they were at the last login.
#pragma once

#include <QString>

#include <array>

namespace pos {

/// Where plain documents go. Any other stored value behaves like None, except that only sales reach the file.
enum class PrintMode { Page = 0, Raw = 1, None = 2 };

/// A tax that is not included in the prices.
struct ImposedTax {
  int TaxKod = 0;  ///< the tax-group digit that it applies to
  int TaxPrc = 0;
  QString TaxName;
};

struct Taxes {
  bool TaxOn = false;
  std::array<ImposedTax, 2> kinds{{{1, 5, "Tax 1"}, {2, 10, "Tax 2"}}};
};

/// Element 0 is 1 for code page 866; elements 1 to 3 are then sent first, to select it. The rest is only
/// kept.
using PrinterOptions = std::array<int, 17>;
/// Element 0 is 1 when tare is on; 1 to 4 are the bottles' weights in grams, 5 to 8 their goods codes.
using TareOptions = std::array<int, 9>;

struct Settings {
  // The window
  int MonType = 0;
  bool HiDensity = false;
  bool TouchMode = false;
  bool touchKeys = false;  ///< shown: as TouchMode, but a login with wholesale access hides them
  bool OptAccess = false;  ///< wholesale prices are shown, and prices have three decimals
  bool OstHide = false;    ///< stock is neither shown nor counted
  bool PriseEdit = false;
  bool autoRefresh = true;
  bool bonusCards = false;
  std::array<QString, 12> panelNames;

  // Selling
  bool PlimMode = false;  ///< the edition that records no sold lines
  int DkPrefix = 0;
  int VesPrefix = 0;
  int VesFormat = 0;
  int SigProz = 0;
  int AkzRule = 0;
  bool ChekSplit = false;  ///< excise goods go on the fiscal receipt, the rest on a plain one
  bool AkzInNF = false;    ///< what the fiscal receipt does not take may go on a plain one
  Taxes taxes;
  TareOptions Tara{};

  // The plain printer
  PrintMode PrnMode = PrintMode::None;
  QString PrnPath;
  int PrnWidth = 24;
  int PrnFeed = 0;
  PrinterOptions PrnOpt{};
  std::array<QString, 4> ChekHead;
  QString ChekEnd;
  QString ChekSep;

  // Other devices
  int FiskType = 0;
  int FiskPort = 0;
  int ScaleType = 0;
  int ScalePort = 0;
  int TermMode = 0;
  int scannerPort = 0;  ///< 0 for a scanner that types like a keyboard
  int scannerSpeed = 0;

  bool ScanPort() const { return scannerPort != 0; }
  int PriceDecimals() const { return OptAccess ? 3 : 2; }
};

}  // namespace pos
