// What the fiscal printer settings window stores, and the period that it proposes for a report.
#pragma once

#include <QDate>

#include "platform/db/connection.h"

namespace pos {

/// The driver types that the fiscal layer knows, 0 being no fiscal printer.
inline constexpr int kFiscalTypes[] = {0, 1, 4, 5, 7, 9, 10};
/// Which tax groups' excise goods need a scanned stamp; 0 for none.
inline constexpr int kStampRules[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 23, 34, 123, 234};

struct FiscalSetup {
  int type = 0;
  int port = 1;  ///< COM1 to COM8; the plain printer's port too
  bool cardTerminal = false;
  int stampRule = 0;
};

FiscalSetup ReadFiscalSetup(db::Connection& db, int terminal);
/// Takes effect at the next start. The record of sold stamps is made ready for a rule that needs it.
void SaveFiscalSetup(db::Connection& db, int terminal, const FiscalSetup& setup);

struct DayRange {
  QDate from;
  QDate to;
};
/// The whole month in which the day 30 days before `today` falls.
DayRange ProposedReportPeriod(QDate today);

}  // namespace pos
