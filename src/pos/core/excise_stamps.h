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
/// Records a stamp that went to the fiscal printer.
void AkzMarkAdd(db::Connection& db, int terminal, int code, const QString& stamp);

}  // namespace pos
