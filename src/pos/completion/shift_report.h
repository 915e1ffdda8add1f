// The plain X report of the terminal's open shift, and the Z report that closes it.
#pragma once

#include <QStringList>

#include "pos/receipt/till.h"

namespace pos {

/// What the terminal's open shift has booked, in currency units.
struct ShiftTotals {
  Money SalesSum;  ///< of the receipts, before discount
  Money DiscountSum;
  int DiscountCount = 0;
  Money CashSum;    ///< the part of the receipts paid in cash
  Money ReturnSum;  ///< negative
  Money DepositSum;
  Money WithdrawalSum;
  Money Tax1Sum;
  Money Tax2Sum;
  int PaidCount = 0;
  int LastChekNum = 0;

  Money NetSalesSum() const { return SalesSum - DiscountSum; }
  Money CardSum() const { return NetSalesSum() - CashSum; }
  Money DrawerSum() const { return ReturnSum + CashSum + DepositSum - WithdrawalSum; }
};

/// With `lock`, inside a transaction, nobody can add to the shift or close it until that ends.
ShiftTotals ReadShiftTotals(db::Connection& db, int terminal, bool lock = false);

enum class ShiftReport { X, Z };
/// The report's lines for that medium; PrintMode::None stands for the print file.
QStringList ShiftReportLines(const Desk& desk, const ShiftTotals& totals, ShiftReport kind, PrintMode medium);

/// Prints the totals of the open shift, or says that no terminal has booked anything since its Z report.
void XReportNF(Till& till);
/// The same, but first closes the terminal's open shift: after it nothing can be sold until the next login.
void ZReportNF(Till& till);

}  // namespace pos
