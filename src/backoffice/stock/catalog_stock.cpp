#include "backoffice/stock/catalog_stock.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/unreported_sales.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

/// How many catalog rows one short transaction writes, in about 15 ms on the large shop: a desk that sells
/// one of them meanwhile waits for no more than that. Parts of 1,000 took the whole catalog's writes from
/// 0.55 to 0.6-1.1 s.
constexpr size_t kRowsPerPart = 2500;
/// Beyond this many codes the whole catalog is read once rather than code by code.
constexpr size_t kCodesByKey = 1000;
/// How long a writer of the stock columns waits for another one to finish.
constexpr int kLockWaitSeconds = 60;

/// A catalog row as the snapshot saw it.
struct SeenRow {
  int code;
  int cod1;
  std::optional<std::int64_t> ost;
  std::optional<std::int64_t> kol;
  bool service;
  bool takesBalance;  ///< whether the caller's condition on rows lets it take the balance
};

/// What a row is to get: a new balance, and a difference to add to its sold counter.
struct RowChange {
  int code;
  int cod1;
  std::optional<std::int64_t> ost;
  std::optional<std::int64_t> kolDifference;
};

/// The catalog rows of all goods, or of `codes`, with `rows` (a condition, or empty for all) telling which of
/// them take a balance.
std::vector<SeenRow> ReadCatalog(db::Connection& db, std::optional<std::span<const int>> codes,
                                 const QString& rows) {
  const QString sql = "SELECT COD,COD1,OST,KOL,N6 IS NOT NULL," +
                      (rows.isEmpty() ? QString("1") : "(" + rows + ") IS TRUE") + " FROM TOVAR";
  std::vector<SeenRow> seen;
  const auto take = [&](const db::IntegerRow& row) {
    seen.push_back({static_cast<int>(row[0]), static_cast<int>(row[1]), row.Optional(2), row.Optional(3),
                    row[4] != 0, row[5] != 0});
  };
  if (!codes || codes->size() > kCodesByKey) {
    db.ForEachIntegerRow(sql + " ORDER BY COD,COD1", {}, take);
    if (!codes) return seen;
    const std::unordered_set<int> wanted(codes->begin(), codes->end());
    std::erase_if(seen, [&](const SeenRow& row) { return !wanted.contains(row.code); });
    return seen;
  }
  db::InBatches(*codes, [&](std::span<const int> batch) {
    db.ForEachIntegerRow(sql + " WHERE COD IN " + db::Placeholders(batch.size()) + " ORDER BY COD,COD1",
                         {batch.begin(), batch.end()}, take);
  });
  return seen;
}

/// A value wanted in one of a row's columns, or none to leave the column as it is.
struct Wanted {
  bool given;
  Quantity amount;
};
constexpr Wanted kLeft{false, {}};

/// The change that gives `row` what is wanted, if it needs one. The counter is written relatively: a sale
/// that a desk books after the snapshot, which the sums do not hold, is then still counted, once.
std::optional<RowChange> ChangeOf(const SeenRow& row, Wanted ost, Wanted kol) {
  RowChange change{row.code, row.cod1, std::nullopt, std::nullopt};
  if (ost.given && row.ost != ost.amount.Thousandths()) change.ost = ost.amount.Thousandths();
  if (kol.given && row.kol != kol.amount.Thousandths())
    change.kolDifference = kol.amount.Thousandths() - row.kol.value_or(0);
  if (!change.ost && !change.kolDifference) return std::nullopt;
  return change;
}

/// Calls `changeOf` for each row of `catalog`.
std::vector<RowChange> ChangesOf(std::span<const SeenRow> catalog,
                                 const std::function<std::optional<RowChange>(const SeenRow&)>& changeOf) {
  std::vector<RowChange> changes;
  for (const SeenRow& row : catalog) {
    if (const auto change = changeOf(row)) changes.push_back(*change);
  }
  return changes;
}

/// Writes the changes, which are in key order, in parts of a short transaction each, so that a desk that
/// sells an item of a part waits only for that part, and the progress bar moves between them. Each row gets
/// a target of its own, so every part that is written is right by itself. The targets go first into a table
/// of this connection's own, from which each part joins its rows by key: a statement that named each row's
/// value took the server several times as long. A part's rows are locked in the order of their key, as a
/// desk locks those of a receipt, so that the two cannot deadlock.
void WriteInParts(db::Connection& db, std::span<const RowChange> changes, const Progress& progress) {
  const auto parts = static_cast<std::int64_t>((changes.size() + kRowsPerPart - 1) / kRowsPerPart);
  progress(0, std::max<std::int64_t>(parts, 1));
  if (parts == 0) return progress(1, 1);
  db.Execute(
      "CREATE TEMPORARY TABLE IF NOT EXISTS STOCK_TARGETS (PART int NOT NULL, COD int NOT NULL,"
      " COD1 int NOT NULL, OST bigint, DIFFERENCE bigint, KEY USING BTREE (PART,COD,COD1)) ENGINE=MEMORY");
  db.Execute("DELETE FROM STOCK_TARGETS");
  std::vector<db::Values> targets;
  targets.reserve(changes.size());
  for (size_t at = 0; at < changes.size(); ++at) {
    const RowChange& change = changes[at];
    targets.push_back(
        {Narrow<int>(at / kRowsPerPart), change.code, change.cod1, change.ost, change.kolDifference});
  }
  db.InsertRows("STOCK_TARGETS", "PART,COD,COD1,OST,DIFFERENCE", targets, db::Numbering::MayHaveGaps);
  for (std::int64_t part = 0; part < parts; ++part) {
    db::Transaction transaction(db);
    db.Execute(
        "UPDATE STOCK_TARGETS T STRAIGHT_JOIN TOVAR ON TOVAR.COD=T.COD AND TOVAR.COD1=T.COD1"
        " SET TOVAR.OST=IFNULL(T.OST,TOVAR.OST),"
        "TOVAR.KOL=IF(T.DIFFERENCE IS NULL,TOVAR.KOL,IFNULL(TOVAR.KOL,0)+T.DIFFERENCE)"
        " WHERE T.PART=?",
        {part});
    transaction.Commit();
    progress(part + 1, parts);
  }
}

}  // namespace

CatalogStockLock::CatalogStockLock(db::Connection& db)
    : lock_(db, "TOVAR.OST,KOL", kLockWaitSeconds,
            Error("Остатки на Кассе сейчас обновляет другая программа. Повторите позже.")) {}

void RefreshTovOst(db::Connection& db, const QDateTime& now, const Progress& progress) {
  const CatalogStockLock lock(db);
  std::vector<RowChange> changes;
  {
    // Everything that the writes need is read as it stood at one moment, without locking a sold line: a desk
    // adds its lines at the end of their index on time, which a locking read would hold to its end.
    db::Snapshot snapshot(db);
    const std::vector<SeenRow> catalog = ReadCatalog(db, std::nullopt, {});
    if (catalog.empty()) return;
    const bool hasRegister = common::HasRegisterTables(db);
    const Period shift = RunningShift(now, common::ShopSettings(db).ShiftHour());
    // Stock goods count what the register does not hold yet; a service, whose sales never come off its
    // balance, what it sold in the running shift.
    const std::vector<Period> unreported = hasRegister ? UnreportedPeriods(db) : std::vector{shift};
    const SoldSums sold = SumSold(db, unreported, shift, std::nullopt);
    const ByCode<Quantity> balances = hasRegister ? Balances(db) : ByCode<Quantity>();
    changes = ChangesOf(catalog, [&](const SeenRow& row) {
      const Wanted kol{true, row.service ? sold.inShift[row.code] : sold.inPeriods[row.code]};
      return ChangeOf(row, hasRegister ? Wanted{true, balances[row.code]} : kLeft, kol);
    });
    snapshot.End();
  }
  WriteInParts(db, changes, progress);
}

void CopyBalancesToCatalog(db::Connection& db, std::span<const int> codes, const QString& rows,
                           ServiceCounters services) {
  const CatalogStockLock lock(db);
  std::vector<RowChange> changes;
  {
    db::Snapshot snapshot(db);
    std::vector<SeenRow> catalog = ReadCatalog(db, codes, rows);
    const ByCode<Quantity> balances = Balances(db, codes);
    const ByCode<Quantity> sold = SumSold(db, UnreportedPeriods(db), std::nullopt, codes).inPeriods;
    const Wanted serviceSold = services == ServiceCounters::Cleared ? Wanted{true, {}} : kLeft;
    changes = ChangesOf(catalog, [&](const SeenRow& row) {
      return ChangeOf(row, row.takesBalance ? Wanted{true, balances[row.code]} : kLeft,
                      row.service ? serviceSold : Wanted{true, sold[row.code]});
    });
    if (services == ServiceCounters::Cleared) {
      // The other services of the catalog, found without locking any row: a statement that looked for them
      // itself would lock every row that it passed, those that the desks sell among them.
      const std::unordered_set<int> taken(codes.begin(), codes.end());
      db.ForEachIntegerRow(
          "SELECT COD,COD1,KOL FROM TOVAR WHERE N6 IS NOT NULL AND NOT KOL<=>0", {},
          [&](const db::IntegerRow& row) {
            const int code = static_cast<int>(row[0]);
            if (taken.contains(code)) return;
            changes.push_back({code, static_cast<int>(row[1]), std::nullopt, -row.Optional(2).value_or(0)});
          });
      std::ranges::sort(changes, {},
                        [](const RowChange& change) { return std::pair(change.code, change.cod1); });
    }
    snapshot.End();
  }
  WriteInParts(db, changes, IgnoreProgress);
}

}  // namespace backoffice
