#include "backoffice/journal/sales_queries.h"

#include <algorithm>

#include "common/schema.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"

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
  /// The condition on the lines of the receipts that `receipts` lists, where these are most of the period's
  /// and so are found along its lines; null where the receipts are picked by what only their cash rows hold.
  const char* linesOfReceipts = nullptr;
};

constexpr Rule kRules[] = {
    {GridKey::Data, "TRUE", "TRUE", "TRUE", false, "TRUE"},
    {GridKey::All, "TRUE", "TRUE", "TRUE", false, "TRUE"},
    {GridKey::Term, "TER=?", "SPION.TER=?", "KASSA.TER=?", false, "PROD.TER=?"},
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

  /// Without the WHERE, as a HAVING takes it.
  QString Condition() const { return sql.mid(QString(" WHERE ").size()); }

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

constexpr const char* kReceiptLines = " FROM KASSA JOIN PROD ON PROD.TER=KASSA.TER AND PROD.NUM=KASSA.NUM";

/// The first line of each receipt in the period, as the receipts grids find a page: the receipt's first time
/// and its first cash row of the view, which give its place, and its terminal and number.
struct FirstLine {
  db::Value time;
  std::optional<QString> timeText;  ///< none for a line without a time
  std::int64_t terminal = 0;
  std::int64_t number = 0;
  std::int64_t firstCash = 0;
};

/// Finds the receipts grids' pages along the period's lines, through the index on their time, terminal and
/// number, so that no list of all the receipts is read. The lines and cash rows are those of the moment the
/// grid was counted: later ones have higher IDs.
class ReceiptRuns {
 public:
  ReceiptRuns(db::Connection& db, const SalesFilter& filter, QString columns, int shown,
              std::int64_t lastLine, std::int64_t lastCash)
      : db_(db),
        filter_(filter),
        columns_(std::move(columns)),
        shown_(shown),
        lastLine_(lastLine),
        lastCash_(lastCash),
        hint_(db::ForceIndex(db, "PROD", "DATETIME,TER,NUM")) {}

  db::Recordset Read(const PagedRows::Run& run) const {
    const std::vector<FirstLine> found = Walk(run, std::nullopt);
    if (found.empty()) return Cells({}, run);
    // The walk takes the receipts of one first time in the order of terminal and number; the grid in the
    // order of their first cash rows. Those of the run's two ends are therefore read whole, and those that
    // fall on the run taken from them.
    const std::vector<FirstLine> ends = Walk(run, std::pair(found.front().time, found.back().time));
    const auto sameTime = [](const FirstLine& line, const FirstLine& other) {
      return line.timeText == other.timeText;
    };
    const auto ofTime = [&](const FirstLine& at) {
      std::vector<FirstLine> tied;
      std::ranges::copy_if(ends, std::back_inserter(tied),
                           [&](const FirstLine& line) { return sameTime(line, at); });
      std::ranges::sort(tied, [&run](const FirstLine& a, const FirstLine& b) {
        return run.backwards ? a.firstCash > b.firstCash : a.firstCash < b.firstCash;
      });
      return tied;
    };
    const auto countOf = [&](const FirstLine& at) {
      return std::ranges::count_if(found, [&](const FirstLine& line) { return sameTime(line, at); });
    };
    db::Values cash;
    const auto take = [&cash](const std::vector<FirstLine>& tied, std::ptrdiff_t skip, std::ptrdiff_t count) {
      for (std::ptrdiff_t at = skip; at < skip + count && at < std::ssize(tied); ++at)
        cash.push_back(tied[static_cast<size_t>(at)].firstCash);
    };
    // By place, the run may start inside a tie: as many of it lie before the run as the walk put there.
    std::ptrdiff_t before = 0;
    if (!run.beside) {
      before = std::ranges::count_if(ofTime(found.front()), [&](const FirstLine& line) {
        const auto key = std::pair(line.terminal, line.number);
        const auto first = std::pair(found.front().terminal, found.front().number);
        return run.backwards ? key > first : key < first;
      });
    }
    take(ofTime(found.front()), before, countOf(found.front()));
    for (const FirstLine& line : found) {
      if (!sameTime(line, found.front()) && !sameTime(line, found.back())) cash.push_back(line.firstCash);
    }
    if (!sameTime(found.front(), found.back())) take(ofTime(found.back()), 0, countOf(found.back()));
    return Cells(cash, run);
  }

 private:
  /// The first lines of the run in the walk's order, or, given two times, all the first lines of those times
  /// that the run may take.
  std::vector<FirstLine> Walk(const PagedRows::Run& run,
                              const std::optional<std::pair<db::Value, db::Value>>& times) const {
    const Where cash = CashRowsOf(filter_).And("KASSA.SUM1>0 AND KASSA.ID<=?", {lastCash_});
    Where lines = Where(RuleOf(filter_.key).linesOfReceipts, filter_)
                      .During("PROD.DATETIME", filter_.shift)
                      .And("PROD.ID<=?", {lastLine_});
    if (times) lines.And("(PROD.DATETIME<=>? OR PROD.DATETIME<=>?)", {times->first, times->second});
    // The run beside a row starts the walk at that row's time, where the index finds it; which of that time's
    // receipts follow it is for their first cash rows to say.
    if (run.beside) {
      const db::Field time = (*run.beside)[shown_];
      if (time.IsNull() && run.backwards) lines.And("PROD.DATETIME IS NULL");
      if (!time.IsNull()) {
        lines.And(run.backwards ? "(PROD.DATETIME<=? OR PROD.DATETIME IS NULL)" : "PROD.DATETIME>=?",
                  {time.AsValue()});
      }
    }
    const Where earlier = Where("EARLIER.TER=PROD.TER AND EARLIER.NUM=PROD.NUM", filter_)
                              .And("EARLIER.ID<=?", {lastLine_})
                              .During("EARLIER.DATETIME", filter_.shift)
                              .And(
                                  "(EARLIER.DATETIME<PROD.DATETIME OR PROD.DATETIME IS NULL AND "
                                  "EARLIER.DATETIME IS NOT NULL)");
    // A line stands for its receipt where none of the receipt's lines in the period came before it.
    Where first = Where("TRUE", filter_)
                      .And("NOT EXISTS(SELECT 1 FROM PROD AS EARLIER" + earlier.sql + ")", earlier.values)
                      .And("FIRST_CASH IS NOT NULL");
    if (run.beside) {
      db::Values bound;
      const db::Row beside = *run.beside;
      first.And(PagedRows::Beside(run, "PROD.DATETIME", "FIRST_CASH", beside[shown_],
                                  beside[shown_ + 1].Int64(), bound),
                bound);
    }
    const char* const order = run.backwards ? " ORDER BY PROD.DATETIME DESC,PROD.TER DESC,PROD.NUM DESC"
                                            : " ORDER BY PROD.DATETIME,PROD.TER,PROD.NUM";
    db::Values values = cash.values;
    values.insert(values.end(), lines.values.begin(), lines.values.end());
    values.insert(values.end(), first.values.begin(), first.values.end());
    const db::Recordset read = db_.Query(
        "SELECT PROD.DATETIME,PROD.TER,PROD.NUM,(SELECT MIN(KASSA.ID) FROM KASSA" + cash.sql +
            " AND KASSA.TER=PROD.TER AND KASSA.NUM=PROD.NUM) AS FIRST_CASH FROM PROD" + hint_ + lines.sql +
            " GROUP BY PROD.DATETIME,PROD.TER,PROD.NUM HAVING " + first.Condition() + order +
            (times ? QString() : QString(" LIMIT %1 OFFSET %2").arg(run.limit).arg(run.offset)),
        values);
    std::vector<FirstLine> found;
    for (const db::Row row : read) {
      found.push_back({row[0].AsValue(), row[0].IsNull() ? std::nullopt : std::optional(row[0].Text()),
                       row[1].Int64(), row[2].Int64(), row[3].Int64()});
    }
    return found;
  }

  /// The rows of those first cash rows in the run's order, with each receipt's first time and first cash row
  /// after the columns on view.
  db::Recordset Cells(const db::Values& cash, const PagedRows::Run& run) const {
    Where page = CashRowsOf(filter_).And("KASSA.SUM1>0").During("PROD.DATETIME", filter_.shift);
    page.And("PROD.ID<=?", {lastLine_});
    page.And(cash.empty() ? "FALSE" : "KASSA.ID IN " + db::Placeholders(cash.size()), cash);
    const char* const order = run.backwards ? " ORDER BY MIN(PROD.DATETIME) DESC,KASSA.ID DESC"
                                            : " ORDER BY MIN(PROD.DATETIME),KASSA.ID";
    return db_.Query("SELECT " + columns_ + ",MIN(PROD.DATETIME),KASSA.ID" + kReceiptLines + page.sql +
                         " GROUP BY KASSA.ID" + order,
                     page.values);
  }

  db::Connection& db_;
  SalesFilter filter_;
  QString columns_;
  int shown_;
  std::int64_t lastLine_;
  std::int64_t lastCash_;
  QString hint_;
};

/// One row for each terminal and number that has a cash row of the view with a positive sum and a sold line
/// in the period, in the order of the receipt's first line there, then of its first such cash row, which it
/// shows. An order may have several cash rows. `shown` is the number of `columns`.
PagedRows ReadReceipts(db::Connection& db, const SalesFilter& filter, const QString& columns, int shown) {
  if (RuleOf(filter.key).linesOfReceipts) {
    const Where sold =
        Where("PROD.TER=KASSA.TER AND PROD.NUM=KASSA.NUM", filter).During("PROD.DATETIME", filter.shift);
    const Where counted =
        CashRowsOf(filter).And("KASSA.SUM1>0").And("EXISTS(SELECT 1 FROM PROD" + sold.sql + ')', sold.values);
    // One statement reads one state, so the last IDs bound the rows that it counts.
    const db::Recordset count = db.Query(
        "SELECT COUNT(DISTINCT KASSA.TER,KASSA.NUM),(SELECT MAX(ID) FROM PROD),(SELECT MAX(ID) FROM KASSA) FROM KASSA" +
            counted.sql,
        counted.values);
    const ReceiptRuns runs(db, filter, columns, shown, count[0][1].Int64(), count[0][2].Int64());
    return {count[0][0].Int(), [runs](const PagedRows::Run& run) { return runs.Read(run); }};
  }
  // The receipts picked by their cash rows are found through those, since the lines cannot tell them.
  const QString joined = kReceiptLines;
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
          " WHERE PAID.TER=KASSA.TER AND PAID.NUM=KASSA.NUM AND PAID.N4>2)",
      order::OrderPaid + 1);
}

PagedRows ReadReceiptTotals(db::Connection& db, const SalesFilter& filter) {
  return ReadReceipts(db, filter,
                      "KASSA.SUM1,KASSA.SKID,KASSA.SUM2,KASSA.PERS,KASSA.OPER," +
                          WithSeconds("MIN(PROD.DATETIME)") + ",KASSA.TER,KASSA.NUM,RIGHT(KASSA.T1,13)",
                      receipt_total::Status + 1);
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
