/*
 * Works out what a receipt comes to. TotalsOf adds up exact line amounts, with the imposed taxes
 * that TaxSum finds through TaxMatch, and rounds only the sums.
 */
#include "pos/core/receipt.h"

#include <algorithm>

namespace pos {

bool TaxMatch(int taxCode, int taxGroup) {
  if (taxGroup < 10) return taxGroup == taxCode;
  // Group 25 is taxed under codes 2 and 5; a group of 100 or more under none.
  return taxGroup < 100 && (taxGroup / 10 == taxCode || taxGroup % 10 == taxCode);
}

std::array<Decimal, 2> TaxSum(const Taxes& taxes, const ReceiptLine& line, int percent) {
  std::array<Decimal, 2> sums;
  if (!taxes.TaxOn) return sums;
  // Both taxes are taken from the same discounted amount, not one on top of the other: 100.00 less
  // 10 percent is 90.00, and a 5 percent tax on that is 4.50.
  const Decimal base = (line.quantity * line.price).Percent(100 - percent);
  std::ranges::transform(taxes.kinds, sums.begin(), [&](const ImposedTax& tax) {
    return TaxMatch(tax.TaxKod, line.taxGroup) ? base.Percent(tax.TaxPrc) : Decimal();
  });
  return sums;
}

bool IsExciseStampRequired(int rule, const Article& goods) {
  if (goods.excise != ExciseKind::Excise) return false;
  const int group = goods.taxGroup;
  switch (rule) {
    case 12: return group == 1 || group == 2;
    case 23: return group == 2 || group == 3;
    case 34: return group == 3 || group == 4;
    case 123: return group >= 1 && group <= 3;
    case 234: return group >= 2 && group <= 4;
    // Here 15 is one two-digit group, not groups 1 and 5 as the rules above would read.
    case 15: return group == 15;
    case 125: return group == 15 || group == 25;
    default: return rule >= 1 && rule <= 9 && group == rule;
  }
}

Totals TotalsOf(const Lines& lines, bool discounted, const Taxes& taxes) {
  const auto taxesOn = [&](const ReceiptLine& line, int percent) {
    const auto [first, second] = TaxSum(taxes, line, percent);
    return first + second;
  };
  Decimal full, due, exciseDue;
  Quantity units;
  for (const ReceiptLine& line : lines) {
    const Decimal lineFull = line.cost + taxesOn(line, 0);
    const Decimal lineDue = discounted ? (line.quantity * line.price).Percent(100 - line.discountPercent) +
                                             taxesOn(line, line.discountPercent)
                                       : lineFull;
    full += lineFull;
    due += lineDue;
    if (line.excise != ExciseKind::None) exciseDue += lineDue;
    units += line.quantity;
  }
  // The part without excise is a difference, so that both parts add up to `due`. With 1.004 on
  // each side, `due` is 2.01, the excise part 1.00 and the rest 1.01; rounded separately they
  // would make only 2.00.
  return {.ChekSum = RoundToKopeck(full),
          .due = RoundToKopeck(due),
          .ChekKol = units,
          .ChekSum1 = RoundToKopeck(due) - RoundToKopeck(exciseDue),
          .ChekSum2 = RoundToKopeck(exciseDue)};
}

}  // namespace pos
