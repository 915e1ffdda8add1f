// How goods moved through the stock register in a period: one item by document, or all goods in sum.
#pragma once

#include <optional>
#include <vector>

#include "common/shift_period.h"
#include "platform/db/connection.h"

namespace backoffice {

/// The three movement columns. Transfers are in none of them, so they show only in the balances.
struct Flow {
  Flow& operator+=(const Flow& other);

  Quantity receipts;
  Quantity sales;
  Quantity otherIssues;
};

struct MovedItem {
  int code = 0;
  QString name;
  Quantity opening;
  Flow flow;
  Quantity closing;
};

struct ItemMovement {
  struct Document {
    QString name;
    int number = 0;
    QDateTime date;
    Flow flow;
    Quantity balanceAfter;
  };

  bool Empty() const { return documents.empty(); }

  common::ShiftPeriod period;
  MovedItem item;
  std::vector<Document> documents;
};

struct MovementSummary {
  bool Empty() const { return items.empty(); }

  common::ShiftPeriod period;
  std::vector<MovedItem> items;  ///< by code; only goods that moved and are in the catalog
};

/// Nothing for a code that is not in the catalog.
std::optional<QString> CatalogName(db::Connection& db, int code);

ItemMovement MovementOfItem(db::Connection& db, int code, const QString& name,
                            const common::ShiftPeriod& period);
MovementSummary MovementOfAll(db::Connection& db, const common::ShiftPeriod& period,
                              const Progress& progress);

}  // namespace backoffice
