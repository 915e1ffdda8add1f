// The large shop's oldest sales purged from the back office's window, and put back after each run, so that
// the rows after it find their shop as it was.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "harness/timing.h"
#include "support/office/back_office.h"
#include "support/shop.h"

namespace bench {

/// What a purge of the shop's ten oldest days deletes, kept aside while it lives to be put back after each
/// run. It stops before the last two days, whose sales no posted daily report closes yet. Ten days are ten
/// parts of the purge: each costs alike, so a year costs as many times more, while a row that puts back what
/// each run deleted takes a minute or so.
class PurgedSales {
 public:
  explicit PurgedSales(support::Shop& shop);
  PurgedSales(const PurgedSales&) = delete;
  PurgedSales& operator=(const PurgedSales&) = delete;
  ~PurgedSales();

  /// Whether the purge left nothing before its end.
  bool Purged() const;
  void Restore() const;
  /// The bare deletions of the same rows.
  QStringList BareDeletions() const;

  const QDate lastDay;
  const QDateTime end;
  int lines = 0;

 private:
  QString Literal() const;

  support::Shop& shop_;
};

/// Purges up to `lastDay` from the back office's window, and returns how long it took.
Duration PurgeFromTheWindow(support::BackOffice& office, QDate lastDay);

}  // namespace bench
