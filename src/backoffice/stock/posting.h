// Posting: making a saved document count in the register of balances, and taking it out again.
//
// A posted row holds its goods item's balance at the document's date, and the item's row before it holds a
// link to the document. Rows follow each other by date, then by ID. Services' rows are never posted.
#pragma once

#include <span>
#include <vector>

#include "platform/db/connection.h"

namespace backoffice {

/// Posts or unposts the document, or changes nothing. Returns the other posted documents from its date on,
/// whose balances and links are stale until they are re-posted.
std::vector<int> RunDocument(db::Connection& db, int doc, bool run);

/// Computes anew the balances of those of `documents` that are posted, and the links to them.
void RerunNextDocuments(db::Connection& db, std::span<const int> documents);

}  // namespace backoffice
