// Booking a paid receipt in the sales tables, and reading back what the shift has booked.
#pragma once

#include "platform/db/connection.h"
#include "pos/completion/booking.h"
#include "pos/core/receipt.h"

namespace pos {

struct BookedSale {
  Sale sale;
  bool cardMissing = false;  ///< the receipt's card was deleted meanwhile, so nothing was added to it
};

/// Books the paid receipt under the terminal's next number and empties the open receipt, or does nothing at
/// all. `seenDigest` is the open receipt table's digest from when it held the sale's lines, if known.
BookedSale RecordSale(db::Connection& db, const Settings& settings, const Sale& paid,
                      const QString& seenDigest = {});

/// Whether a line of this excise kind goes on the fiscal receipt.
bool GoesToFiscalPrinter(const Settings& settings, const Article& line);

/// The terminal's last receipt number.
int ChekNum(db::Connection& db, int terminal);
/// Inside a transaction: adds the lines' quantities, times `sign`, to the goods' sold counters.
void RaiseSoldCounters(db::Connection& db, const Lines& lines, int sign);
/// Sets every sold counter to 0.
void ObnulKol(db::Connection& db);

/// The cash that the terminal's open shift has left in the drawer.
Money DrawerSum(db::Connection& db, int terminal);
/// Whether any terminal has booked anything since its last Z report.
bool AnyShiftHasRows(db::Connection& db);

}  // namespace pos
