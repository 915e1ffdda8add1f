// Excise stamps: each may be sold once, which the table AKZMARK keeps track of.
#pragma once

#include <QString>

#include "platform/db/connection.h"
#include "pos/core/receipt.h"

namespace pos {

/// Ten characters, none of which means something to a fiscal driver or to the line's note.
bool IsWellFormedStamp(const QString& stamp);
/// Neither on these lines nor sold before.
bool IsExciseStampUnused(db::Connection& db, const Lines& open, const QString& stamp);
/// The excise stamp that the fiscal receipt carries with the line; empty when there is none.
QString StampToPrint(int rule, const ReceiptLine& line);
/// Records the stamps of these lines as sold, at `moment`. It belongs in the transaction that books their
/// sale, so that a stamp is recorded exactly when the sale is.
void AkzMarkAdd(db::Connection& db, int terminal, const db::Value& moment, const Lines& stamped);

}  // namespace pos
