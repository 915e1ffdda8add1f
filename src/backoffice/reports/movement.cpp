/*
 * Sorts the changes in REGISTR into receipts, sales and other issues, and sets them beside the
 * balances at both ends of the period. For one item each register row is kept and added to the
 * item's flow; for all goods the database first sums the changes by code and document type. Both
 * ways take rows with RUN=1, dated from the start of the period up to but not including its end,
 * and pass them through FlowOf.
 */
#include "backoffice/reports/movement.h"

#include "backoffice/stock/balances.h"
#include "backoffice/stock/document_types.h"

namespace backoffice {
namespace {

// Issues are negative in the register and positive in the columns: a sale with a change of -3
// gives sales of 3, and a change of +1 in the same type lowers sales by 1. An inventory goes by
// its sign: +2 is a receipt of 2, -2 another issue of 2.
Flow FlowOf(int docType, Quantity change) {
  switch (static_cast<DocType>(docType)) {
    case DocType::PurchaseInvoice: return {.receipts = change};
    case DocType::DailyReport:
    case DocType::SalesInvoice: return {.sales = -change};
    case DocType::WriteOff: return {.otherIssues = -change};
    case DocType::Inventory:
      return change.IsPositive() ? Flow{.receipts = change} : Flow{.otherIssues = -change};
    default: return {};
  }
}

QString DocumentName(int docType) {
  // The range is checked before the cast, so a number that is no known type gives an empty name.
  return docType >= 0 && docType < kDocTypeCount ? JournalText(static_cast<DocType>(docType)) : QString();
}

/// A document dated exactly at a bound belongs to the period that starts there, not to the balance before it.
QDateTime JustBefore(const QDateTime& bound) { return bound.addSecs(-1); }

}  // namespace

Flow& Flow::operator+=(const Flow& other) {
  receipts += other.receipts;
  sales += other.sales;
  otherIssues += other.otherIssues;
  return *this;
}

std::optional<QString> CatalogName(db::Connection& db, int code) {
  // A code can have several catalog rows; the one with the lowest COD1 gives the name.
  const db::Recordset rows = db.Query("SELECT NAME FROM TOVAR WHERE COD=? ORDER BY COD1 LIMIT 1", {code});
  return rows.Empty() ? std::nullopt : std::optional(rows.Scalar().Text());
}

ItemMovement MovementOfItem(db::Connection& db, int code, const QString& name,
                            const common::ShiftPeriod& period) {
  const auto [from, to] = period.Whole();
  // Both balances are taken a second before their bounds, to match the query below: a document
  // dated exactly at the end is neither listed nor part of the closing balance.
  ItemMovement movement{period,
                        {.code = code,
                         .name = name,
                         .opening = GetOstKolDate(db, code, JustBefore(from)),
                         .closing = GetOstKolDate(db, code, JustBefore(to))}};
  // ID puts documents of the same time in a fixed order, which the balance after each one depends
  // on to read as a running balance.
  const db::Recordset rows = db.Query(
      "SELECT DOCTYP,DOC,DATEDOC,KOL,OSTKOL FROM REGISTR WHERE RUN=1 AND COD=? AND DATEDOC>=? AND DATEDOC<?"
      " ORDER BY DATEDOC,ID",
      {code, from, to});
  for (const db::Row row : rows) {
    const Flow flow = FlowOf(row[0].Int(), row[3].Thousandths<Quantity>());
    // A document that fits no column is still listed, with an empty flow, and its effect shows in
    // the balance after it.
    movement.documents.push_back(
        {DocumentName(row[0].Int()), row[1].Int(), row[2].DateTime(), flow, row[4].Thousandths<Quantity>()});
    movement.item.flow += flow;
  }
  return movement;
}

MovementSummary MovementOfAll(db::Connection& db, const common::ShiftPeriod& period,
                              const Progress& progress) {
  constexpr int kQueries = 3;
  const auto [from, to] = period.Whole();
  // The sums are made before the join, and COD1=1 keeps further catalog rows of the same code from
  // repeating them.
  const db::Recordset rows = db.Query(
      "SELECT MOVED.COD,NAME,DOCTYP,TOTAL FROM"
      " (SELECT COD,DOCTYP,SUM(KOL) AS TOTAL FROM REGISTR WHERE RUN=1 AND DATEDOC>=? AND DATEDOC<?"
      " GROUP BY COD,DOCTYP) MOVED"
      " STRAIGHT_JOIN TOVAR ON TOVAR.COD=MOVED.COD AND COD1=1 ORDER BY MOVED.COD",
      {from, to});
  MovementSummary summary{period};
  // With no movement there is nothing to set balances beside, so neither is read.
  if (rows.Empty()) return summary;
  progress(1, kQueries);
  const ByCode<Quantity> opening = BalancesAt(db, JustBefore(from));
  progress(2, kQueries);
  const ByCode<Quantity> closing = BalancesAt(db, JustBefore(to));

  for (const db::Row row : rows) {
    const int code = row[0].Int();
    // Rows of one code are adjacent thanks to the ordering, so comparing with the last item is
    // enough. Code 7 with +10 purchased and -4 sold comes as two rows and becomes one item with
    // receipts of 10 and sales of 4. The test for an empty list must come first, as back() needs
    // an element.
    if (summary.Empty() || summary.items.back().code != code)
      summary.items.push_back({code, row[1].Text(), opening[code], {}, closing[code]});
    summary.items.back().flow += FlowOf(row[2].Int(), row[3].Thousandths<Quantity>());
  }
  return summary;
}

}  // namespace backoffice
