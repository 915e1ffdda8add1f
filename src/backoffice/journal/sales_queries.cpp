#include "backoffice/journal/sales_queries.h"

#include <algorithm>

#include "common/schema.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

/// A filter's condition on each table; null where it does not apply. The first question mark is the filter's
/// number, the second its terminal.
struct Rule {
  GridKey key;
  const char* lines;
  const char* annulments;
  const char* receipts;
  bool totalsQuantity = false;
};

constexpr Rule kRules[] = {
    {GridKey::Data, "TRUE", "TRUE", "TRUE"},
    {GridKey::All, "TRUE", "TRUE", "TRUE"},
    {GridKey::Term, "TER=?", "SPION.TER=?", "KASSA.TER=?"},
    {GridKey::Chek, "NUM=? AND TER=?", nullptr, "KASSA.NUM=? AND KASSA.TER=?", true},
    {GridKey::Kod, "COD=?", "SPION.COD=?", nullptr, true},
    {GridKey::NeOpl, "N4<3", nullptr, "KASSA.N4<3", true},
    {GridKey::Fisk, "N6 IS NOT NULL AND ? IN (0,N6)", nullptr, "KASSA.N6 IS NOT NULL", true},
    {GridKey::Ofc, "PERS=?", "SPION.KAS=?", "KASSA.PERS=?"},
    {GridKey::DKart, "REZ=?", nullptr, "KASSA.N5=?"},
};
static_assert(kAnyRegister == 0);

const Rule& RuleOf(GridKey key) { return *std::ranges::find(kRules, key, &Rule::key); }

/// A WHERE clause and its values.
struct Where {
  Where(const QString& condition, const SalesFilter& filter) : sql(" WHERE " + condition) {
    values = {filter.number, filter.terminal};
    values.resize(static_cast<size_t>(condition.count('?')));
  }

  Where& And(const QString& condition, const db::Values& bound = {}) {
    sql += " AND " + condition;
    values.insert(values.end(), bound.begin(), bound.end());
    return *this;
  }
  Where& During(const QString& column, const std::optional<Shift>& shift) {
    if (!shift) return *this;
    const Period period = shift->Interval();
    return And(column + ">=? AND " + column + "<?", {period.from, period.to});
  }

  QString sql;
  db::Values values;
};

common::ExciseKind KindOf(ExciseFilter excise) {
  return excise == ExciseFilter::Alcohol      ? common::ExciseKind::Excise
         : excise == ExciseFilter::Cigarettes ? common::ExciseKind::Cigarettes
                                              : common::ExciseKind::None;
}

Where LinesOf(const SalesFilter& filter) {
  Where where = Where(RuleOf(filter.key).lines, filter).During("DATETIME", filter.shift);
  if (filter.excise != ExciseFilter::All) where.And("N1=?", {static_cast<int>(KindOf(filter.excise))});
  return where;
}

Where CashRowsOf(const SalesFilter& filter) { return {RuleOf(filter.key).receipts, filter}; }

/// One row for each terminal and number. An order may have several cash rows; it shows its first.
PagedRows ReadReceipts(db::Connection& db, const SalesFilter& filter, const QString& columns) {
  const QString joined = " FROM KASSA JOIN PROD ON PROD.TER=KASSA.TER AND PROD.NUM=KASSA.NUM";
  const Where where = CashRowsOf(filter).And("KASSA.SUM1>0").During("PROD.DATETIME", filter.shift);
  // The hint groups by sorting. A temporary table, once it outgrows memory, takes six times as long.
  const db::Recordset keys = db.Query("SELECT SQL_BIG_RESULT MIN(KASSA.ID)" + joined + where.sql +
                                          " GROUP BY KASSA.TER,KASSA.NUM ORDER BY MIN(PROD.DATETIME),1",
                                      where.values);
  return {keys, [&db, columns, joined, where](const db::Values& ids) {
            const Where page = Where(where).And("KASSA.ID IN " + db::Placeholders(ids.size()), ids);
            return db.Query("SELECT " + columns + ",KASSA.ID" + joined + page.sql + " GROUP BY KASSA.ID",
                            page.values);
          }};
}

QString WithSeconds(const QString& moment) { return "DATE_FORMAT(" + moment + ",'%d.%m.%Y %T')"; }

}  // namespace

bool AppliesToAnnulments(GridKey key) { return RuleOf(key).annulments != nullptr; }

bool AppliesToReceipts(GridKey key) { return RuleOf(key).receipts != nullptr; }

PagedRows ReadSoldLines(db::Connection& db, const SalesFilter& filter) {
  const Where where = LinesOf(filter);
  // The lines are those of this moment: a line sold later has a higher ID. Each page is found through the
  // index on the time, by its place or by the line beside it, so that no list of all the lines is read.
  const db::Recordset counted = db.Query("SELECT COUNT(*),MAX(ID) FROM PROD" + where.sql, where.values);
  const Where snapshot = Where(where).And("ID<=?", {counted[0][1].Int64()});
  return {
      counted[0][0].Int(), [&db, snapshot](const PagedRows::Run& run) {
        Where page = snapshot;
        if (run.beside) {
          db::Values bound;
          const db::Row beside = *run.beside;
          const QString condition = PagedRows::Beside(run, "DATETIME", "ID", beside[sold_line::DateTime],
                                                      beside[sold_line::Status + 1].Int64(), bound);
          page.And(condition, bound);
        }
        const char* const order = run.backwards ? " ORDER BY DATETIME DESC,ID DESC" : " ORDER BY DATETIME,ID";
        return db.Query(
            "SELECT COD,NAME,KOL*0.001,PRISE*0.001,SKID*0.001,SUM2*0.001,PERS,DATETIME,TER,NUM,NULLIF(REZ,0),N6,"
            "RIGHT(T1,13),ID FROM PROD" +
                page.sql + order + QString(" LIMIT %1 OFFSET %2").arg(run.limit).arg(run.offset),
            page.values);
      }};
}

PagedRows ReadAnnulments(db::Connection& db, const SalesFilter& filter) {
  Where where(RuleOf(filter.key).annulments, filter);
  if (filter.shift) where.And("SPION.DATETIME LIKE ?", {db::StartingWith(FormatDate(filter.shift->day))});
  return PagedRows(db.Query(
      "SELECT SPION.COD,SPION.NAME,SPION.KOL,SPION.PRISE,SPION.DATETIME,SPION.TER,SPION.KAS,KLIENT.NAME"
      " FROM SPION LEFT JOIN KLIENT ON KLIENT.COD=SPION.REZ" +
          where.sql,
      where.values));
}

PagedRows ReadOrders(db::Connection& db, const SalesFilter& filter) {
  return ReadReceipts(
      db, filter,
      "KASSA.TER,KASSA.NUM,KASSA.N3,KASSA.PERS,KASSA.OPER,KASSA.SUM1,KASSA.SKID,KASSA.SUM2,KASSA.N5," +
          WithSeconds("MIN(PROD.DATETIME)") + ',' + WithSeconds("MAX(PROD.DATETIME)") +
          ",LEFT(KASSA.T1,27),(SELECT MIN(PAID.TIM) FROM KASSA AS PAID"
          " WHERE PAID.TER=KASSA.TER AND PAID.NUM=KASSA.NUM AND PAID.N4>2)");
}

PagedRows ReadReceiptTotals(db::Connection& db, const SalesFilter& filter) {
  return ReadReceipts(db, filter,
                      "KASSA.SUM1,KASSA.SKID,KASSA.SUM2,KASSA.PERS,KASSA.OPER," +
                          WithSeconds("MIN(PROD.DATETIME)") + ",KASSA.TER,KASSA.NUM,RIGHT(KASSA.T1,13)");
}

SalesTotals ReadSalesTotals(db::Connection& db, const SalesFilter& filter) {
  if (filter.key == GridKey::All) return {};
  const Where where = LinesOf(filter);
  const db::Recordset sums =
      db.Query("SELECT SUM(KOL*PRISE*0.000001),SUM(SKID),SUM(KOL) FROM PROD" + where.sql, where.values);
  SalesTotals totals{sums[0][0].Number()};
  if (filter.key != GridKey::DKart) *totals.sum -= sums[0][1].Thousandths<Money>();
  if (RuleOf(filter.key).totalsQuantity) totals.quantity = sums[0][2].Thousandths<Quantity>();
  return totals;
}

QDateTime ReadFirstSaleTime(db::Connection& db) {
  return db.Query("SELECT MIN(DATETIME) FROM PROD").Scalar().DateTime();
}

PagedRows ReadCashOperations(db::Connection& db, const SalesFilter& filter) {
  const Where where = CashRowsOf(filter).And("SUM1>0").During("DAT", filter.shift);
  // As the sold lines: the rows of this moment, each page found through the index on the moment by its place
  // or by the row beside it. The moment and the ID follow the columns on view.
  constexpr int kDat = 11;
  constexpr int kId = 12;
  const db::Recordset counted = db.Query("SELECT COUNT(*),MAX(ID) FROM KASSA" + where.sql, where.values);
  const Where snapshot = Where(where).And("ID<=?", {counted[0][1].Int64()});
  return {counted[0][0].Int(), [&db, snapshot](const PagedRows::Run& run) {
            Where page = snapshot;
            if (run.beside) {
              db::Values bound;
              const db::Row beside = *run.beside;
              page.And(PagedRows::Beside(run, "DAT", "ID", beside[kDat], beside[kId].Int64(), bound), bound);
            }
            const char* const order = run.backwards ? " ORDER BY DAT DESC,ID DESC" : " ORDER BY DAT,ID";
            return db.Query("SELECT OPER,SUM1,SKID,SUM2," + WithSeconds("DAT") +
                                ",PERS,TER,NUM,NULLIF(N5,0),N6,IF(N4,'Z',''),DAT,ID FROM KASSA" + page.sql +
                                order + QString(" LIMIT %1 OFFSET %2").arg(run.limit).arg(run.offset),
                            page.values);
          }};
}

std::optional<Decimal> ReadCashTotal(db::Connection& db, const SalesFilter& filter) {
  if (!filter.shift) return std::nullopt;
  const Where where = CashRowsOf(filter).During("DAT", filter.shift);
  return db.Query("SELECT SUM(SUM1-SKID) FROM KASSA" + where.sql, where.values).Scalar().Number();
}

}  // namespace backoffice
