// Deleting old sales.
#pragma once

#include <QDateTime>

#include <functional>
#include <optional>

#include "platform/db/connection.h"

namespace common {

/// How much there is in a sales table.
struct SalesExtent {
  std::int64_t rows = 0;
  QDateTime first;  ///< null without rows, and when any of them has no date
};

SalesExtent SoldLinesExtent(db::Connection& db);
SalesExtent CashRowsExtent(db::Connection& db);

/// Cash operations always go; the rest on request.
struct SalesPurge {
  QDate lastDay;  ///< a calendar day, whatever the shift hour; it goes too, up to 23:59:59
  bool soldLines = true;
  bool exciseStamps = false;
  /// Cuts an annulment log of more than 1000 rows down to its last 100, whatever their dates.
  bool annulmentLog = false;
};

/// A few days at a time, each part all or nothing: the cash desks go on selling and the back offices posting
/// meanwhile. In a shop that keeps its register, sold lines go only once the register holds them, or was
/// begun after them: a line of goods that no posted daily report holds has still to come off the stock, and
/// once deleted it would come off nothing. When the purge's days hold one, nothing is deleted, and the day
/// whose report must be posted first is returned. One that a desk books during the purge stays, with its
/// receipt's cash row, and its day is returned too.
[[nodiscard]] std::optional<QDate> DeleteOldSales(db::Connection& db, const SalesPurge& purge);
/// What both programs say of a purge refused for `day`, each text through `translate`.
QString UnreportedSalesMessage(QDate day, const std::function<QString(const QString&)>& translate);

/// Whether a purge may have deleted lines sold from `from` on. A purge deletes whole calendar days, so it
/// leaves no line before the end of the day that such a line was sold on.
bool MayBePurgedFrom(db::Connection& db, const QDateTime& from);

}  // namespace common
