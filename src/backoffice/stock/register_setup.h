// The shop's one-time choice between keeping a stock register and doing without.
#pragma once

#include "platform/db/connection.h"
#include "platform/forms/prompts.h"

namespace backoffice {

/// Creates the register when `enable`, and stores the choice last, so that after a failure it is asked again.
void CreateRegistr(db::Connection& db, forms::Prompts& prompts, bool enable);

}  // namespace backoffice
