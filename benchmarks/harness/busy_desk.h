// A cash desk to measure, in a shop where another desk keeps selling.
#pragma once

#include <thread>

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

/// The login name of the generated shop's first staff member.
QString FirstUser(support::Shop& shop);

}  // namespace bench
