// Baselines: what the server and the driver alone need for the same SQL, in a plain ODBC loop. Each is a
// median.
#pragma once

#include <QDateTime>
#include <QStringList>

#include "harness/timing.h"
#include "support/shop.h"

namespace bench {

/// Runs the queries and fetches every cell as text. They take no bound values.
Duration BareFetch(const support::Shop& shop, const QStringList& queries, int runs = kUsualRuns);
inline Duration BareFetch(const support::Shop& shop, const QString& query, int runs = kUsualRuns) {
  return BareFetch(shop, QStringList{query}, runs);
}
/// A moment as it stands in such a query.
inline QString Literal(const QDateTime& moment) {
  return '\'' + moment.toString("yyyy-MM-dd HH:mm:ss") + '\'';
}

/// The goods list as the cash desk shows it, in name order.
QString GoodsListQuery();
/// Fetches it.
Duration BareGoodsList(const support::Shop& shop);

/// Inserts the rows of `table` into an empty table like it, many to a statement, in one transaction.
Duration BareInsert(support::Shop& shop, const QString& table, int runs = kUsualRuns);
/// Times one run of that insert, of the rows as they stand now, at each call: for runs taken in turn with
/// another side's.
std::function<Duration()> BareInsertRun(support::Shop& shop, const QString& table);

/// Times one run of the statements, fetching what they select.
using BareRun = std::function<Duration(const QStringList& statements)>;
/// MedianOf for work that the programs' code prepares and cleans up after, and bare statements do: `sample`
/// gets a run on a connection of its own.
Duration BareMedianOf(const support::Shop& shop, const std::function<Duration(const BareRun&)>& sample,
                      int runs = kUsualRuns);

/// The medians of `sample` and of `bareSample`, their runs taken in turn, so that whatever the server or the
/// machine does meanwhile, such as growing a table's file or writing out pages, falls on both alike. Judge
/// them with Compare(medians, limit), which takes the median of the pairs' ratios.
Medians MediansInTurn(const support::Shop& shop, const std::function<Duration()>& sample,
                      const std::function<Duration(const BareRun&)>& bareSample, int runs = kUsualRuns);
/// The same for bare statements that take no part in preparing or cleaning up: `statements` run as they are.
Medians MediansInTurn(const support::Shop& shop, const std::function<Duration()>& sample,
                      const QStringList& statements, int runs = kUsualRuns);

}  // namespace bench
