/*
 * Takes a paid receipt through its checks, its booking and its printing. CloseChek leaves the
 * desk's receipt in place on each path where the booking did not succeed or is in doubt, and only
 * FinishSale empties it.
 */
#include "pos/completion/closing.h"

#include "pos/completion/sale_printout.h"
#include "pos/completion/sales_record.h"
#include "pos/completion/unanswered.h"
#include "pos/receipt/open_receipt.h"

namespace pos {

// With 100 due, a card may pay 60 but not 120, while cash of 120 will do and 60 will not. No
// tendered amount means exactly the sum due.
bool Settles(const Payment& payment, Money due) {
  const Money amount = payment.tendered.value_or(due);
  return payment.ByCard() ? !amount.IsNegative() && amount <= due : amount >= due;
}

bool RequireSale(const Desk& desk) {
  if (desk.UserRole == Role::Guard) {
    desk.Alert("У Вас нет доступа к продаже товара! Зайдите в программу с правами КАССИРА!");
  } else if (desk.RevisMode) {
    desk.Alert("Включен режим ИНВЕНТАРИЗАЦИЯ!");
  } else if (desk.shiftClosed) {
    desk.Alert("КАССА ОБНУЛЕНА!");
  } else {
    return RequireLines(desk);
  }
  return false;
}

void CloseChek(Till& till, const Payment& payment, const std::function<void()>& booked) {
  Desk& desk = till.desk;
  if (!SettleUnanswered(till, booked) || !RequireSale(desk)) return;

  // The sale holds its own copy of the receipt, which is still needed for printing after
  // FinishSale has emptied the desk's.
  const Sale paid{.receipt = desk.receipt,
                  .totals = desk.ReceiptTotals(),
                  .payment = payment,
                  .ChekTer = desk.TermNum,
                  .ChekPers = desk.UserCode,
                  .cashierName = desk.userName,
                  .time = desk.machine.clock.Now()};
  BookedSale record;
  try {
    // The desk's lines are those it last wrote or read, so the table's digest from then tells if they
    // changed.
    const bool seen = desk.receiptSeen.lines == paid.receipt.lines;
    // An empty digest makes the booking read the table's lines and compare them.
    record = RecordSale(desk.db, desk.settings, paid, seen ? desk.receiptSeen.digest : QString());
  } catch (const ReceiptChanged& changed) {
    RecalcReceiptTotals(till);
    return desk.Warn(changed.Text());
  } catch (const BookingUnknown& unknown) {
    return KeepUnanswered(till, paid, unknown, false);
  } catch (const db::CommitUnanswered& lost) {
    // The booking has already looked for the row and not found it, so paying again does not store
    // the sale twice.
    return desk.prompts.Alert(lost.Text() + '\n' + desk.Translate("Чек не записан! Повторите оплату."));
  }
  FinishSale(till, record, booked);
}

void FinishSale(Till& till, const BookedSale& record, const std::function<void()>& booked) {
  Desk& desk = till.desk;
  // From here on nothing needs the database, so nothing can leave the sale looking unpaid.
  desk.receipt = {};
  desk.ChekNo = record.sale.ChekNo;
  desk.TouchGroup = 0;
  booked();
  till.view.ShowClosed(record.sale.Rest());
  PrintChek(till, record.sale);
  if (record.cardMissing) desk.Warn("ДИСКОНТНАЯ КАРТА НЕ ЗАРЕГИСТРИРОВАНА!");
  till.view.FocusGoods();
}

Money KassaSum(Till& till) {
  Desk& desk = till.desk;
  const Money sum = DrawerSum(desk.db, desk.TermNum);
  // The second argument is true for roles above cashier, and for everyone while no shift has rows.
  // The sum is returned in either case, as KassaInOut needs it.
  till.view.ShowDrawerSum(sum, desk.UserRole > Role::Cashier || !AnyShiftHasRows(desk.db));
  return sum;
}

}  // namespace pos
