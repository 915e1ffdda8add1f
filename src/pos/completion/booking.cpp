/*
 * Stores sales, returns and cash operations, each in one transaction that ends with its row of
 * KASSA. For a receipt the open table is checked and locked first, then the number is taken, the
 * caller's rows are written and the table is emptied. Complete adds the cash row and commits, and
 * if the answer to the commit is lost it uses IsBooked to find out what happened. After a deadlock
 * the whole sequence runs again from the start.
 */
#include "pos/completion/booking.h"

#include <algorithm>

#include "common/shop_settings.h"
#include "pos/core/receipt_table.h"

namespace pos {
namespace {

// Halves go to the even digit: 0.0125 becomes 0.012 and 0.0135 becomes 0.014.
Money ToThousandths(const Decimal& exact) { return Money::Round(exact, 3, Rounding::HalfEven); }

db::Value Mark(bool set) { return set ? db::Value(1) : db::Value(); }

// While the taxes are off the column gets an empty value, which stays distinct from a tax of 0.
db::Value TaxColumn(const TaxAmounts& taxes, size_t kind) {
  return taxes ? db::Value((*taxes)[kind].Thousandths()) : db::Value();
}

/// Sales and returns share the terminal's counter.
int TakeReceiptNumber(db::Connection& db, int terminal) {
  // The lock on the counter's row lasts until the transaction ends, so two bookings cannot take
  // the same number, and a rollback gives the number back.
  const int last = db.Query("SELECT N4 FROM CONST WHERE COD=? FOR UPDATE", {terminal}).Scalar().Int();
  const int number = Narrow<int>(std::int64_t{last} + 1);
  common::WriteSetting(db, common::setting::ReceiptCounter(terminal), number);
  return number;
}

void Complete(db::Connection& db, db::Transaction& transaction, Booking& booking, const CashRow& row) {
  // The row's ID is kept in the booking before the commit, because IsBooked needs it if the answer
  // is lost.
  booking.cashRow = db.Insert(
      "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N5,N6,N8,N9)"
      " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      {row.operation, row.sum.Exact(), row.discount.Exact(), row.cash.Exact(), row.deposit.Exact(),
       row.withdrawal.Exact(), booking.terminal, booking.cashier, booking.moment, booking.moment,
       booking.number, row.card, Mark(row.fiscal), TaxColumn(row.taxes, 0), TaxColumn(row.taxes, 1)});
  try {
    transaction.Commit();
  } catch (const db::CommitUnanswered&) {
    bool stored = false;
    try {
      stored = IsBooked(db, booking);
    } catch (const db::Error&) {
      throw BookingUnknown(booking);
    }
    // A stored row counts as success and the function returns normally. Otherwise this passes on
    // the CommitUnanswered from the commit, not an error of the lookup.
    if (!stored) throw;
  }
}

db::Value ServerNow(db::Connection& db) { return db.Query("SELECT NOW()").Scalar().AsValue(); }

}  // namespace

// Rounding comes before adding: two lines with a tax of 0.0004 each give 0, where their exact sum
// would round to 0.001.
TaxAmounts BookedTaxes(const Taxes& taxes, const Lines& lines) {
  if (!taxes.TaxOn) return std::nullopt;
  std::array<Money, 2> sums;
  for (const ReceiptLine& line : lines) {
    std::ranges::transform(sums, TaxSum(taxes, line, line.discountPercent), sums.begin(),
                           [](Money sum, const Decimal& tax) { return sum + ToThousandths(tax); });
  }
  return sums;
}

Booking BookOpenReceipt(db::Connection& db, int terminal, int cashier, const Lines& seen,
                        const QString& seenDigest, const RowWriter& write) {
  // This block may run more than once, so `write` should change nothing that a rollback does not
  // undo.
  return db::RetryOnDeadlock([&] {
    ReceiptTable open(db, terminal);
    db::Transaction transaction(db);
    // The digest locks the rows as the read does. One that differs may still be of the same lines: they are
    // then read and compared.
    const bool unchanged = !seenDigest.isEmpty() && open.Digest(true) == seenDigest;
    if (!unchanged && open.ReadForUpdate() != seen) throw ReceiptChanged();
    // The number is taken only after the lines are confirmed, so a changed receipt uses none up.
    Booking booking{terminal, cashier, TakeReceiptNumber(db, terminal), ServerNow(db)};
    const CashRow row = write(booking);
    // Emptying the table belongs to the same transaction, so the open receipt disappears only if
    // its sale is stored.
    open.Clear();
    Complete(db, transaction, booking, row);
    return booking;
  });
}

void BookCashRow(db::Connection& db, int terminal, int cashier, const CashRow& row) {
  db::RetryOnDeadlock([&] {
    db::Transaction transaction(db);
    Booking booking{terminal, cashier, 0, ServerNow(db)};
    Complete(db, transaction, booking, row);
  });
}

void InsertSoldLines(db::Connection& db, const Settings& settings, const Booking& booking,
                     const Receipt& receipt, const std::function<bool(const Article&)>& isFiscal) {
  if (settings.PlimMode) return;
  std::vector<db::Values> rows;
  for (const ReceiptLine& line : receipt.lines) {
    const Decimal full = line.quantity * line.price;
    // The net sum is taken from the rounded discount. For 0.333 at 10.01 with 5% the full sum is
    // 3.33333, the discount 0.167 and the net 3.166.
    const Money discount = receipt.SkidOn() ? ToThousandths(full.Percent(line.discountPercent)) : Money();
    const TaxAmounts taxes = BookedTaxes(settings.taxes, {line});
    rows.push_back({line.code, line.name, line.quantity.Thousandths(), line.price.Thousandths(),
                    discount.Thousandths(), ToThousandths(full - discount.Exact()).Thousandths(),
                    booking.terminal, booking.cashier, booking.moment,
                    receipt.Card() ? receipt.Card()->DkRez : 0, booking.number, static_cast<int>(line.excise),
                    0, Mark(isFiscal(line)), line.ukt, TaxColumn(taxes, 0), TaxColumn(taxes, 1)});
  }
  db.InsertRows("PROD", "COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,DATETIME,REZ,NUM,N1,N5,N6,UKT,N8,N9", rows);
}

// Terminal and number are compared besides the ID, so a row with that ID from a different receipt
// does not pass for this one.
bool IsBooked(db::Connection& db, const Booking& booking) {
  // A share lock waits for the commit of a row that is still being inserted.
  return !db.Query("SELECT ID FROM KASSA WHERE ID=? AND TER=? AND NUM=? LOCK IN SHARE MODE",
                   {booking.cashRow, booking.terminal, booking.number})
              .Empty();
}

}  // namespace pos
