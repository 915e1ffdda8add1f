// The shop's one-time choice between keeping a stock register and doing without.
#pragma once

#include "platform/db/connection.h"
#include "platform/forms/prompts.h"

namespace backoffice {

/// Creates the register when `enable`, and stores the choice last, so that after a failure it is asked again.
void CreateRegistr(db::Connection& db, forms::Prompts& prompts, bool enable);
/// Stores the choice, once the register's tables exist if it is to be kept. Table definitions commit by
/// themselves, so this is the part that can go into a caller's transaction.
void StoreRegisterChoice(db::Connection& db, bool enable);

}  // namespace backoffice
