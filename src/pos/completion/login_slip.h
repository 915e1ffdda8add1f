// The greeting that the plain printer gives after each login, which also shows that it works.
#pragma once

#include "pos/core/desk.h"

namespace pos {

/// A printer that fails is reported and stops nothing.
void PrintLoginSlip(const Desk& desk);

}  // namespace pos
