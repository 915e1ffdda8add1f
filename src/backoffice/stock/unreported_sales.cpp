#include "backoffice/stock/unreported_sales.h"

#include <QStringList>

#include <algorithm>

#include "backoffice/stock/daily_report.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

namespace backoffice {
namespace {

/// The days whose posted daily report the register holds, in their order.
std::vector<QDate> ReportedDays(db::Connection& db) {
  std::vector<QDate> days;
  try {
    for (const db::Row row : db.Query("SELECT DISTINCT DATEDOC FROM JOURNAL WHERE DTYPE=BINARY ?"
                                      " AND RUN IS NOT NULL ORDER BY DATEDOC",
                                      {JournalText(DocType::DailyReport)})) {
      // A day's report is known by the moment it is dated at, as the refusal of a second one knows it.
      const QDateTime moment = row[0].DateTime();
      if (moment == DailyReport::DateOf(moment.date())) days.push_back(moment.date());
    }
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return days;
}

/// Up to this many codes, their lines are found through the index on goods; for more, one pass through the
/// index on time costs less.
constexpr size_t kFewCodes = 1000;

/// Takes the services, of all goods or of `codes`, out of `sold`: their sales never come off a balance.
ByCode<Quantity> StockGoodsOnly(db::Connection& db, ByCode<Quantity> sold,
                                std::optional<std::span<const int>> codes = std::nullopt) {
  const QString services = "SELECT DISTINCT COD FROM TOVAR WHERE N6 IS NOT NULL";
  const auto take = [&](const db::IntegerRow& row) { sold.Set(static_cast<int>(row[0]), Quantity()); };
  if (!codes) {
    db.ForEachIntegerRow(services, {}, take);
    return sold;
  }
  db::InBatches(*codes, [&](std::span<const int> batch) {
    db.ForEachIntegerRow(services + " AND COD IN " + db::Placeholders(batch.size()),
                         {batch.begin(), batch.end()}, take);
  });
  return sold;
}

}  // namespace

std::vector<Period> UnreportedPeriods(db::Connection& db) {
  const std::vector<QDate> reported = ReportedDays(db);
  const int startHour = common::ShopSettings(db).ShiftHour();
  std::vector<Period> periods;
  QDateTime from = FirstStoredDay().startOfDay();
  for (const QDate day : reported) {
    const Period shift = BusinessDay(day, startHour);
    if (shift.from > from) periods.push_back({from, shift.from});
    from = shift.to;
  }
  periods.push_back({from, LastStoredDay().addDays(1).startOfDay()});
  return periods;
}

MomentCondition WithinPeriods(std::span<const Period> periods) {
  QStringList stretches;
  MomentCondition condition;
  for (const Period& period : periods) {
    stretches << "DATETIME>=? AND DATETIME<?";
    condition.values.insert(condition.values.end(), {period.from, period.to});
  }
  condition.sql = '(' + (stretches.isEmpty() ? QString("FALSE") : stretches.join(" OR ")) + ')';
  return condition;
}

Period RunningShift(const QDateTime& now, int startHour) {
  return BusinessDay(now.addSecs(-std::int64_t{startHour} * 3600).date(), startHour);
}

SoldSums SumSold(db::Connection& db, std::span<const Period> periods, const std::optional<Period>& shift,
                 std::optional<std::span<const int>> codes) {
  const MomentCondition inPeriods = WithinPeriods(periods);
  const MomentCondition inShift = WithinPeriods(shift ? std::span(&*shift, 1) : std::span<const Period>());
  QString sql =
      "SELECT COD,SUM(IF(" + inPeriods.sql + ",KOL,0)),SUM(IF(" + inShift.sql + ",KOL,0)) FROM PROD";
  db::Values values = inPeriods.values;
  values.insert(values.end(), inShift.values.begin(), inShift.values.end());
  const QString where = " WHERE (" + inPeriods.sql + " OR " + inShift.sql + ')';
  const db::Values selected = values;
  values.insert(values.end(), selected.begin(), selected.end());

  SoldSums sums;
  const auto add = [&](const db::IntegerRow& row) {
    const int code = static_cast<int>(row[0]);
    sums.inPeriods.Set(code, Quantity::FromThousandths(row[1]));
    sums.inShift.Set(code, Quantity::FromThousandths(row[2]));
  };
  // The indexes are named, so that no statistics of the moment can turn the plan into a walk over the whole
  // history; the grouped sums need no order.
  if (codes && codes->size() <= kFewCodes) {
    const QString byGoods = sql + db::ForceIndex(db, "PROD", "COD,DATETIME") + where;
    db::InBatches(*codes, [&](std::span<const int> batch) {
      db::Values among = values;
      among.insert(among.end(), batch.begin(), batch.end());
      db.ForEachIntegerRow(
          byGoods + " AND COD IN " + db::Placeholders(batch.size()) + " GROUP BY COD ORDER BY NULL", among,
          add);
    });
    return sums;
  }
  // A period's lines were added in about their order, so they lie together in the table: the least and
  // greatest ID among them come from the index on time alone, and that stretch is read once by the table's
  // key, which costs a third of finding each line's row from the index on time.
  std::vector<Period> all(periods.begin(), periods.end());
  if (shift) all.push_back(*shift);
  // The running shift most often lies in the last period: each stretch is found once.
  std::ranges::sort(all, {}, &Period::from);
  std::vector<Period> merged;
  for (const Period& period : all) {
    if (!merged.empty() && period.from <= merged.back().to)
      merged.back().to = std::max(merged.back().to, period.to);
    else
      merged.push_back(period);
  }
  const QString byTime = db::ForceIndex(db, "PROD", "DATETIME");
  QStringList stretches;
  for (const Period& period : merged) {
    const db::Recordset ids =
        db.Query("SELECT MIN(ID),MAX(ID) FROM PROD" + byTime + " WHERE DATETIME>=? AND DATETIME<?",
                 {period.from, period.to});
    if (ids[0][0].IsNull()) continue;
    stretches << "ID BETWEEN ? AND ?";
    values.insert(values.end(), {ids[0][0].Int64(), ids[0][1].Int64()});
  }
  if (stretches.isEmpty()) return sums;
  db.ForEachIntegerRow(sql + " FORCE INDEX (PRIMARY)" + where + " AND (" + stretches.join(" OR ") +
                           ") GROUP BY COD ORDER BY NULL",
                       values, add);
  return sums;
}

ByCode<Quantity> UnreportedSales(db::Connection& db) {
  return StockGoodsOnly(db, SumSold(db, UnreportedPeriods(db), std::nullopt, std::nullopt).inPeriods);
}

ByCode<Quantity> UnreportedSales(db::Connection& db, std::span<const int> codes) {
  return StockGoodsOnly(db, SumSold(db, UnreportedPeriods(db), std::nullopt, codes).inPeriods, codes);
}

// The balances and the sales are read as they stood at one moment, so that a daily report posted meanwhile
// is taken off once.
ByCode<Quantity> BookBalances(db::Connection& db) {
  const db::Snapshot snapshot(db);
  return Balances(db) -= UnreportedSales(db);
}

ByCode<Quantity> BookBalances(db::Connection& db, std::span<const int> codes) {
  const db::Snapshot snapshot(db);
  return Balances(db, codes) -= UnreportedSales(db, codes);
}

}  // namespace backoffice
