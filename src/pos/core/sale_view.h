// What the rooms below the sale window ask of it.
#pragma once

#include <optional>

#include "pos/core/commands.h"
#include "pos/core/receipt.h"

namespace pos {

class SaleView {
 public:
  virtual ~SaleView() = default;

  /// Shows Desk::receipt: its lines, totals, discount and marks.
  virtual void ShowReceipt() = 0;
  /// Shows what follows from the Desk's settings, user and modes: menus, touch keys, columns, layout,
  /// language.
  virtual void ShowDesk() = 0;
  /// Reads the whole goods list again, after the catalog was changed from this desk.
  virtual void ReloadGoods() = 0;
  /// Carries out a command as if it were chosen from its menu; nothing when it is not allowed.
  virtual void Run(Command command) = 0;

  /// The cashier is on to the next receipt, so the last one's change need not be timed out any more.
  virtual void BeginEntry() = 0;
  /// A line was written for these goods.
  virtual void LineEntered(int code) = 0;
  /// Makes these goods the current row of the goods grid.
  virtual void ShowGoods(int code) = 0;
  /// Puts an annulled line into the entry boxes, ready to be entered again.
  virtual void ShowAnnulled(const ReceiptLine& line) = 0;
  virtual void FocusGoods() = 0;
  /// Gives the focus to the touch screen while a panel is open, else to the goods grid.
  virtual void FocusEntry() = 0;

  /// Shows the time and Desk::ChekNo as those of the last operation.
  virtual void ShowOperation() = 0;
  /// A receipt was booked: shows `rest` in place of the total for a while, and refreshes the stock.
  virtual void ShowClosed(Money rest) = 0;
  virtual void ShowDrawerSum(Money sum, bool visible) = 0;
};

}  // namespace pos
