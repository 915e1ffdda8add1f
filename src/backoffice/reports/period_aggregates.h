// The sums and counts of one period that the text reports are made of. A sum over no rows is nothing, which
// the reports tell from 0. Receipts are counted by terminal and number.
#pragma once

#include <optional>
#include <vector>

#include "common/sales_sum.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"
#include "platform/values/progress.h"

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

/// The period's sales by waiter, localisation and kind of goods, summed in any direction.
class SalesSlices {
 public:
  using Sum = std::optional<common::SalesSum>;

  /// No sales.
  SalesSlices() = default;
  /// Read grouped, in one query.
  SalesSlices(db::Connection& db, const Period& period);

  /// Adds the sales of lines that have these in common. Lines of one group may come in several parts.
  void Add(std::optional<int> waiter, std::optional<int> local, bool excise, bool surcharge,
           const common::SalesSum& sum) {
    slices_.push_back({waiter, local, excise, surcharge, sum});
  }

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

/// What a query over no rows gives: counts of 0 and sums of nothing.
struct PeriodTotals {
  using Sum = std::optional<Decimal>;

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

/// What the system report shows of one period.
struct PeriodFigures {
  /// Those of each of `days`, which follow one another. The sold lines of their span are read once, a run of
  /// the table's key at a time, and every figure is computed from them as they come; the cash rows are read
  /// once too.
  static std::vector<PeriodFigures> ReadDays(db::Connection& db, const std::vector<Period>& days,
                                             const Progress& progress = IgnoreProgress);

  PeriodTotals totals;
  /// The kinds of card that gave a discount, in their order.
  std::vector<CardKindTotals> cardKinds;
  /// By localisation and kind of goods, over all waiters: the report shows no waiter's share.
  SalesSlices sales;
};

}  // namespace backoffice
