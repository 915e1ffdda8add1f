// What the open shift and the day have booked, as the cash desk's lists and copies read it.
#pragma once

#include <QDate>
#include <QTime>

#include <optional>

#include "platform/db/connection.h"
#include "platform/db/paged_rows.h"
#include "platform/values/amounts.h"

namespace pos {

/// One receipt of the day, as its cash row tells it.
struct ReceiptOfDay {
  int number = 0;
  Money sum;  ///< before discount
  Money discount;
  int terminal = 0;
  int cashier = 0;
  QTime time;
};

/// Today's receipts and returns of the open shift, oldest first: NUM, SUM1, SKID, TER, PERS, TIM. Only those
/// of `terminal`, if one is given.
db::Recordset ReadReceiptsOfDay(db::Connection& db, std::optional<int> terminal = std::nullopt);
/// A row of ReadReceiptsOfDay.
ReceiptOfDay ReceiptOf(db::Row row);

/// The rows of every terminal's open shift: OPER, PLUS, MINUS, SUM1, SKID, SUM2, TER, PERS, DAT, TIM, NUM.
db::Recordset ReadOpenShift(db::Connection& db);

/// Which sold lines the operations journal shows.
struct JournalView {
  enum class Kind { Day, Receipt, Goods, All };
  Kind kind = Kind::Day;
  QDate day;       ///< of Kind::Day
  int number = 0;  ///< the receipt number or the goods code
};

/// The view's lines, oldest first: cod, name, value, price, dscnt, summ, ter, kas, datetime, num.
db::PagedRows ReadJournalLines(db::Connection& db, const JournalView& view);
/// What the view's lines come to after discount.
Money JournalTotal(db::Connection& db, const JournalView& view);

}  // namespace pos
