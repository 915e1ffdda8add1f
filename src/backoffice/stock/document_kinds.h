// All that differs between the eight stock documents and can be said in a table.
#pragma once

#include <cstdint>

#include "backoffice/stock/document_types.h"

namespace backoffice {

struct DocumentKind {
  /// What DOCUMENT.REZ of a working line holds.
  enum class Extra { Nothing, RetailPrice, Card };

  DocType type;
  const char* window;
  const char* title;
  /// What the user is told who starts another document of this type, or opens one, while one is open.
  const char* menuRefusal;
  const char* journalRefusal = menuRefusal;

  int sign = 1;  ///< of the register rows against the lines
  Extra extra = Extra::Nothing;
  bool hasClient = false;
  bool marksServices = false;        ///< their register rows are never posted
  bool proposesRetail = false;       ///< for a scanned item, rather than the last purchase price
  bool zeroIsPurchasePrice = false;  ///< a line picked at 0 takes the last purchase price
  bool imports = false;              ///< takes lines from a file
  std::uint32_t headingColour = 0;
};

const DocumentKind& KindOf(DocType type);

}  // namespace backoffice
