// The sums and counts of one period that the text reports are made of. A sum over no rows is nothing, which
// the reports tell from 0. Receipts are counted by terminal and number.
#pragma once

#include <optional>
#include <vector>

#include "common/sales_sum.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace backoffice {

/// The goods codes of the surcharges. No shop has a delivery or a music article yet.
inline constexpr int PercentCode = 0;
inline constexpr int DeliveryCode = -1;
inline constexpr int MusicCode = -1;

/// A condition on PROD: the line is a surcharge rather than goods.
QString IsSurcharge();

/// Where the sold lines of a period lie in their table: between the least and the greatest ID among them.
/// Lines are added as they are sold, so those of a period mostly lie together, and a pass over that stretch
/// of the table by ID finds the same lines as one over the whole table, reading far fewer of the others.
struct SoldStretch {
  static SoldStretch Of(db::Connection& db, const Period& period);

  /// A condition on PROD that holds for the period's lines alone, with its values.
  QString Condition() const;
  db::Values Values() const;

  Period period;
  std::int64_t first = 0;
  std::int64_t last = -1;  ///< below `first` when the period has no lines
};

/// The period's sales by waiter, localisation and kind of goods, read once and summed in any direction.
class SalesSlices {
 public:
  using Sum = std::optional<common::SalesSum>;

  /// No sales.
  SalesSlices() = default;
  SalesSlices(db::Connection& db, const Period& period);
  /// Those of each of `days`, which follow one another, in one query.
  static std::vector<SalesSlices> ByDay(db::Connection& db, const std::vector<Period>& days);
  /// `lines` is the stretch of the days' span.
  static std::vector<SalesSlices> ByDay(db::Connection& db, const std::vector<Period>& days,
                                        const SoldStretch& lines);

  Sum SumOfcLine(int waiter) const;
  Sum SumOfcSurchargeLine(int waiter) const;
  /// These four leave the surcharges out. The last two are over all waiters.
  Sum SumLocalLine(int local, int waiter) const;
  Sum SumOfcExciseLine(int waiter) const;
  Sum SumLocalAllLine(int local) const;
  Sum SumExciseLine() const;

 private:
  struct Slice {
    std::optional<int> waiter;
    std::optional<int> local;
    bool excise = false;
    bool surcharge = false;
    common::SalesSum sum;
  };

  template <class Matches>
  Sum SumOf(Matches matches) const;

  std::vector<Slice> slices_;
};

struct PeriodTotals {
  using Sum = std::optional<Decimal>;

  static PeriodTotals Read(db::Connection& db, const Period& period);
  /// Those of each of `days`, which follow one another, in one pass over the sold lines and one over the
  /// cash rows.
  static std::vector<PeriodTotals> ReadDays(db::Connection& db, const std::vector<Period>& days);
  /// `lines` is the stretch of the days' span.
  static std::vector<PeriodTotals> ReadDays(db::Connection& db, const std::vector<Period>& days,
                                            const SoldStretch& lines);

  int CntAll = 0;
  Sum GrossAll, NetAll;
  /// Orders that the outside order system has closed, with and without cash, and those still open.
  int CntClosedCash = 0, CntClosedUnpaid = 0, CntOpen = 0;
  Sum SumClosedCash, SumClosedUnpaid, NetOpen;
  int CntPercent = 0, CntMusic = 0, CntDelivery = 0;
  Sum NetPercent, NetMusic, NetDelivery;
  /// A receipt with a card counts in CntDiscAll even when it got no discount.
  int CntDiscAll = 0, CntDiscNoCard = 0;
  Sum DiscAll, NetDiscAll, DiscNoCard, NetDiscNoCard;
};

struct CardKindTotals {
  QString kind;                 ///< DISCOUNT.PROZ
  int CntCardKind = 0;          ///< receipts with such a card, discounted or not
  common::SalesSum discounted;  ///< the lines that were
};

/// The kinds of card that gave a discount in the period, in their order.
std::vector<CardKindTotals> CardKinds(db::Connection& db, const Period& period);
/// Those of each of `days`, which follow one another, in one query.
std::vector<std::vector<CardKindTotals>> CardKindsByDay(db::Connection& db, const std::vector<Period>& days);
/// `lines` is the stretch of the days' span.
std::vector<std::vector<CardKindTotals>> CardKindsByDay(db::Connection& db, const std::vector<Period>& days,
                                                        const SoldStretch& lines);

}  // namespace backoffice
