// The sold lines that no posted daily report holds, as a floor reads them, and states of a shop with more of
// them.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "harness/shops.h"
#include "support/shop.h"

namespace bench {

/// The name that the server gave the index of `table` whose columns begin with `columns`, so that a floor
/// names its index whatever the shop's history called it.
QString IndexOn(support::Shop& shop, const QString& table, const QString& columns);

/// "SELECT COD,SUM(KOL) AS SOLD … GROUP BY COD": the sales of the stretches that the program itself takes
/// as unreported, as they stand now, each line read once through the sold lines' index on time.
QString BareUnreportedSales(support::Shop& shop);

/// An item's latest posted balance, 0 without one, found by one dive into the register's first index for
/// the code that `goods` gives.
QString BareLatestBalance(support::Shop& shop, const QString& goods);

/// One bare UPDATE that gives every catalog row its latest posted balance and, as its sold counter, its
/// unreported sales: BareUnreportedSales grouped once, and BareLatestBalance for each row. A row whose values
/// are already these is not written. It gives no service its running shift's sales.
QString BareCatalogStock(support::Shop& shop);

/// The least work that gives the same catalog as BareCatalogStock and lets no till wait: the same sales and
/// balances read once, at read committed, which locks no row, into a table of the connection's own, and the
/// rows that differ written from it by key, each part of 10,000 codes (40 to 50 ms on the large shop) in a
/// transaction of its own, as a desk that sells one of them can wait for.
QStringList BareCatalogStockInParts(support::Shop& shop);

/// The sold lines that are unreported now, by the program's stretches.
int UnreportedLines(support::Shop& shop);

/// `lines` unreported lines of the large shop, or as many of the tiny one as some of its reports hold: it has
/// a thousandth of the lines, and two days of them unreported.
inline int ScaledLines(const Shops& shops, int lines) { return shops.tiny ? lines / 200 : lines; }

/// While it lives, the shop's latest daily reports are unposted, as if the shop had not closed those days,
/// until at least `lines` sold lines are unreported. The large shop holds about 20,000 lines a day.
class MoreUnreported {
 public:
  MoreUnreported(support::Shop& shop, int lines);
  MoreUnreported(const MoreUnreported&) = delete;
  MoreUnreported& operator=(const MoreUnreported&) = delete;
  ~MoreUnreported();

  /// The unreported lines, and the reports unposted for them.
  int lines = 0;
  int reports = 0;

 private:
  support::Shop& shop_;
  std::vector<int> unposted_;
};

/// While it lives, the catalog's stock columns may change: it puts them back as they were.
class KeptStock {
 public:
  explicit KeptStock(support::Shop& shop);
  KeptStock(const KeptStock&) = delete;
  KeptStock& operator=(const KeptStock&) = delete;
  ~KeptStock();

 private:
  support::Shop& shop_;
};

}  // namespace bench
