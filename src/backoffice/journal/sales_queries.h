// The sales journal's views and totals, read from the database. The rows of each are oldest first.
#pragma once

#include "backoffice/journal/sales_filter.h"
#include "platform/db/connection.h"
#include "platform/db/paged_rows.h"

namespace backoffice {

using db::PagedRows;

// The columns of each view.
namespace sold_line {
enum Column { Cod, Name, Value, Price, Dscnt, Summ, Pers, DateTime, Ter, Num, Card, Fisk, Status };
}
namespace annulment {
enum Column { Cod, Name, Value, Price, DateTime, Ter, Num, Person };  // Num is the cashier's code
}
namespace order {
enum Column {
  Ter,
  Num,
  Stl,
  Cod,
  Operation,
  Summ,
  Dscnt,
  Pay,
  Card,
  StartOrder,
  EndOrder,
  Complete,
  OrderPaid
};
}
namespace receipt_total {
enum Column { Summ, Dscnt, Pay, Cod, Operation, DateTime, Ter, Num, Status };
}
namespace cash_operation {
enum Column { Operation, Summ, Dscnt, Cash, DateTime, Person, Ter, Num, Card, Fiscal, Status };
}

/// Every filter narrows the sold lines, but some mean nothing for the other views, which then stay as they
/// are.
bool AppliesToAnnulments(GridKey key);
bool AppliesToReceipts(GridKey key);

PagedRows ReadSoldLines(db::Connection& db, const SalesFilter& filter);
/// Of the shift's calendar day, whatever its hour.
PagedRows ReadAnnulments(db::Connection& db, const SalesFilter& filter);
/// These two have a row for each receipt with a positive sum, and so none for returns.
PagedRows ReadOrders(db::Connection& db, const SalesFilter& filter);
PagedRows ReadReceiptTotals(db::Connection& db, const SalesFilter& filter);

/// A total that the filter does not give is missing.
struct SalesTotals {
  std::optional<Decimal> sum;  ///< after discounts, except for a card
  std::optional<Quantity> quantity;
};

SalesTotals ReadSalesTotals(db::Connection& db, const SalesFilter& filter);
QDateTime ReadFirstSaleTime(db::Connection& db);

/// The sales of Plim mode, in which there are no sold lines.
PagedRows ReadCashOperations(db::Connection& db, const SalesFilter& filter);
/// Returns, which are not listed, count here. The whole period has no total.
std::optional<Decimal> ReadCashTotal(db::Connection& db, const SalesFilter& filter);

}  // namespace backoffice
