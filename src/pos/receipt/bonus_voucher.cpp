/*
 * Turns a bonus card's voucher into discounts on the receipt's lines. OfferBonusVoucher finds
 * today's unused voucher for the card already on the receipt, asks the cashier for a sum, has
 * Spread translate it into whole percents per code and stores these through PutDiscount. The
 * voucher's ID is kept in the receipt's discount; once CloseBonusVoucher has set RUN for an ID,
 * TodaysVoucher no longer finds that row.
 */
#include "pos/receipt/bonus_voucher.h"

#include <algorithm>
#include <map>

#include "platform/db/structure.h"
#include "platform/values/number_text.h"
#include "pos/receipt/discount_cards.h"

namespace pos {
namespace {

constexpr int kWholePrice = 100;

struct Voucher {
  int ID = 0;
  Money limit;  ///< the least of the voucher and its percent of the receipt
};

std::optional<Voucher> TodaysVoucher(db::Connection& db, const QString& card, Money total) {
  if (!db::HasTable(db, "VAUCHER")) return std::nullopt;
  const db::Recordset rows = db.Query(
      "SELECT ID,IFNULL(VCHR,0)+0e0,IFNULL(LIM,0) FROM VAUCHER WHERE BAR = BINARY ? AND RUN=0"
      " AND TO_DAYS(DATV)=TO_DAYS(NOW()) ORDER BY ID LIMIT 1",
      {card});
  if (rows.Empty()) return std::nullopt;
  const Decimal share = total.Exact().Percent(std::clamp(rows[0][2].Int(), 0, kWholePrice));
  // Rounded down to the kopeck, so that the percent is never exceeded.
  Money byPercent = RoundToKopeck(share);
  // When the rounding went up, as from 3.3165 to 3.32, one kopeck comes off and 3.31 is left.
  if (byPercent.Exact() > share) byPercent -= Money::FromHundredths(1);
  const Money voucher = Money::Round(rows[0][1].Number(), 2, Rounding::HalfEven);
  return Voucher{rows[0][0].Int(), std::max(std::min(voucher, byPercent), Money())};
}

/// The percents of each code that write off as much of `amount` as whole percents can, and never more.
std::map<int, int> Spread(const Desk& desk, Money amount) {
  // Works through the codes in receipt order on a copy of the lines, giving each the highest
  // percent that still fits beside those before it. With goods at 100.00 and 50.00 and 30.50 to
  // write off, the first gets 30 and the second 1, which is the remaining 0.50.
  Lines lines = desk.receipt.lines;
  std::map<int, int> percents;
  const auto writtenOff = [&] {
    const Totals totals = TotalsOf(lines, true, desk.settings.taxes);
    return totals.ChekSum - totals.due;
  };
  const auto give = [&](int code, int percent) {
    for (ReceiptLine& line : lines) {
      if (line.code == code) line.discountPercent = percent;
    }
  };
  for (ReceiptLine& line : lines) line.discountPercent = 0;
  for (const ReceiptLine& line : desk.receipt.lines) {
    if (percents.contains(line.code)) continue;
    int low = 0, high = kWholePrice;
    while (low < high) {
      // Rounded up, or the search would hang: between 30 and 31 a middle of 30 would set low to 30
      // again for ever.
      const int middle = (low + high + 1) / 2;
      give(line.code, middle);
      writtenOff() <= amount ? low = middle : high = middle - 1;
    }
    // The last percent tried may have been too high, and the next codes are measured with this one
    // in place.
    give(line.code, low);
    percents[line.code] = low;
  }
  return percents;
}

}  // namespace

void OfferBonusVoucher(Till& till) {
  Desk& desk = till.desk;
  const AppliedCard* card = desk.receipt.Card();
  if (!card) return;
  const Money total = TotalsOf(desk.receipt.lines, false, desk.settings.taxes).ChekSum;
  if (!total.IsPositive()) return;
  const std::optional<Voucher> voucher = TodaysVoucher(desk.db, card->DkCard, total);
  if (!voucher || !voucher->limit.IsPositive()) return;

  const QString answer = desk.prompts.Ask({.text = desk.Translate("Введите сумму для списания бонусов"),
                                           .title = desk.Translate("Бонусная карта"),
                                           .proposal = FormatNumber(voucher->limit),
                                           .position = kQuestionPlace});
  if (answer.trimmed().isEmpty()) return;
  const std::optional<Decimal> typed = ParseNumber(answer.trimmed());
  if (!typed || *typed < 0) return desk.Alert("Введите числовое значение!");
  // A sum above the limit is cut to it, not refused: 50 typed against 30 writes off at most 30.
  const Money amount = std::min(Money::Round(*typed, 2, Rounding::HalfAway), voucher->limit);

  const std::map<int, int> percents = Spread(desk, amount);
  Discount discount = *desk.receipt.discount;
  discount.card->VaucherId = voucher->ID;
  PutDiscount(till, discount, [&](const ReceiptLine& line) {
    // PutDiscount reads the table afresh, so it may meet a code that Spread did not see; that one
    // gets no percent.
    const auto found = percents.find(line.code);
    return found == percents.end() ? 0 : found->second;
  });
}

void CloseBonusVoucher(db::Connection& db, int vaucherId, Money total, Money discount, int terminal,
                       int number) {
  // The sums are stored in kopecks, 12.34 as 1234.
  db.Execute("UPDATE VAUCHER SET TER=?, NUM=?, SUMM=?, SKID=?, DAT=NOW(), RUN=1 WHERE ID=?",
             {terminal, number, QString::number(total.Hundredths(Rounding::HalfEven)),
              QString::number(discount.Hundredths(Rounding::HalfEven)), vaucherId});
}

}  // namespace pos
