// Posting: making a saved document count in the register of balances, and taking it out again.
//
// A posted row holds its goods item's balance at the document's date, and the item's row before it holds a
// link to the document. Rows follow each other by date, then by ID. Services' rows are never posted.
#pragma once

#include <QDateTime>

#include <vector>

#include "platform/db/connection.h"

namespace backoffice {

/// The other posted documents from a document's date on. After that document was posted or unposted, the
/// balances and links of its goods in them are stale until they are re-posted.
struct LaterDocuments {
  int after = 0;             ///< the document that was posted or unposted
  QDateTime from;            ///< its date
  std::vector<int> numbers;  ///< in date order

  bool empty() const { return numbers.empty(); }
  size_t size() const { return numbers.size(); }
};

/// Posts or unposts the document, or changes nothing.
LaterDocuments RunDocument(db::Connection& db, int doc, bool run);

/// Re-posts the later documents: computes anew, for every goods item that they move, the balances from the
/// date of the document before them on and the links of all its posted rows, so that those left stale by a
/// re-post declined earlier are right again too.
void RerunNextDocuments(db::Connection& db, const LaterDocuments& documents);

}  // namespace backoffice
