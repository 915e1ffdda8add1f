#include "backoffice/stock/unreported_sales.h"

#include <QStringList>

#include <algorithm>

#include "backoffice/stock/daily_report.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"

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

/// Sold lines of stock goods that no posted daily report holds, with `codes` narrowing them when given.
QString UnreportedSalesQuery(const MomentCondition& unreported, const QString& codes) {
  return "SELECT COD,SUM(KOL) FROM PROD WHERE " + unreported.sql + codes +
         " AND NOT EXISTS (SELECT 1 FROM TOVAR WHERE TOVAR.COD=PROD.COD AND TOVAR.N6 IS NOT NULL) GROUP BY COD";
}

void AddSales(ByCode<Quantity>& sales, const db::Recordset& rows) {
  for (const db::Row row : rows) sales.Set(row[0].Int(), row[1].Thousandths<Quantity>());
}

}  // namespace

std::optional<QDateTime> RegisterStart(db::Connection& db) {
  try {
    const db::Recordset first = db.Query("SELECT DATEDOC FROM REGISTR WHERE RUN=1 ORDER BY DATEDOC LIMIT 1");
    if (!first.Empty()) return first[0][0].DateTime();
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
  return std::nullopt;
}

std::vector<Period> UnreportedPeriods(db::Connection& db) {
  const std::optional<QDateTime> start = RegisterStart(db);
  if (!start) return {};
  const std::vector<QDate> reported = ReportedDays(db);
  const int startHour = common::ShopSettings(db).ShiftHour();
  std::vector<Period> periods;
  QDateTime from = *start;
  for (const QDate day : reported) {
    const Period shift = BusinessDay(day, startHour);
    if (shift.from > from) periods.push_back({from, shift.from});
    // A report of services alone posts no row, so its shift may end before the register's start.
    from = std::max(from, shift.to);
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

ByCode<Quantity> UnreportedSales(db::Connection& db, std::span<const int> codes) {
  const MomentCondition unreported = WithinPeriods(UnreportedPeriods(db));
  ByCode<Quantity> sales;
  db::InBatches(codes, [&](std::span<const int> batch) {
    db::Values values = unreported.values;
    values.insert(values.end(), batch.begin(), batch.end());
    AddSales(
        sales,
        db.Query(UnreportedSalesQuery(unreported, " AND COD IN " + db::Placeholders(batch.size())), values));
  });
  return sales;
}

ByCode<Quantity> UnreportedSales(db::Connection& db) {
  const MomentCondition unreported = WithinPeriods(UnreportedPeriods(db));
  ByCode<Quantity> sales;
  AddSales(sales, db.Query(UnreportedSalesQuery(unreported, {}), unreported.values));
  return sales;
}

ByCode<Quantity> BookBalances(db::Connection& db) { return Balances(db) -= UnreportedSales(db); }

ByCode<Quantity> BookBalances(db::Connection& db, std::span<const int> codes) {
  return Balances(db, codes) -= UnreportedSales(db, codes);
}

}  // namespace backoffice
