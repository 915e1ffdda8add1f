// Cash put into the drawer or taken out of it outside any sale, with its note on the plain printer.
#pragma once

#include <QStringList>

#include "pos/receipt/till.h"

namespace pos {

enum class CashMove { Deposit = 1, Withdrawal = 2 };

/// Books the move, prints its note, opens the drawer and shows the new drawer sum. A withdrawal of more than
/// the drawer holds is refused. `amount` is what was typed; it is taken to the kopeck.
void KassaInOut(Till& till, CashMove move, const Decimal& amount);

/// The note for that medium; PrintMode::None stands for the print file. `signed` is negative for a
/// withdrawal.
QStringList CashNoteLines(const Desk& desk, Money signedAmount, PrintMode medium);

}  // namespace pos
