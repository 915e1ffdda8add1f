// Getting the back office's database ready: the connection, the upgrade and the mode.
#pragma once

#include "backoffice/core/office.h"

namespace backoffice {

/// Opens the database that the program's data-access file names, upgrades it and reads the mode, which the
/// first start asks the user for. Throws when the program cannot go on.
void ConnectDB(Office& office);

}  // namespace backoffice
