/*
 * Finds catalog items in TOVAR by code or by barcode. A code can have several rows there, and
 * sorting by COD and COD1 makes the first of them stand for the item in each lookup.
 */
#include "backoffice/stock/goods_lookup.h"

#include "common/schema.h"
#include "platform/db/batches.h"
#include "platform/db/sql.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

// ItemIn reads these columns by position, so the two change together.
constexpr const char* kSelect = "SELECT COD,NAME,BARCODE,PRISE FROM TOVAR WHERE ";
constexpr int kBarcodeLength = 50;

CatalogItem ItemIn(db::Row row) {
  return {row[0].Int(), row[1].Text().left(common::kNameLength), row[2].Text(), row[3].Hundredths<Money>()};
}

std::optional<CatalogItem> First(db::Connection& db, const QString& condition, const db::Values& values) {
  const db::Recordset rows = db.Query(kSelect + condition + " ORDER BY COD,COD1", values);
  return rows.Empty() ? std::nullopt : std::optional(ItemIn(rows[0]));
}

}  // namespace

std::optional<CatalogItem> FindItem(db::Connection& db, int code) { return First(db, "COD=?", {code}); }

std::unordered_map<int, CatalogItem> FindItems(db::Connection& db, std::span<const int> codes) {
  std::unordered_map<int, CatalogItem> items;
  db::InBatches(codes, [&](std::span<const int> batch) {
    const QString condition = "COD IN " + db::Placeholders(batch.size()) + " ORDER BY COD,COD1";
    for (const db::Row row : db.Query(kSelect + condition, {batch.begin(), batch.end()})) {
      // Rows come in COD1 order and try_emplace ignores a code already present, so the first row
      // wins, as in FindItem.
      items.try_emplace(row[0].Int(), ItemIn(row));
    }
  });
  return items;
}

std::optional<CatalogItem> FindItemByBarcode(db::Connection& db, const QString& barcode) {
  QString digits = barcode;
  while (digits.startsWith('0')) digits.remove(0, 1);
  if (digits.isEmpty()) return std::nullopt;
  // The plain comparison can use an index; BINARY then drops matches that are equal only under the
  // collation, such as letters in another case.
  if (auto exact = First(db, "BARCODE=? AND BARCODE=BINARY ?", {barcode, barcode})) return exact;
  // From here 00123 is tried as 123, 0123 and so on up to 50 digits, 48 spellings in one query.
  if (!IsDigits(digits)) return std::nullopt;

  // Every way to write the number, so that the index still serves.
  db::Values spellings{digits};
  while (digits.size() < kBarcodeLength) spellings.emplace_back(digits.prepend('0'));
  return First(db, "BARCODE IN " + db::Placeholders(spellings.size()), spellings);
}

}  // namespace backoffice
