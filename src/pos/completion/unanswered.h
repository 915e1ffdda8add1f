// A sale or return whose commit went unanswered and could not be looked up at once: the next operation that
// books anything first finds out whether it was stored.
#pragma once

#include <functional>

#include "pos/completion/booking.h"
#include "pos/receipt/till.h"

namespace pos {

/// Remembers the operation and tells the cashier that nobody knows yet whether it was booked.
void KeepUnanswered(Till& till, const Sale& sale, const BookingUnknown& unknown, bool isReturn,
                    bool printedAlready = false);

/// True when nothing is unanswered, so that the caller may go on. Otherwise asks the server about it and
/// tells the cashier: a booked one is finished as if its commit had been answered (printed, its receipt
/// emptied), one that was not booked leaves its receipt open to be paid again, and one that still cannot be
/// asked about stays unanswered. The caller's operation then does not go on. `booked` is called before a
/// booked one is printed.
bool SettleUnanswered(
    Till& till, const std::function<void()>& booked = [] {});

}  // namespace pos
