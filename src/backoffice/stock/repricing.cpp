/*
 * Edits the lines of a repricing and, on posting, writes their new prices into the catalog. Apply
 * writes the prices before it marks the journal row, and returns no later documents, because a
 * repricing has no movements that could make balances stale.
 */
#include "backoffice/stock/repricing.h"

#include <map>

#include "backoffice/stock/goods_lookup.h"
#include "platform/db/batches.h"

namespace backoffice {

Repricing::Repricing(db::Connection& db, const JournalEntry& entry)
    : Document(db, DocType::Repricing, entry,
               {.table = "DOCPRICE", .sheet = true, .shownColumns = "PRC1/1000,PRC2/1000"}) {}

void Repricing::Add(const PickedGoods& goods) {
  Edit([&] {
    const std::optional<CatalogItem> item = FindItem(db_, goods.cod);
    if (!item) return;
    const Money price = goods.price.IsZero() ? item->price : goods.price;
    InsertLines("COD,NAME,PRC1,PRC2", {{item->code, item->name, Stored(item->price), Stored(price)}});
  });
}

void Repricing::SetPrice(LineId line, Money price) {
  Edit([&] { UpdateLines("PRC2=?", {Stored(price)}, line); });
}

void Repricing::UpdateDocument() {
  std::map<int, Money> prices;
  std::optional<int> previous;
  for (const db::Row line : SelectLines("COD,PRC2")) {
    const int code = line[0].Int();
    if (code != previous) prices[code] = line[1].Thousandths<Money>();
    previous = code;
  }
  std::vector<db::Values> rows;
  rows.reserve(prices.size());
  // The catalog takes hundredths, and a half goes to the even digit: 12.345 becomes 1234, 12.355
  // becomes 1236.
  for (const auto& [code, price] : prices) rows.push_back({code, price.Hundredths(Rounding::HalfEven)});
  db::UpdateRows(db_, "TOVAR", "COD,PRISE", rows);
}

LaterDocuments Repricing::Apply() {
  UpdateDocument();
  db_.Execute("UPDATE JOURNAL SET RUN='OK' WHERE ID=?", {Entry().DocNum});
  return {};
}

}  // namespace backoffice
