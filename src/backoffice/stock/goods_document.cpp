/*
 * Keeps the goods lines of one document in DOCUMENT, with quantities and money stored as
 * thousandths. Opening a saved document rebuilds those lines from the register, and Movements
 * turns lines into register movements again. Both directions multiply by the kind's sign, so the
 * user sees plain quantities while the register holds signed ones. User changes run inside Edit.
 */
#include "backoffice/stock/goods_document.h"

#include "backoffice/stock/balances.h"
#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/goods_lookup.h"
#include "common/schema.h"

namespace backoffice {
namespace {

using Extra = DocumentKind::Extra;

/// Whether a line's item is a service. One that the catalog no longer has is not.
constexpr const char* kIsUsl = "(SELECT COUNT(N6)>0 FROM TOVAR WHERE TOVAR.COD=DOCUMENT.COD)";

// Each list starts with quantity and price, because GoodsWindow::ChangeLine reads them by
// position. The last column of a purchase invoice is the markup: bought at 120 and sold at 150
// gives 150*100/120-100 = 25.
const char* ShownColumns(DocType type) {
  switch (KindOf(type).extra) {
    case Extra::RetailPrice: return "KOL/1000,PRISE/1000,COST/1000,REZ/1000,REZ*100/PRISE-100";
    case Extra::Card: return "KOL/1000,PRISE/1000,COST/1000,REZ";
    case Extra::Nothing: break;
  }
  return "KOL/1000,PRISE/1000,COST/1000";
}

// Ties go to the even digit at three decimals: 0.5 at 0.125 is 0.0625 and becomes 0.062.
Money LineSum(Quantity quantity, Money price) {
  return Money::Round(quantity * price, 3, Rounding::HalfEven);
}

}  // namespace

GoodsDocument::GoodsDocument(db::Connection& db, DocType type, const JournalEntry& entry)
    : Document(db, type, entry, {.table = "DOCUMENT", .sheet = false, .shownColumns = ShownColumns(type)}) {
  if (!IsNew()) GetTableDoc();
}

void GoodsDocument::Add(const PickedGoods& goods) {
  Edit([&] {
    if (const auto item = FindItem(db_, goods.cod)) {
      InsertLines(kLineColumns, {NewLine(*item, goods.kol, PriceOf(goods))});
    }
  });
}

void GoodsDocument::Change(LineId line, const PickedGoods& goods) {
  Edit([&] {
    const Money price = PriceOf(goods);
    // If the item has left the catalog, the line still changes, with the retail price of an empty
    // CatalogItem. The line's code and name stay as they were.
    const Money retail = FindItem(db_, goods.cod).value_or(CatalogItem()).price;
    UpdateLines("KOL=?,PRISE=?,COST=?,REZ=?",
                {Stored(goods.kol), Stored(price), Stored(LineSum(goods.kol, price)), RetailPrice(retail)},
                line);
  });
}

int GoodsDocument::Import(std::span<const CountedGoods> records) {
  int stored = 0;
  Edit([&] {
    // One lookup serves the whole import. Each known record still gets a line of its own, so a
    // code that occurs twice gives two lines and counts twice.
    const auto items = FindItems(db_, CodesOf(records));
    std::vector<db::Values> lines;
    for (const CountedGoods& record : records) {
      const auto item = items.find(record.code);
      if (item != items.end()) lines.push_back(NewLine(item->second, record.quantity, item->second.price));
    }
    // Counted before the lines are moved away in the next statement.
    stored = Narrow<int>(lines.size());
    InsertLines(kLineColumns, std::move(lines));
  });
  return stored;
}

// Adds up the line sums as already rounded, so the total agrees with the lines.
Money GoodsDocument::DocSum() const { return SelectLines("SUM(COST)", "").Scalar().Thousandths<Money>(); }

void GoodsDocument::UpdateDocument() {
  if (Kind().type != DocType::SalesInvoice) return Document::UpdateDocument();
  // Of each item, only the catalog rows of stock goods take the balance: a service's rows keep their stock.
  CopyBalancesToCatalog(db_, CodesOfLines(), "N6 IS NULL");
}

std::vector<Document::Movement> GoodsDocument::Movements() const {
  // The literal 0 keeps the fifth column in place for kinds that mark no services, so the row is
  // read the same way for both.
  const QString service = Kind().marksServices ? kIsUsl : "0";
  // In a daily report a quantity below 0 is goods that customers brought back.
  const QString moving = Kind().type == DocType::DailyReport ? " AND KOL<>0" : " AND KOL>0";

  std::vector<Movement> movements;
  for (const db::Row line : SelectLines("COD,KOL,COST,REZ," + service, moving + " ORDER BY ID")) {
    // With a sign of -1, a line of 2 pieces for 300 becomes a movement of -2 and -300.
    movements.push_back({.code = line[0].Int(),
                         .quantity = line[1].Thousandths<Quantity>() * Kind().sign,
                         .sum = line[2].Thousandths<Money>() * Kind().sign,
                         .card = Kind().extra == Extra::Card ? line[3].Int() : 0,
                         .service = line[4].Int() != 0});
  }
  return movements;
}

// Replaces the working lines with what the register holds. The LEFT JOIN keeps rows whose item is
// no longer in the catalog, and these get a placeholder name. Multiplying by the sign again undoes
// Movements: -2 * -1 shows as 2.
void GoodsDocument::GetTableDoc() {
  const bool daily = Kind().type == DocType::DailyReport;
  const QString deletedGoods = daily ? "----! УДАЛЕННЫЙ ТОВАР !----" : "-----! УДАЛЕННЫЙ ТОВАР !----";
  std::vector<db::Values> lines;
  for (const db::Row row : db_.Query("SELECT R.COD,T.NAME,R.KOL,R.SUMM,R.KARD,T.PRISE FROM REGISTR R"
                                     " LEFT JOIN TOVAR T ON T.COD=R.COD AND T.COD1=1"
                                     " WHERE R.DOC=? ORDER BY R.COD,R.ID",
                                     {Entry().DocNum})) {
    const Quantity quantity = row[2].Thousandths<Quantity>() * Kind().sign;
    const Money sum = row[3].Thousandths<Money>() * Kind().sign;
    // The price is worked out from sum and quantity, but the sum is stored as registered, not
    // multiplied again, so price rounding cannot shift the total. REZ holds the card in a daily
    // report, and otherwise whatever RetailPrice gives.
    lines.push_back({row[0].Int(), row[1].IsNull() ? deletedGoods : row[1].Text().left(common::kNameLength),
                     Stored(quantity), Stored(UnitPrice(sum, quantity, Rounding::HalfAway)), Stored(sum),
                     daily ? db::Value(row[4].Int()) : RetailPrice(row[5].Hundredths<Money>())});
  }
  // Deleting and inserting commit together, so a failed insert does not leave the document without
  // lines.
  db::Transaction transaction(db_);
  DeleteLines();
  InsertLines(kLineColumns, std::move(lines));
  transaction.Commit();
}

db::Value GoodsDocument::RetailPrice(Money price) const {
  return Kind().extra == Extra::RetailPrice ? db::Value(Stored(price)) : db::Value();
}

// The values must stay in the order of kLineColumns; GetTableDoc builds its rows in that order
// too.
db::Values GoodsDocument::NewLine(const CatalogItem& item, Quantity quantity, Money price) const {
  return {item.code,
          item.name,
          Stored(quantity),
          Stored(price),
          Stored(LineSum(quantity, price)),
          RetailPrice(item.price)};
}

}  // namespace backoffice
