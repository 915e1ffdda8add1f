// What the stock documents need to know of catalog items.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <unordered_map>

#include "platform/db/connection.h"
#include "platform/values/amounts.h"

namespace backoffice {

struct CatalogItem {
  int code = 0;
  QString name;
  QString barcode;
  Money price;  ///< retail
};

std::optional<CatalogItem> FindItem(db::Connection& db, int code);
/// Codes that the catalog lacks are left out.
std::unordered_map<int, CatalogItem> FindItems(db::Connection& db, std::span<const int> codes);

/// The item with exactly that barcode or else, if it is all digits, with the same digits after any leading
/// zeros. "0", which stands for no barcode, finds nothing.
std::optional<CatalogItem> FindItemByBarcode(db::Connection& db, const QString& barcode);

}  // namespace backoffice
