// How sales, returns and cash operations get into the sales tables: each whole and once, or not at all.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/db/connection.h"
#include "pos/core/receipt.h"

namespace pos {

/// The open receipt's table no longer holds the lines that the cashier saw.
class ReceiptChanged : public Error {
 public:
  ReceiptChanged() : Error("Чек был изменён! Проверьте товары и сумму.") {}
};

/// What all rows of one operation have in common.
struct Booking {
  int terminal = 0;
  int cashier = 0;
  int number = 0;            ///< 0 for a deposit or a withdrawal
  db::Value moment;          ///< the server's; one for all rows, so that a receipt never straddles two shifts
  std::int64_t cashRow = 0;  ///< its ID, once it is written
};

/// Both imposed taxes, each line's rounded to thousandths; nothing while they are off.
using TaxAmounts = std::optional<std::array<Money, 2>>;
TaxAmounts BookedTaxes(const Taxes& taxes, const Lines& lines);

/// An operation's row of KASSA.
struct CashRow {
  QString operation;
  Money sum;  ///< before discount
  Money discount;
  Money cash;  ///< the part that was paid, or paid back, in cash
  Money deposit;
  Money withdrawal;
  std::optional<int> card;
  bool fiscal = false;
  TaxAmounts taxes;
};

/// The connection broke at the commit, and the server could not be asked whether the operation was stored.
class BookingUnknown : public db::ConnectionLost {
 public:
  explicit BookingUnknown(const Booking& unanswered) : booking(unanswered) {}
  Booking booking;
};

/// Writes an operation's other rows and returns its cash row. It is called anew after a deadlock.
using RowWriter = std::function<CashRow(const Booking&)>;

/// In one transaction takes the terminal's next number, writes the rows and empties the open receipt. Throws
/// ReceiptChanged unless that still holds the lines `seen`. `seenDigest`, when not empty, is the table's
/// Digest() from when it held them: while it is still that, the lines need not be read back. When the
/// server's answer to the commit is lost it looks whether the rows are there: it throws db::CommitUnanswered
/// when they are not, and BookingUnknown when it cannot look.
Booking BookOpenReceipt(db::Connection& db, int terminal, int cashier, const Lines& seen,
                        const QString& seenDigest, const RowWriter& write);
/// Books an operation that has no goods and takes no number.
void BookCashRow(db::Connection& db, int terminal, int cashier, const CashRow& row);

/// For a RowWriter: a row of PROD for each line, unless the edition keeps none.
void InsertSoldLines(db::Connection& db, const Settings& settings, const Booking& booking,
                     const Receipt& receipt, const std::function<bool(const Article&)>& isFiscal);

/// Whether the operation that `booking` describes is stored. It waits for a commit that is still under way,
/// and throws db::Error while the server cannot be asked.
bool IsBooked(db::Connection& db, const Booking& booking);

}  // namespace pos
