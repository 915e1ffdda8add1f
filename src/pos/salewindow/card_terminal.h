// The exchange with the outside card-terminal program, through this desk's row of the table TERMINAL.
#pragma once

#include <functional>
#include <optional>

#include "platform/forms/timer.h"
#include "pos/receipt/till.h"

namespace pos {

/// There is one row, so there is one request at a time: a new one takes the place of the last. The wait has
/// no time limit and does not depend on any dialog, so a card that was charged never goes unnoticed.
class CardTerminal {
 public:
  CardTerminal(Till& till, QObject& saleWindow);

  /// Otherwise the cashier works the bank's terminal by hand.
  bool InUse() const;

  /// Asks for the open receipt's amount due. The answer closes that receipt, and then `booked` is called.
  void RequestPayment(forms::Handler booked);
  /// Asks for `amount`. The answer is handed to `payOut`, which says whether the cash may be paid out.
  void RequestCashOut(Money amount, std::function<bool(Money, const TerminalReply&)> payOut);
  /// The receipt is being paid in another way. A cash-out goes on waiting.
  void DropPayment();
  void Stop() { TimerFile.Stop(); }

 private:
  struct Answer {
    Money amount;
    TerminalReply TermReply;
  };
  struct Pending {
    /// Sets its second argument once the operation is recorded, whatever happens after that.
    std::function<void(const Answer&, bool& done)> complete;
    std::optional<Lines> paidFor;  ///< nothing for a cash-out
    bool receiptChanged = false;
    bool failureTold = false;
  };

  void StartFileTerm(Money amount, Pending pending);
  /// False when the desk has no row.
  bool WriteRow(Money amount);
  std::optional<Answer> ReadAnswer();
  void Poll();

  Till& till_;
  Desk& desk_;
  forms::Timer TimerFile;
  Pending pending_;
};

}  // namespace pos
