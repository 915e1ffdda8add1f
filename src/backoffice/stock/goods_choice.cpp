/*
 * Takes one barcode per call: a blank answer ends it silently, while a barcode that finds no item
 * brings a warning.
 */
#include "backoffice/stock/goods_choice.h"

namespace backoffice {

std::optional<CatalogItem> AskForBarcode(db::Connection& db, forms::Prompts& prompts) {
  const QString barcode = prompts.Ask({"отсканируйте Штрихкод", "Штрихкод"}).trimmed();
  if (barcode.isEmpty()) return std::nullopt;
  std::optional<CatalogItem> item = FindItemByBarcode(db, barcode);
  if (!item) prompts.Warn("НЕТ ТАКОГО ШТРИХКОДА В БАЗЕ ДАННЫХ!");
  return item;
}

}  // namespace backoffice
