// A cash desk to measure, in a shop where another desk keeps selling.
#pragma once

#include <thread>

#include "harness/timing.h"
#include "pos/completion/sales_record.h"
#include "pos/core/receipt_table.h"
#include "support/desk/cash_desk.h"

namespace bench {

/// Terminal 1, logged in. It leaves no open receipt behind.
class BusyDesk : public support::CashDesk {
 public:
  explicit BusyDesk(support::Shop& shop);
  ~BusyDesk();

 private:
  support::Shop& shop_;
  std::jthread otherDesk_;
};

/// The shop's desks start in touch mode while one of these lives, and as they did before once it goes.
class TouchMode {
 public:
  explicit TouchMode(support::Shop& shop);
  TouchMode(const TouchMode&) = delete;
  TouchMode& operator=(const TouchMode&) = delete;
  ~TouchMode();

 private:
  support::Shop& shop_;
  QString stored_;
};

/// Books the open receipt of `terminal` as paid in cash, as a desk does that showed its lines, on a
/// connection of the desk's own, and returns how long the booking took.
Duration BookPaidReceipt(db::Connection& desk, const pos::ReceiptTable& open, int terminal);

/// The login name of the generated shop's first staff member.
QString FirstUser(support::Shop& shop);

}  // namespace bench
