#include "backoffice/stock/catalog_stock.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "backoffice/stock/unreported_sales.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"
#include "platform/values/dates.h"

namespace backoffice {
namespace {

/// About how many catalog rows one short transaction writes, in about 15 ms on the large shop: a desk that
/// sells one of them meanwhile waits for no more than that. A part ends with all rows of the code that it
/// reaches this many at, so that an item's main row and its barcode rows always get their stock together.
constexpr int kRowsPerPart = 2500;
/// Up to this many codes are named in the statement, and their lines found through the index on goods; more
/// are handed to the server in a table of the connection's own, and the lines read in one pass through the
/// index on time.
constexpr size_t kCodesInList = 1000;

/// A part of a statement with its values.
struct Clause {
  QString sql;
  db::Values values;

  Clause& operator+=(const Clause& other) {
    sql += other.sql;
    values.insert(values.end(), other.values.begin(), other.values.end());
    return *this;
  }
};

/// What each written catalog row T is to get, as expressions over T and the sales S, with their values.
struct Targets {
  QString balance;  ///< OST; T.OST to leave it
  QString sold;     ///< KOL; T.KOL to leave it
  db::Values values;
};

/// Of the goods that `among` selects (a condition on COD that starts with " AND", or nothing for all), joined
/// as S by SOLD_GOODS: UNREPORTED, their sales in `periods`, and IN_SHIFT, those in `shift`. Each line is
/// read once, through a named index, so that no statistics of the moment turn the plan into a walk over the
/// whole history: that on goods when `among` names a few codes, else that on time.
Clause SalesOf(db::Connection& db, std::span<const Period> periods, std::span<const Period> shift,
               const Clause& among, bool fewCodes) {
  const MomentCondition inPeriods = WithinPeriods(periods);
  const MomentCondition inShift = WithinPeriods(shift);
  Clause sales{" LEFT JOIN (SELECT COD AS SOLD_GOODS,SUM(IF(" + inPeriods.sql +
                   ",KOL,0)) AS UNREPORTED,SUM(IF(" + inShift.sql + ",KOL,0)) AS IN_SHIFT FROM PROD" +
                   db::ForceIndex(db, "PROD", fewCodes ? "COD,DATETIME" : "DATETIME") + " WHERE (" +
                   inPeriods.sql + " OR " + inShift.sql + ")",
               {}};
  for (const MomentCondition* condition : {&inPeriods, &inShift, &inPeriods, &inShift})
    sales.values.insert(sales.values.end(), condition->values.begin(), condition->values.end());
  sales += among;
  sales.sql += " GROUP BY COD) S ON S.SOLD_GOODS=T.COD";
  return sales;
}

/// The latest posted balance of T's goods, 0 without one: one dive into the register's first index, named,
/// which reads that row's entry and no other.
QString LatestBalance(db::Connection& db) {
  return "IFNULL((SELECT OSTKOL FROM REGISTR" + db::ForceIndex(db, "REGISTR", "COD,RUN,DATEDOC,ID") +
         " WHERE REGISTR.COD=T.COD AND RUN=1 ORDER BY DATEDOC DESC,ID DESC LIMIT 1),0)";
}

/// Writes the catalog rows `rows` (a FROM clause over T and S, with its WHERE) their targets,
/// those that differ. What they differ by is read in one statement at read committed, which reads every row
/// as it stood when it began, in one consistent view, and locks none: a desk adds its lines at the end of the
/// index on time, which a locking read would hold to its end, and every payment would wait. The targets go
/// into a table of the connection's own, on the disk, since a table in memory holds only what the server
/// allows it (16 MiB by default), and a catalog may be larger. From it the rows are written in parts of a
/// short transaction each, in key order as a desk locks those of a receipt, so that the two cannot deadlock.
/// A counter is written relatively, by what it lacked of its target then: a sale that a desk booked since,
/// which the sums do not hold and the counter does, is counted once. A balance, which the desks never write,
/// as it is; a column already at its target is left alone.
/// Each row gets its own target, so every part written is right by itself, and after a failure a refresh
/// mends the rest.
void WriteTargets(db::Connection& db, const Targets& targets, const Clause& rows, const Progress& progress) {
  db.Execute("DROP TEMPORARY TABLE IF EXISTS STOCK_TARGETS");
  db.Execute(
      "CREATE TEMPORARY TABLE STOCK_TARGETS (COD int NOT NULL, COD1 int NOT NULL, OST bigint,"
      " DIFFERENCE bigint, PRIMARY KEY (COD,COD1))");
  Clause read{
      "INSERT INTO STOCK_TARGETS (COD,COD1,OST,DIFFERENCE) SELECT COD,COD1,IF(OST<=>NEW_OST,NULL,NEW_OST),"
      "IF(KOL<=>NEW_KOL,NULL,NEW_KOL-IFNULL(KOL,0)) FROM"
      " (SELECT T.COD,T.COD1,T.OST,T.KOL," +
          targets.balance + " AS NEW_OST," + targets.sold + " AS NEW_KOL",
      targets.values};
  read += rows;
  // With a LIMIT the server makes the inner table once, and finds each row's balance by one dive; merged into
  // the outer statement, it would dive again for each mention of it.
  read.sql += " LIMIT 18446744073709551615) X WHERE NOT (OST<=>NEW_OST AND KOL<=>NEW_KOL)";
  // Inside a transaction of the caller's the level cannot change, and its reads are that one's.
  if (!db.InTransaction()) db.Execute("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
  db::Transaction reading(db);
  const std::int64_t count = db.Execute(read.sql, read.values);
  reading.Commit();

  const std::int64_t parts = std::max<std::int64_t>((count + kRowsPerPart - 1) / kRowsPerPart, 1);
  progress(0, parts);
  // The part that reaches it is the last: none follows with nothing to write, which could only fail.
  const int lastCode = count > 0 ? db.Query("SELECT MAX(COD) FROM STOCK_TARGETS").Scalar().Int() : 0;
  std::optional<int> after;  // the last code written
  for (std::int64_t part = 0; count > 0; ++part) {
    try {
      Clause range{" WHERE TRUE", {}};
      if (after) range += {" AND T.COD>?", {*after}};
      Clause end = range;
      end.values.push_back(kRowsPerPart - 1);
      const db::Recordset last =
          db.Query("SELECT COD FROM STOCK_TARGETS T" + end.sql + " ORDER BY COD,COD1 LIMIT ?,1", end.values);
      if (!last.Empty()) range += {" AND T.COD<=?", {last.Scalar().Int()}};
      db::Transaction transaction(db);
      db.Execute(
          "UPDATE STOCK_TARGETS T STRAIGHT_JOIN TOVAR ON TOVAR.COD=T.COD AND TOVAR.COD1=T.COD1"
          " SET TOVAR.OST=IFNULL(T.OST,TOVAR.OST),"
          "TOVAR.KOL=IF(T.DIFFERENCE IS NULL,TOVAR.KOL,IFNULL(TOVAR.KOL,0)+T.DIFFERENCE)" +
              range.sql,
          range.values);
      transaction.Commit();
      if (last.Empty() || last.Scalar().Int() == lastCode) break;
      after = last.Scalar().Int();
    } catch (const ::Error& error) {
      if (part == 0) throw;
      throw PartlyWritten(error);
    }
    progress(std::min(part + 1, parts), parts);
  }
  progress(parts, parts);
}

}  // namespace

PartlyWritten::PartlyWritten(const ::Error& cause)
    : Error(cause.Text() +
            "\nЧасть справочника записана. Остальное исправит \"Обновить остатки из регистра\".") {}

// A holder whose computer lost power keeps the lock until the server drops its connection, hours later: the
// message names that computer.
CatalogStockLock::CatalogStockLock(db::Connection& db, int waitSeconds)
    : lock_(db, "TOVAR.OST,KOL", waitSeconds, [](const db::LockHolder& holder) {
        QStringList about;
        if (!holder.host.isEmpty()) about << "Её компьютер: " + holder.host + '.';
        if (holder.since) about << "Последний её запрос: " + FormatDateTime(*holder.since) + '.';
        return Error("Остатки на Кассе сейчас обновляет другая программа. Повторите позже." +
                     (about.isEmpty() ? QString() : '\n' + about.join(' ')));
      }) {}

void RefreshTovOst(db::Connection& db, const QDateTime& now, const Progress& progress) {
  const CatalogStockLock lock(db);
  const bool hasRegister = common::HasRegisterTables(db);
  const Period shift = RunningShift(now, common::ShopSettings(db).ShiftHour());
  // Stock goods count what the register does not hold yet; a service, whose sales never come off its
  // balance, what it sold in the running shift. Without a register, all goods count that shift.
  const std::vector<Period> unreported = hasRegister ? UnreportedPeriods(db) : std::vector{shift};
  const Targets targets{.balance = hasRegister ? LatestBalance(db) : "T.OST",
                        .sold = "IF(T.N6 IS NULL,IFNULL(S.UNREPORTED,0),IFNULL(S.IN_SHIFT,0))"};
  Clause rows{" FROM TOVAR T", {}};
  rows += SalesOf(db, unreported, std::span(&shift, 1), {}, false);
  WriteTargets(db, targets, rows, progress);
}

void CopyBalancesToCatalog(db::Connection& db, const CodesQuery& goods, const QString& rows,
                           ServiceCounters services) {
  const CatalogStockLock lock(db);
  // A few codes are named in the statement; the codes of more stay on the server, joined once from the query.
  db::Values limited = goods.values;
  limited.push_back(static_cast<int>(kCodesInList) + 1);
  std::vector<int> codes;
  // Unordered, the server stops at the first codes past the few.
  for (const db::Row row : db.Query("SELECT DISTINCT COD FROM (" + goods.sql + ") G LIMIT ?", limited))
    codes.push_back(row[0].Int());
  std::ranges::sort(codes);
  const bool few = codes.size() <= kCodesInList;
  const db::Values named = few ? db::Values(codes.begin(), codes.end()) : db::Values();
  // Whether T is a row of the codes, rather than of a service outside them.
  QString ofCodes = "FALSE";
  Clause among{" AND FALSE", {}};
  Clause table{" FROM TOVAR T", {}};
  if (few && !codes.empty()) {
    ofCodes = "T.COD IN " + db::Placeholders(codes.size());
    among = {" AND COD IN " + db::Placeholders(codes.size()), named};
  } else if (!few) {
    table += {" LEFT JOIN (SELECT DISTINCT COD FROM (" + goods.sql + ") G) W ON W.COD=T.COD", goods.values};
    ofCodes = "W.COD IS NOT NULL";
    among = {};
  }
  table += SalesOf(db, UnreportedPeriods(db), {}, among, few);
  // When the services' counters become 0, those of the services outside the codes are written too.
  table +=
      {" WHERE (" + ofCodes + (services == ServiceCounters::Cleared ? " OR T.N6 IS NOT NULL)" : ")"), named};

  const QString takesBalance = rows.isEmpty() ? ofCodes : ofCodes + " AND (" + rows + ") IS TRUE";
  Targets targets{.balance = "IF(" + takesBalance + "," + LatestBalance(db) + ",T.OST)",
                  .sold = "IF(T.N6 IS NULL,IFNULL(S.UNREPORTED,0)," +
                          QString(services == ServiceCounters::Cleared ? "0" : "T.KOL") + ")",
                  .values = named};
  WriteTargets(db, targets, table, IgnoreProgress);
}

}  // namespace backoffice
