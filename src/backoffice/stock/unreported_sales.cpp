#include "backoffice/stock/unreported_sales.h"

#include <QStringList>

#include <optional>

#include "platform/db/batches.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

namespace backoffice {
namespace {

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
  ByCode<Quantity> sums;
  const auto add = [&](const db::IntegerRow& row) {
    sums.Set(static_cast<int>(row[0]), Quantity::FromThousandths(row[1]));
  };
  if (codes && codes->size() <= kFewCodes) {
    const MomentCondition inPeriods = WithinPeriods(periods);
    const QString byGoods = "SELECT COD,SUM(KOL) FROM PROD" + db::ForceIndex(db, "PROD", "COD,DATETIME") +
                            " WHERE " + inPeriods.sql;
    db::InBatches(*codes, [&](std::span<const int> batch) {
      db::Values among = inPeriods.values;
      among.insert(among.end(), batch.begin(), batch.end());
      db.ForEachIntegerRow(
          // The grouped sums need no order.
          byGoods + " AND COD IN " + db::Placeholders(batch.size()) + " GROUP BY COD ORDER BY NULL", among,
          add);
    });
    return sums;
  }
  const Expression sold = SoldIn(db, periods);
  db.ForEachIntegerRow(sold.sql, sold.values, add);
  return sums;
}

}  // namespace

Expression SoldIn(db::Connection& db, std::span<const Period> periods) {
  const MomentCondition inPeriods = WithinPeriods(periods);
  // The lines are sorted by goods and summed as they come (SQL_BIG_RESULT): at 500,000 lines that costs the
  // server about a third less than a table of sums looked up and written again for each line.
  Expression sold{
      "SELECT SQL_BIG_RESULT COD,SUM(KOL) AS SOLD FROM PROD FORCE INDEX (PRIMARY) WHERE " + inPeriods.sql,
      inPeriods.values};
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
    sold.values.insert(sold.values.end(), {ids[0][0].Int64(), ids[0][1].Int64()});
  }
  sold.sql += " AND (" + (stretches.isEmpty() ? QString("FALSE") : stretches.join(" OR ")) + ") GROUP BY COD";
  return sold;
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
