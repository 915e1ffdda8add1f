// The system report's figures for each day, computed from one reading of the days' sold lines.
//
// The server's cost grows with every expression and every group it computes, so a grouped query for each
// kind of figure reads the same lines many times over. Here the lines are fetched once, with the few columns
// that the figures need, and each figure follows SQL's rules as the grouped queries did: a sum over no
// lines, or only over NULLs, is nothing; a condition on NULL is not true; a receipt is its terminal and
// number, and a line without either belongs to none.

#include <QStringList>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "backoffice/reports/period_aggregates.h"

namespace backoffice {
namespace {

using common::SalesSum;

/// Sums of 64-bit amounts over any number of lines fit without loss.
using Digits = __int128;

/// IDs read in one statement. The driver holds a statement's rows until the last is fetched, so a run of the
/// stretch at a time keeps that small, at no cost in speed.
constexpr std::int64_t kIdsPerRead = 65536;

/// The goods codes of the surcharges, each once.
std::vector<std::int64_t> SurchargeCodes() {
  std::vector<std::int64_t> codes;
  for (const int code : {PercentCode, DeliveryCode, MusicCode})
    if (std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
  return codes;
}

/// The columns of a line, in this order. A receipt's terminal and number are one number, NULL when either
/// is; NUM spans 2^32 values, so no two receipts share one. The server refuses a product beyond 64 bits.
enum LineColumn { kMoment, kReceipt, kGross, kDiscount, kCard, kLocal, kLineKind };
/// Several conditions of a line in one column, which costs the server less than a column for each: whether
/// its order is open (bit 0), whether its goods bear excise (bit 1), and above them which of the surcharge
/// codes, from 1, it has (0 for goods).
constexpr std::int64_t kOpenOrder = 1;  // as the condition gives it, without a product to compute
constexpr std::int64_t kExcise = 2;
constexpr std::int64_t kSurchargeUnit = 4;

QString LineColumns(const std::vector<std::int64_t>& surchargeCodes) {
  QStringList codes;
  for (const std::int64_t code : surchargeCodes) codes << QString::number(code);
  return QString(
             "PROD.DATETIME+0,TER*4294967296+NUM,KOL*PRISE,SKID,REZ,N5,"
             "IFNULL(N4<3,0)+%1*IFNULL(N1>0,0)+%2*FIELD(COD,%3)")
      .arg(kExcise)
      .arg(kSurchargeUnit)
      .arg(codes.join(','));
}

/// A moment as the server gives DATETIME+0: yyyyMMddHHmmss, which keeps the order of moments.
std::int64_t MomentNumber(const QDateTime& moment) { return moment.toString(u"yyyyMMddHHmmss").toLongLong(); }

/// Which of the days, which follow one another, a moment within their span falls on. A moment at the first
/// second of a day belongs to that day.
class DayOfMoment {
 public:
  explicit DayOfMoment(const std::vector<Period>& days) {
    for (size_t day = 1; day < days.size(); ++day) starts_.push_back(MomentNumber(days[day].from));
  }
  size_t operator()(std::int64_t moment) const {
    return static_cast<size_t>(std::ranges::upper_bound(starts_, moment) - starts_.begin());
  }

 private:
  std::vector<std::int64_t> starts_;  // of every day but the first
};

/// A sum that stays nothing until a value is added.
class Total {
 public:
  void Add(std::optional<Digits> value) {
    if (!value) return;
    digits_ += *value;
    any_ = true;
  }
  /// `decimals` is the scale of the values added.
  std::optional<Decimal> In(int decimals) const {
    if (!any_) return std::nullopt;
    return Decimal(digits_) * Decimal::Scaled(1, decimals);
  }

 private:
  Digits digits_ = 0;
  bool any_ = false;
};

/// The receipts among some lines, each counted once.
class Receipts {
 public:
  void Add(std::optional<std::int64_t> receipt) {
    // A receipt's lines mostly come one after another.
    if (receipt && (receipts_.empty() || receipts_.back() != *receipt)) receipts_.push_back(*receipt);
  }
  int Count() {
    std::ranges::sort(receipts_);
    return Narrow<int>(std::unique(receipts_.begin(), receipts_.end()) - receipts_.begin());
  }

 private:
  std::vector<std::int64_t> receipts_;
};

/// The receipts and the net sum of the lines that meet one condition.
struct Tally {
  void Add(std::optional<std::int64_t> receipt, std::optional<Digits> net) {
    receipts.Add(receipt);
    this->net.Add(net);
  }
  Receipts receipts;
  Total net;
};

/// The slice of sales that a line belongs to. The report sums them over all waiters, so a line's waiter is
/// not read: each column read costs the server and the driver as much as a figure computed from it.
struct SliceKey {
  std::optional<std::int64_t> local;
  bool excise = false;
  bool surcharge = false;
  bool operator==(const SliceKey&) const = default;
};
struct SliceKeyHash {
  size_t operator()(const SliceKey& key) const {
    const auto part = [](const std::optional<std::int64_t>& value) {
      return value ? static_cast<size_t>(*value) * 2 + 1 : 0;
    };
    return (part(key.local) * 31) ^ (key.excise ? 2 : 0) ^ (key.surcharge ? 1 : 0);
  }
};
/// Unrounded, in the columns' own scales; a NULL adds nothing.
struct SliceSums {
  Digits gross = 0;
  Digits discount = 0;
};

/// DISCOUNT.PROZ of a card; a card number may be held by several cards, each counting apart.
using CardKindsByNumber = std::unordered_map<std::int64_t, std::vector<std::optional<std::int64_t>>>;

struct CardKindSums {
  Receipts receipts;  ///< of every line with such a card
  Digits gross = 0;   ///< of the discounted lines
  Digits given = 0;
};

/// What one day's lines come to so far.
struct DayLines {
  Tally all, open, percent, music, delivery, discountedWithoutCard;
  Total gross, discountWithoutCard, discount, netDiscounted;
  Receipts withDiscountOrCard;
  std::unordered_map<SliceKey, SliceSums, SliceKeyHash> slices;
  std::map<std::optional<std::int64_t>, CardKindSums> cardKinds;  ///< NULL first, as the server orders them
};

CardKindsByNumber ReadCardKinds(db::Connection& db) {
  CardKindsByNumber kinds;
  // A line without a card has REZ 0, which no card is looked up by.
  db.ForEachIntegerRow("SELECT REZ,PROZ FROM DISCOUNT WHERE REZ<>0", {},
                       [&](const db::IntegerRow& card) { kinds[card[0]].push_back(card.Optional(1)); });
  return kinds;
}

class LineFigures {
 public:
  LineFigures(const std::vector<Period>& days, CardKindsByNumber cards)
      : dayOf_(days), days_(days.size()), cards_(std::move(cards)), surchargeCodes_(SurchargeCodes()) {}

  QString Columns() const { return LineColumns(surchargeCodes_); }

  void Take(const db::IntegerRow& line) {
    DayLines& day = days_.at(dayOf_(line[kMoment]));
    const std::optional<std::int64_t> receipt = line.Optional(kReceipt);
    const std::optional<std::int64_t> gross = line.Optional(kGross);
    const std::optional<std::int64_t> discount = line.Optional(kDiscount);
    const std::optional<std::int64_t> card = line.Optional(kCard);
    const std::int64_t kind = line[kLineKind];
    const std::optional<std::int64_t> code = SurchargeCode(kind / kSurchargeUnit);
    const std::optional<Digits> net =
        gross ? std::optional(Digits{*gross} - Digits{discount.value_or(0)} * 1000) : std::nullopt;
    const bool discounted = discount > 0;
    const bool withoutCard = card == 0;

    day.all.Add(receipt, net);
    day.gross.Add(gross);
    if (kind & kOpenOrder) day.open.Add(receipt, net);
    if (code == PercentCode) day.percent.Add(receipt, net);
    if (code == MusicCode) day.music.Add(receipt, net);
    if (code == DeliveryCode) day.delivery.Add(receipt, net);
    if (discounted && withoutCard) {
      day.discountedWithoutCard.Add(receipt, net);
      day.discountWithoutCard.Add(discount);
    }
    if ((discounted && withoutCard) || card > 0) day.withDiscountOrCard.Add(receipt);
    if (discounted) {
      day.discount.Add(discount);
      day.netDiscounted.Add(net);
    }

    SliceSums& slice = day.slices[{line.Optional(kLocal), (kind & kExcise) != 0, code.has_value()}];
    slice.gross += gross.value_or(0);
    slice.discount += discount.value_or(0);

    if (card && *card != 0) AddCard(day, *card, receipt, discounted ? gross : std::nullopt, discount);
  }

  void Fill(std::vector<PeriodFigures>& figures) {
    for (size_t day = 0; day < days_.size(); ++day) Fill(days_[day], figures.at(day));
  }

 private:
  std::optional<std::int64_t> SurchargeCode(std::int64_t number) const {
    if (number <= 0) return std::nullopt;
    return surchargeCodes_.at(static_cast<size_t>(number - 1));
  }

  /// `gross` is that of a discounted line.
  void AddCard(DayLines& day, std::int64_t card, std::optional<std::int64_t> receipt,
               std::optional<std::int64_t> gross, std::optional<std::int64_t> discount) {
    const auto kinds = cards_.find(card);
    if (kinds == cards_.end()) return;
    for (const std::optional<std::int64_t>& kind : kinds->second) {
      CardKindSums& sums = day.cardKinds[kind];
      sums.receipts.Add(receipt);
      if (discount > 0) {
        sums.gross += gross.value_or(0);
        sums.given += *discount;
      }
    }
  }

  static void Fill(DayLines& lines, PeriodFigures& figures) {
    constexpr int kAmount = 6;    // KOL*PRISE
    constexpr int kDiscount = 3;  // SKID
    PeriodTotals& t = figures.totals;
    const auto take = [](Tally& tally, int& count, PeriodTotals::Sum& net) {
      count = tally.receipts.Count();
      net = tally.net.In(kAmount);
    };
    take(lines.all, t.CntAll, t.NetAll);
    t.GrossAll = lines.gross.In(kAmount);
    take(lines.open, t.CntOpen, t.NetOpen);
    take(lines.percent, t.CntPercent, t.NetPercent);
    take(lines.music, t.CntMusic, t.NetMusic);
    take(lines.delivery, t.CntDelivery, t.NetDelivery);
    take(lines.discountedWithoutCard, t.CntDiscNoCard, t.NetDiscNoCard);
    t.DiscNoCard = lines.discountWithoutCard.In(kDiscount);
    t.CntDiscAll = lines.withDiscountOrCard.Count();
    t.DiscAll = lines.discount.In(kDiscount);
    t.NetDiscAll = lines.netDiscounted.In(kAmount);

    const auto sum = [](Digits gross, Digits discount) {
      return SalesSum{Decimal(gross) * Decimal::Scaled(1, kAmount),
                      Decimal(discount) * Decimal::Scaled(1, kDiscount)};
    };
    for (const auto& [key, sums] : lines.slices) {
      const auto narrow = [](std::optional<std::int64_t> value) {
        return value ? std::optional(Narrow<int>(*value)) : std::nullopt;
      };
      figures.sales.Add(std::nullopt, narrow(key.local), key.excise, key.surcharge,
                        sum(sums.gross, sums.discount));
    }
    for (auto& [kind, sums] : lines.cardKinds) {
      // Only the kinds that gave a discount.
      if (sums.given <= 0) continue;
      figures.cardKinds.push_back(
          {kind ? QString::number(*kind) : QString(), sums.receipts.Count(), sum(sums.gross, sums.given)});
    }
  }

  DayOfMoment dayOf_;
  std::vector<DayLines> days_;
  CardKindsByNumber cards_;
  std::vector<std::int64_t> surchargeCodes_;
};

/// The orders that the outside order system has closed, by the day of their cash row. An order counts when
/// its payment is known.
void ReadClosedOrders(db::Connection& db, const std::vector<Period>& days, const Period& span,
                      std::vector<PeriodFigures>& figures) {
  // The optimizer reads the whole table rather than the period's rows through their index on time; the
  // stretch of IDs that the index gives is read by the table's key instead.
  const db::Recordset ids =
      db.Query("SELECT MIN(ID),MAX(ID) FROM KASSA WHERE TIM>=? AND TIM<?", {span.from, span.to});
  if (ids.Scalar().IsNull()) return;
  std::vector<Total> cash(days.size()), unpaid(days.size());
  std::vector<int> cashCount(days.size()), unpaidCount(days.size());
  const DayOfMoment dayOf(days);
  db.ForEachIntegerRow(
      "SELECT TIM+0,SUM2>0,N2 FROM KASSA WHERE TIM>=? AND TIM<? AND ID>=? AND ID<=?"
      " AND N4>2 AND SUM2>=0 AND N2 IS NOT NULL",
      {span.from, span.to, ids[0][0].Int64(), ids[0][1].Int64()}, [&](const db::IntegerRow& order) {
        const size_t day = dayOf(order[0]);
        const bool withCash = order[1] != 0;
        (withCash ? cash : unpaid).at(day).Add(order[2]);
        ++(withCash ? cashCount : unpaidCount).at(day);
      });
  constexpr int kOrderSum = 2;  // KASSA.N2
  for (size_t day = 0; day < days.size(); ++day) {
    PeriodTotals& t = figures[day].totals;
    t.CntClosedCash = cashCount[day];
    t.SumClosedCash = cash[day].In(kOrderSum);
    t.CntClosedUnpaid = unpaidCount[day];
    t.SumClosedUnpaid = unpaid[day].In(kOrderSum);
  }
}

}  // namespace

std::vector<PeriodFigures> PeriodFigures::ReadDays(db::Connection& db, const std::vector<Period>& days,
                                                   const Progress& progress) {
  std::vector<PeriodFigures> figures(days.size());
  if (days.empty()) return figures;
  const Period span{days.front().from, days.back().to};
  const SoldStretch sold = SoldStretch::Of(db, span);
  LineFigures lines(days, ReadCardKinds(db));
  const QString select = "SELECT " + lines.Columns() + " FROM PROD WHERE ";
  for (std::int64_t first = sold.first; first <= sold.last; first += kIdsPerRead) {
    progress(first - sold.first, sold.last - sold.first + 1);
    const SoldStretch run{span, first, std::min(sold.last, first + kIdsPerRead - 1)};
    db.ForEachIntegerRow(select + run.Condition(), run.Values(),
                         [&](const db::IntegerRow& line) { lines.Take(line); });
  }
  lines.Fill(figures);
  ReadClosedOrders(db, days, span, figures);
  return figures;
}

}  // namespace backoffice
