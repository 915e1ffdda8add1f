// The reserve receipt: the open receipt put aside while another customer is served, and taken back later.
// It waits in the terminal's second receipt table, whose quantities and sums are kept in thousandths.
#pragma once

#include "pos/receipt/till.h"

namespace pos {

/// Brings the reserved receipt back if there is one, else puts the open receipt aside.
void ToggleReserve(Till& till);
void RezervSave(Till& till);
void RezervLoad(Till& till);

}  // namespace pos
