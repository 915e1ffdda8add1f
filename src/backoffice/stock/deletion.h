// The two commands, for the administrator only, that delete stock documents.
#pragma once

#include "backoffice/core/office.h"

namespace backoffice {

/// Asks for the document's number.
void DeleteOneDocument(Office& office);
void DeleteAllDocuments(Office& office);

}  // namespace backoffice
