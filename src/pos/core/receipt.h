// A receipt as a value: its lines, its discount, its totals and its payment.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "platform/values/amounts.h"
#include "pos/core/goods.h"
#include "pos/core/settings.h"

namespace pos {

struct ReceiptLine : Article {
  Quantity quantity;
  Money price;
  Money cost;  ///< before discount, to the kopeck
  int discountPercent = 0;
  QString note;  ///< the excise stamp, "@" and the barcode; on a count sheet the time of entry

  /// Empty unless the line was entered with an excise stamp.
  QString Stamp() const { return note.contains('@') ? note.section('@', 0, 0) : QString(); }
  bool operator==(const ReceiptLine&) const = default;
};

using Lines = std::vector<ReceiptLine>;

/// The discount or bonus card on a receipt. Its voucher goes whenever the card does.
struct AppliedCard {
  QString DkCard;  ///< barcode
  int DkRez = 0;   ///< number
  Money accumulated;
  int VaucherId = 0;
  bool sumShown = true;  ///< `accumulated` is shown until the receipt changes
};

/// Why the lines carry the percents that they do.
struct Discount {
  /// From this value on SkidProz is not a percent but a kind of card, whose percents go by goods category.
  static constexpr int kFirstCardKind = 100;

  int SkidProz = 0;                 ///< 0 for a bonus card
  std::optional<AppliedCard> card;  ///< none for the automatic discount
};

struct Receipt {
  Lines lines;
  std::optional<Discount> discount;
  bool PriseTyped = false;  ///< a pack price or a stamp was entered, so no later entry is merged into a line
  bool OptMode = false;     ///< at wholesale prices
  int KlientSel = 0;        ///< the wholesale client; 0 for none

  bool SkidOn() const { return discount.has_value(); }
  const AppliedCard* Card() const { return discount && discount->card ? &*discount->card : nullptr; }
};

/// Whether an imposed tax of group `taxCode` applies to goods whose tax groups are the digits of `taxGroup`.
bool TaxMatch(int taxCode, int taxGroup);
/// Both imposed taxes on a line after a discount of `percent`; 0 for one that is off or does not apply.
std::array<Decimal, 2> TaxSum(const Taxes& taxes, const ReceiptLine& line, int percent);

/// Whether goods can be sold only with a scanned excise stamp under the shop's rule `AkzRule`.
bool IsExciseStampRequired(int rule, const Article& goods);

/// All with the imposed taxes, and each rounded to the kopeck once.
struct Totals {
  Money ChekSum;  ///< before discount
  Money due;      ///< what the customer pays
  Quantity ChekKol;
  Money ChekSum1;  ///< the part of `due` for goods without excise
  Money ChekSum2;  ///< the rest of `due`
};

/// The lines' percents count only when `discounted`.
Totals TotalsOf(const Lines& lines, bool discounted, const Taxes& taxes);

/// The card terminal's answer.
struct TerminalReply {
  QString transaction;
  QString system;
  QString card;
  QString authorisation;
  QString amount;
  QString bank;
  QString device;
};

struct Payment {
  int PayKind = 0;  ///< 0 for cash, anything else for a card
  /// The cash handed over or the amount taken from the card; nothing when exactly the amount due was paid.
  std::optional<Money> tendered;
  bool NonFisk = false;  ///< recorded without fiscal printing
  TerminalReply TermReply;

  bool ByCard() const { return PayKind != 0; }
};

/// A paid receipt as it was booked: what the printers print from.
struct Sale {
  Receipt receipt;
  Totals totals;
  Payment payment;
  int ChekTer = 0;
  int ChekPers = 0;
  QString cashierName;
  int ChekNo = 0;
  QDateTime time;

  /// What is left to pay after the tendered amount, so change is negative.
  Money Rest() const { return totals.due - payment.tendered.value_or(Money()); }
};

}  // namespace pos
