#include "backoffice/stock/balances.h"

#include <set>
#include <type_traits>
#include <vector>

#include "backoffice/stock/document_types.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

namespace backoffice {
namespace {

/// The register's first index, on goods, posting, date and ID, and the one that has the document type before
/// the date, and holds the sum and quantity of a purchase's price.
constexpr const char* kFirstIndex = "COD,RUN,DATEDOC,ID";
constexpr const char* kIndexByType = "COD,RUN,DOCTYP,DATEDOC,ID,SUMM,KOL";

/// Narrows the posted rows that count; its text starts with " AND". The rows that meet it lie in date order
/// in `index`, the first index when it names none.
struct Condition {
  QString sql;
  db::Values values;
  const char* index = nullptr;

  Condition operator+(const Condition& other) const {
    Condition both{sql + other.sql, values, other.index ? other.index : index};
    both.values.insert(both.values.end(), other.values.begin(), other.values.end());
    return both;
  }
};

Condition Purchases() { return {" AND DOCTYP=?", {Code(DocType::PurchaseInvoice)}, kIndexByType}; }
Condition UpTo(const QDateTime& moment) { return {" AND DATEDOC<=?", {moment}}; }
/// Hands `take` each row of a query of the register; without a register there is none.
void ForEachRegisterRow(db::Connection& db, const QString& sql, const db::Values& values,
                        const db::IntegerRowTaker& take) {
  try {
    db.ForEachIntegerRow(sql, values, take);
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
  }
}

// All queries below select these columns.
constexpr const char* kColumns = "R.COD,R.OSTKOL,R.SUMM,R.KOL";
Quantity BalanceIn(const db::IntegerRow& row) { return Quantity::FromThousandths(row[1]); }
Money PriceIn(const db::IntegerRow& row) {
  return UnitPrice(Money::FromThousandths(row[2]), Quantity::FromThousandths(row[3]), Rounding::HalfEven);
}

/// The index that holds the rows of `condition` in date order, named: a register just made, or just grown by
/// a large document, has statistics that would send the server through its index on date instead. Through
/// the first index, an item's latest purchase would be found by reading back along its later rows.
QString IndexFor(db::Connection& db, const Condition& condition) {
  try {
    return db::ForceIndex(db, "REGISTR", condition.index ? condition.index : kFirstIndex);
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
    return {};
  }
}

/// Of each code that `goods` selects, as COD, the latest posted row that meets `condition`: one dive into
/// its index for each, which reads that row's entry and no other. A balance is taken from the row in
/// the dive itself; the other columns from the row found again by its key.
template <class A>
void AddLatest(db::Connection& db, const QString& index, const QString& goods, const db::Values& goodsValues,
               const Condition& condition, A (*read)(const db::IntegerRow&), ByCode<A>& amounts) {
  const QString latest = " FROM REGISTR" + index + " WHERE COD=G.COD AND RUN=1" + condition.sql +
                         " ORDER BY DATEDOC DESC,ID DESC LIMIT 1)";
  constexpr bool balance = std::is_same_v<A, Quantity>;  // a balance is what a quantity is read for
  const QString sql =
      balance ? "SELECT G.COD,(SELECT OSTKOL" + latest + " FROM (" + goods + ") G"
              // DISTINCT has the server find every latest ID first, once, rather than again for the join.
              : QString("SELECT ") + kColumns + " FROM (SELECT DISTINCT (SELECT ID" + latest +
                    " AS LATEST FROM (" + goods + ") G) L STRAIGHT_JOIN REGISTR R ON R.ID=L.LATEST";
  db::Values values = condition.values;
  values.insert(values.end(), goodsValues.begin(), goodsValues.end());
  ForEachRegisterRow(db, sql, values, [&](const db::IntegerRow& row) {
    if constexpr (balance) {
      if (!row.IsNull(1)) amounts.Set(static_cast<int>(row[0]), Quantity::FromThousandths(row[1]));
    } else {
      amounts.Set(static_cast<int>(row[0]), read(row));
    }
  });
}

template <class A>
A Latest(db::Connection& db, int cod, const Condition& condition, A (*read)(const db::IntegerRow&)) {
  const Condition where = Condition{" AND COD=?", {cod}} + condition;
  A amount{};
  ForEachRegisterRow(db,
                     QString("SELECT ") + kColumns + " FROM REGISTR R" + IndexFor(db, where) +
                         " WHERE RUN=1" + where.sql + " ORDER BY DATEDOC DESC,ID DESC LIMIT 1",
                     where.values, [&](const db::IntegerRow& row) { amount = read(row); });
  return amount;
}

/// All goods are those of the catalog.
template <class A>
ByCode<A> LatestOfAll(db::Connection& db, const Condition& condition, A (*read)(const db::IntegerRow&)) {
  ByCode<A> amounts;
  AddLatest(db, IndexFor(db, condition), "SELECT DISTINCT COD FROM TOVAR", {}, condition, read, amounts);
  return amounts;
}

/// Beyond this many codes, they are handed to the server in a table of the connection's own and read in one
/// statement: a statement for each 250 cost the server more than the dives themselves.
constexpr size_t kCodesInList = 1000;

template <class A>
ByCode<A> LatestOf(db::Connection& db, std::span<const int> codes, const Condition& condition,
                   A (*read)(const db::IntegerRow&)) {
  ByCode<A> amounts;
  const QString index = IndexFor(db, condition);
  if (codes.size() > kCodesInList) {
    db::FillKeyTable(db, "WANTED_GOODS", codes);
    AddLatest(db, index, "SELECT COD FROM WANTED_GOODS", {}, condition, read, amounts);
    return amounts;
  }
  db::InBatches(codes, [&](std::span<const int> batch) {
    AddLatest(db, index,
              "SELECT DISTINCT COD FROM REGISTR" + index + " WHERE COD IN " + db::Placeholders(batch.size()),
              {batch.begin(), batch.end()}, condition, read, amounts);
  });
  return amounts;
}

}  // namespace

Quantity GetOstKol(db::Connection& db, int cod) { return Latest(db, cod, {}, BalanceIn); }

Quantity GetOstKolDate(db::Connection& db, int cod, const QDateTime& dateDoc) {
  return Latest(db, cod, UpTo(dateDoc), BalanceIn);
}

Money GetLastPurchasePrice(db::Connection& db, int cod) { return Latest(db, cod, Purchases(), PriceIn); }

ByCode<Quantity> Balances(db::Connection& db) { return LatestOfAll(db, {}, BalanceIn); }

ByCode<Quantity> Balances(db::Connection& db, std::span<const int> codes) {
  return LatestOf(db, codes, {}, BalanceIn);
}

ByCode<Quantity> BalancesAt(db::Connection& db, const QDateTime& dateDoc) {
  return LatestOfAll(db, UpTo(dateDoc), BalanceIn);
}

ByCode<Money> LastPurchasePrices(db::Connection& db) { return LatestOfAll(db, Purchases(), PriceIn); }

ByCode<Money> LastPurchasePrices(db::Connection& db, std::span<const int> codes) {
  return LatestOf(db, codes, Purchases(), PriceIn);
}

Expression LatestBalanceOf(db::Connection& db, const QString& code) {
  const Condition none;
  return {"IFNULL((SELECT OSTKOL FROM REGISTR" + IndexFor(db, none) + " WHERE COD=" + code +
              " AND RUN=1 ORDER BY DATEDOC DESC,ID DESC LIMIT 1),0)",
          {}};
}

// UnitPrice halved to even, in whole thousandths: the quotient, cut towards zero, moves away from zero when
// the remainder is past a half, or is one and the quotient is odd.
Expression LastPurchasePriceOf(db::Connection& db, const QString& code) {
  const Condition purchases = Purchases();
  const QString quotient = "SUMM*1000 DIV KOL";
  const QString twiceTheRest = "2*ABS(SUMM*1000 MOD KOL)";
  return {"IFNULL((SELECT IF(KOL=0,0," + quotient + "+IF(" + twiceTheRest + ">ABS(KOL) OR " + twiceTheRest +
              "=ABS(KOL) AND " + quotient + " MOD 2<>0,SIGN(SUMM)*SIGN(KOL),0)) FROM REGISTR" +
              IndexFor(db, purchases) + " WHERE COD=" + code + " AND RUN=1" + purchases.sql +
              " ORDER BY DATEDOC DESC,ID DESC LIMIT 1),0)",
          purchases.values};
}

Money UnitPrice(Money sum, Quantity quantity, Rounding rounding) {
  return quantity.IsZero() ? Money()
                           : Money::Round(sum.Exact().DividedBy(quantity, 3, rounding), 3, rounding);
}

}  // namespace backoffice
