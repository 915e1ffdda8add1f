// What the terminal settings window stores: this terminal's row of CONST and its own small files.
#pragma once

#include "common/machine.h"
#include "common/shop_settings.h"
#include "pos/core/install_files.h"
#include "pos/core/settings.h"

namespace pos {

/// The sale window's layouts, in the order in which the window offers them.
inline constexpr int kMonitorOrder[] = {0, 1, 3, 2, 4};
inline constexpr int kScannerSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
inline constexpr int kLastComPort = 8;
inline constexpr int kLastScalesModel = 5;

struct MonitorChoice {
  int type = 1;
  bool hiDensity = false;
};

struct ScannerChoice {
  int port = 0;  ///< 0 for a scanner that types like a keyboard
  int speed = 9600;
};

struct PlainPrinterChoice {
  PrintMode mode = PrintMode::None;
  QString port = "COM1";  ///< also the fiscal printer's
  int width = 30;
  int feed = 0;
  bool dosCodePage = false;  ///< the printer is sent 866 text, after the command that selects `codePage`
  int codePage = 7;
};

struct ScalesChoice {
  int model = 0;
  int port = 1;  ///< kept in the row of the terminal's reserve table
};

struct TerminalSetup {
  int receiptNumber = 0;
  MonitorChoice monitor;
  ScannerChoice scanner;
  PlainPrinterChoice printer;
  ScalesChoice scales;
};

TerminalSetup ReadTerminalSetup(db::Connection& db, const sys::InstallFolder& home, int terminal,
                                int reserve);

/// The next receipt gets the number after this one.
void SaveReceiptNumber(db::Connection& db, int terminal, int number);
void SaveMonitor(db::Connection& db, int terminal, MonitorChoice choice);
void SaveScanner(db::Connection& db, int terminal, ScannerChoice choice);
/// The port must be one that the settings file maps to a device.
void SavePlainPrinter(db::Connection& db, const common::Machine& machine, int terminal,
                      const PlainPrinterChoice& choice);
void SaveScales(db::Connection& db, int terminal, int reserve, ScalesChoice choice);

/// These two take effect at the next start.
void SaveTerminalNumbers(const sys::InstallFolder& home, TerminalNumbers numbers);
/// The bottles' goods must be in the catalog; 0 is no bottle.
void SaveTare(db::Connection& db, const sys::InstallFolder& home, const TareOptions& tare);

}  // namespace pos
