/*
 * Keeps one sale or return whose commit got no answer in desk.unanswered, and later asks the
 * server whether it was stored. Depending on the answer the operation is finished, given back to
 * the cashier to repeat, or kept for the next attempt.
 */
#include "pos/completion/unanswered.h"

#include "pos/completion/closing.h"
#include "pos/completion/returns.h"
#include "pos/completion/sales_record.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

QString Numbered(const Desk& desk, const UnansweredBooking& unanswered, const char* sale, const char* back) {
  return desk.Translate(unanswered.isReturn ? back : sale).arg(unanswered.sale.ChekNo);
}

}  // namespace

void KeepUnanswered(Till& till, const Sale& sale, const BookingUnknown& unknown, bool isReturn,
                    bool printedAlready) {
  Desk& desk = till.desk;
  // The number comes from the booking attempt, not from the sale passed in, so that the later
  // lookup and printout use the number it took.
  Sale numbered = sale;
  numbered.ChekNo = unknown.booking.number;
  desk.unanswered = UnansweredBooking{numbered, unknown.booking.cashRow, isReturn, printedAlready};
  desk.prompts.Alert(unknown.Text() + '\n' +
                     Numbered(desk, *desk.unanswered, "Неизвестно, записан ли чек № %1.",
                              "Неизвестно, записан ли возврат № %1.") +
                     '\n' + desk.Translate("Это будет проверено при следующей оплате."));
}

bool SettleUnanswered(Till& till, const std::function<void()>& booked) {
  Desk& desk = till.desk;
  if (!desk.unanswered) return true;
  // A copy, because the reset below destroys the original while the sale is still needed for
  // messages and printing.
  const UnansweredBooking unanswered = *desk.unanswered;
  const Sale& sale = unanswered.sale;
  bool stored = false;
  try {
    stored = IsBooked(desk.db, {.terminal = sale.ChekTer,
                                .cashier = sale.ChekPers,
                                .number = sale.ChekNo,
                                .cashRow = unanswered.cashRow});
  } catch (const db::Error& error) {
    // The record stays in place here, so the next call asks again.
    desk.prompts.Alert(error.Text() + '\n' +
                       Numbered(desk, unanswered, "Неизвестно, записан ли чек № %1.",
                                "Неизвестно, записан ли возврат № %1."));
    return false;
  }
  // The answer is known now. Clearing the record before any printing keeps a later failure from
  // finishing the same booking a second time.
  desk.unanswered.reset();
  if (!stored) {
    RecalcReceiptTotals(till);
    desk.prompts.Alert(Numbered(desk, unanswered, "Чек № %1 не записан! Повторите оплату.",
                                "Возврат № %1 не записан! Повторите возврат."));
    return false;
  }
  desk.prompts.Inform(Numbered(desk, unanswered, "Чек № %1 записан.", "Возврат № %1 записан."));
  // For a return the callback runs here, ahead of FinishReturn; for a sale it is handed to
  // FinishSale.
  if (unanswered.isReturn) {
    booked();
    FinishReturn(till, sale, unanswered.printedAlready);
  } else {
    FinishSale(till, {sale}, booked);
  }
  // Whatever was entered meanwhile stays open.
  RecalcReceiptTotals(till);
  return false;
}

}  // namespace pos
