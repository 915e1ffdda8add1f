#include "backoffice/stock/balances.h"

#include "backoffice/stock/document_types.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

/// Narrows the posted rows that count; its text starts with " AND".
struct Condition {
  QString sql;
  db::Values values;

  Condition operator+(const Condition& other) const {
    Condition both{sql + other.sql, values};
    both.values.insert(both.values.end(), other.values.begin(), other.values.end());
    return both;
  }
};

Condition Purchases() { return {" AND DOCTYP=?", {Code(DocType::PurchaseInvoice)}}; }
Condition UpTo(const QDateTime& moment) { return {" AND DATEDOC<=?", {moment}}; }
Condition Among(std::span<const int> codes) {
  return {" AND COD IN " + db::Placeholders(codes.size()), {codes.begin(), codes.end()}};
}

db::Recordset QueryRegister(db::Connection& db, const QString& sql, const db::Values& values) {
  try {
    return db.Query(sql, values);
  } catch (const db::Error& error) {
    if (!error.Is(db::Error::kNoSuchTable)) throw;
    return {};
  }
}

// All queries below select these columns.
Quantity BalanceIn(db::Row row) { return row[1].Thousandths<Quantity>(); }
Money PriceIn(db::Row row) {
  return UnitPrice(row[2].Thousandths<Money>(), row[3].Thousandths<Quantity>(), Rounding::HalfEven);
}

template <class A>
A Latest(db::Connection& db, int cod, const Condition& condition, A (*read)(db::Row)) {
  const Condition where = Condition{" AND COD=?", {cod}} + condition;
  const db::Recordset rows = QueryRegister(db,
                                           "SELECT COD,OSTKOL,SUMM,KOL FROM REGISTR WHERE RUN=1" + where.sql +
                                               " ORDER BY DATEDOC DESC,ID DESC LIMIT 1",
                                           where.values);
  return rows.Empty() ? A() : read(rows[0]);
}

/// For all goods one pass over the register is several times quicker than a search for each.
template <class A>
ByCode<A> LatestOfAll(db::Connection& db, const Condition& condition, A (*read)(db::Row)) {
  ByCode<A> amounts;
  const QString sql =
      "SELECT COD,OSTKOL,SUMM,KOL FROM REGISTR WHERE RUN=1" + condition.sql + " ORDER BY DATEDOC,ID";
  for (const db::Row row : QueryRegister(db, sql, condition.values)) amounts.Set(row[0].Int(), read(row));
  return amounts;
}

template <class A>
ByCode<A> LatestOf(db::Connection& db, std::span<const int> codes, const Condition& condition,
                   A (*read)(db::Row)) {
  const QString sql =
      "SELECT COD,OSTKOL,SUMM,KOL FROM"
      " (SELECT COD AS GOODS,MAX(DATEDOC) AS LATEST FROM REGISTR WHERE RUN=1%1 GROUP BY COD) DATES"
      " STRAIGHT_JOIN REGISTR ON COD=GOODS AND DATEDOC=LATEST WHERE RUN=1%2 ORDER BY ID";
  ByCode<A> amounts;
  db::InBatches(codes, [&](std::span<const int> batch) {
    const Condition among = Among(batch) + condition;
    for (const db::Row row :
         QueryRegister(db, sql.arg(among.sql, condition.sql), (among + condition).values)) {
      amounts.Set(row[0].Int(), read(row));
    }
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

Money UnitPrice(Money sum, Quantity quantity, Rounding rounding) {
  return quantity.IsZero() ? Money()
                           : Money::Round(sum.Exact().DividedBy(quantity, 3, rounding), 3, rounding);
}

}  // namespace backoffice
