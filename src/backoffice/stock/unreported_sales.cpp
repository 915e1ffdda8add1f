#include "backoffice/stock/unreported_sales.h"

#include <QStringList>

#include <algorithm>
#include <optional>

#include "backoffice/stock/daily_report.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

namespace backoffice {
namespace {

/// A day whose posted daily report the register holds, and the moment up to which that report holds its
/// shift when it was filled before the shift had ended.
struct ReportedDay {
  QDate day;
  std::optional<QDateTime> cutOff;
};

/// Those days in their order, or only `day`'s when given.
std::vector<ReportedDay> ReportedDays(db::Connection& db, std::optional<QDate> day = {}) {
  std::vector<ReportedDay> days;
  try {
    // Of two posted reports of one day, as two programs can leave, the one that holds more counts.
    const QString only = day ? " AND DATEDOC=?" : "";
    db::Values values{JournalText(DocType::DailyReport)};
    if (day) values.push_back(DailyReport::DateOf(*day));
    for (const db::Row row : db.Query("SELECT DATEDOC,IF(MIN(IFNULL(REZ,0))<=0,0,MAX(REZ)) FROM JOURNAL"
                                      " WHERE DTYPE=BINARY ? AND RUN IS NOT NULL" +
                                          only + " GROUP BY DATEDOC ORDER BY DATEDOC",
                                      values)) {
      // A day's report is known by the moment it is dated at, as the refusal of a second one knows it.
      const QDateTime moment = row[0].DateTime();
      if (moment == DailyReport::DateOf(moment.date()))
        days.push_back({moment.date(), DailyReport::CutOffOf(moment.date(), row[1].Int())});
    }
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return days;
}

/// What a report of `day` holds up to `cutOff`, given the day before's posted report, if there is one: from
/// where that one stopped, if it was filled before its shift had ended, else from its own shift's start. A
/// start hour moved since may put where it stopped after that start; it still holds up to there.
Period HeldWindow(QDate day, int startHour, const ReportedDay* dayBefore, const QDateTime& cutOff) {
  const QDateTime from =
      dayBefore && dayBefore->cutOff ? *dayBefore->cutOff : BusinessDay(day, startHour).from;
  return {from, cutOff};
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

/// Of each code, services included, the sum of its sold lines in `periods`, or of those of `codes`, each line
/// read once in a plan that no statistics can turn: those of all goods, or of many codes, in one pass through
/// the table, those of a few codes through their index on goods.
ByCode<Quantity> SumSold(db::Connection& db, std::span<const Period> periods,
                         std::optional<std::span<const int>> codes) {
  const MomentCondition inPeriods = WithinPeriods(periods);
  const QString sql = "SELECT COD,SUM(KOL) FROM PROD";
  const QString where = " WHERE " + inPeriods.sql;
  db::Values values = inPeriods.values;

  ByCode<Quantity> sums;
  const auto add = [&](const db::IntegerRow& row) {
    sums.Set(static_cast<int>(row[0]), Quantity::FromThousandths(row[1]));
  };
  // The grouped sums need no order.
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
  const QString byTime = db::ForceIndex(db, "PROD", "DATETIME");
  QStringList stretches;
  for (const Period& period : periods) {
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

}  // namespace

std::optional<QDateTime> RegisterStart(db::Connection& db) {
  try {
    // The index on date named: a register just made could have the server read the whole of it otherwise.
    const db::Recordset first =
        db.Query("SELECT DATEDOC FROM REGISTR" + db::ForceIndex(db, "REGISTR", "DATEDOC") +
                 " WHERE RUN=1 ORDER BY DATEDOC LIMIT 1");
    if (!first.Empty()) return first[0][0].DateTime();
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return std::nullopt;
}

std::vector<Period> UnreportedPeriods(db::Connection& db) {
  const std::optional<QDateTime> start = RegisterStart(db);
  if (!start) return {};
  const std::vector<ReportedDay> reported = ReportedDays(db);
  const int startHour = common::ShopSettings(db).ShiftHour();
  std::vector<Period> periods;
  QDateTime from = *start;
  const ReportedDay* before = nullptr;
  for (const ReportedDay& report : reported) {
    const ReportedDay* dayBefore = before && before->day == report.day.addDays(-1) ? before : nullptr;
    const Period held = HeldWindow(report.day, startHour, dayBefore,
                                   report.cutOff.value_or(BusinessDay(report.day, startHour).to));
    if (held.from > from) periods.push_back({from, held.from});
    // Nothing moves back: not a report that holds nothing, as one of a shift whose start hour was moved past
    // its fill, nor one whose shift ended before the register began, as one of services alone, which posts no
    // row.
    from = std::max({from, held.from, held.to});
    before = &report;
  }
  periods.push_back({from, LastStoredDay().addDays(1).startOfDay()});
  return periods;
}

Period HeldSales(db::Connection& db, QDate day, int startHour, const QDateTime& cutOff) {
  const std::vector<ReportedDay> dayBefore = ReportedDays(db, day.addDays(-1));
  return HeldWindow(day, startHour, dayBefore.empty() ? nullptr : &dayBefore.front(), cutOff);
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
  // By the clock's hour, not by seconds back: a day that the clocks change on is not 24 hours long.
  return BusinessDay(now.time().hour() >= startHour ? now.date() : now.date().addDays(-1), startHour);
}

ByCode<Quantity> UnreportedSales(db::Connection& db) {
  return StockGoodsOnly(db, SumSold(db, UnreportedPeriods(db), std::nullopt));
}

ByCode<Quantity> UnreportedSales(db::Connection& db, std::span<const int> codes) {
  return StockGoodsOnly(db, SumSold(db, UnreportedPeriods(db), codes), codes);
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
