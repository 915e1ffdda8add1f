#include "backoffice/stock/inventory.h"

#include <map>
#include <unordered_set>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/goods_lookup.h"
#include "backoffice/stock/unreported_sales.h"
#include "common/schema.h"
#include "platform/db/batches.h"
#include "platform/values/dates.h"

namespace backoffice {
namespace {

constexpr const char* kLineColumns = "COD,NAME,OST,KOL,PRC,PRCR";

db::Recordset GoodsAt(db::Connection& db, std::optional<int> location) {
  const QString select = "SELECT COD,NAME,PRISE FROM TOVAR";
  const QString order = " ORDER BY COD,COD1";
  if (!location) return db.Query(select + order);
  // A workshop's code starts with its kitchen's digit.
  return db.Query(select + " WHERE LEFT(N2,1)=?" + order, {QString::number(*location)});
}

}  // namespace

Inventory::Inventory(db::Connection& db, const JournalEntry& entry)
    : Document(db, DocType::Inventory, entry,
               {.table = "DOCINVENT",
                .sheet = true,
                .shownColumns = "OST/1000,KOL/1000,(KOL-OST)/1000,PRC/1000,PRCR/1000,"
                                "(KOL-OST)*PRC*0.000001,(KOL-OST)*PRCR*0.000001"}) {}

void Inventory::Fill(std::optional<int> location) {
  Edit([&] {
    const ByCode<Quantity> balances = BookBalances(db_);
    const ByCode<Money> purchasePrices = LastPurchasePrices(db_);
    // The sheet holds one line per goods item: a fill adds only those not on it yet, and an item's extra
    // barcode rows do not add it twice.
    const std::vector<int> onSheet = Codes();
    std::unordered_set<int> taken(onSheet.begin(), onSheet.end());
    std::vector<db::Values> lines;
    for (const db::Row row : GoodsAt(db_, location)) {
      const int code = row[0].Int();
      if (balances[code].IsZero() || !taken.insert(code).second) continue;
      const CatalogItem item{
          .code = code, .name = row[1].Text().left(common::kNameLength), .price = row[2].Hundredths<Money>()};
      lines.push_back(NewLine(item, balances[code], balances[code], purchasePrices[code]));
    }
    InsertLines(kLineColumns, std::move(lines));
  });
}

void Inventory::Add(const PickedGoods& goods) {
  Edit([&] {
    const db::Recordset present = SelectLines("NAME", " AND COD=?", {goods.cod});
    if (!present.Empty())
      throw Error(QString("Товар %1 уже выбран в документе!!! ").arg(present.Scalar().Text()));
    if (const auto item = FindItem(db_, goods.cod)) {
      const Quantity balance = BookBalances(db_, std::span(&goods.cod, 1))[goods.cod];
      InsertLines(kLineColumns, {NewLine(*item, balance, goods.kol, PriceOf(goods))});
    }
  });
}

int Inventory::Import(std::span<const CountedGoods> records) {
  // Counts are added to a new sheet only: a saved one is changed row by row. Each goods item has one line
  // there, which its records add to.
  if (!IsNew()) throw Error("ФАКТ загружается только в новый документ!");
  int stored = 0;
  Edit([&] {
    struct Count {
      std::optional<LineId> line;
      Quantity counted;
      bool imported = false;
    };
    std::map<int, Count> counts;
    for (const db::Row row : SelectLines("COD,ID,KOL")) {
      counts.try_emplace(row[0].Int(), Count{row[1].Int64(), row[2].Thousandths<Quantity>()});
    }
    const auto items = FindItems(db_, CodesOf(records));
    std::vector<int> newCodes;
    for (const CountedGoods& record : records) {
      if (!counts.contains(record.code)) {
        if (!items.contains(record.code)) continue;
        newCodes.push_back(record.code);
      }
      counts[record.code].counted += record.quantity;
      counts[record.code].imported = true;
      ++stored;
    }

    std::vector<db::Values> changed;
    for (const auto& [code, count] : counts) {
      if (count.line && count.imported) changed.push_back({*count.line, Stored(count.counted)});
    }
    db::UpdateRows(db_, "DOCINVENT", "ID,KOL", changed);

    const ByCode<Quantity> balances = BookBalances(db_, newCodes);
    const ByCode<Money> purchasePrices = LastPurchasePrices(db_, newCodes);
    std::vector<db::Values> added;
    added.reserve(newCodes.size());
    for (const int code : newCodes) {
      added.push_back(NewLine(items.at(code), balances[code], counts[code].counted, purchasePrices[code]));
    }
    InsertLines(kLineColumns, std::move(added));
  });
  return stored;
}

void Inventory::SetCount(LineId line, Quantity counted) {
  Edit([&] { UpdateLines("KOL=?", {Stored(counted)}, line); });
}

void Inventory::ClearCounts() {
  Edit([&] { UpdateLines("KOL=0", {}); });
}

void Inventory::Clear() {
  Edit([&] { DeleteLines(); });
}

std::vector<CountedGoods> Inventory::Counts() const {
  std::vector<CountedGoods> counts;
  for (const db::Row row : SelectLines("COD,NAME,KOL")) {
    counts.push_back({row[0].Int(), row[1].Text(), row[2].Thousandths<Quantity>()});
  }
  return counts;
}

Inventory::Sums Inventory::GetSums() const {
  const db::Recordset sums =
      SelectLines("SUM((KOL-OST)*PRC),SUM((KOL-OST)*PRCR),SUM(KOL*PRC),SUM(KOL*PRCR)", "");
  const auto sum = [&](int column) {
    const Decimal millionths = sums[0][column].Number();
    return Money::Round(millionths * Decimal::Scaled(1, 6), 3, Rounding::HalfEven);
  };
  return {sum(0), sum(1), sum(2), sum(3)};
}

std::vector<Document::Movement> Inventory::Movements() const {
  std::vector<Movement> movements;
  for (const db::Row line : SelectLines("COD,KOL-OST,PRC", " AND KOL<>OST ORDER BY ID")) {
    const auto difference = line[1].Thousandths<Quantity>();
    movements.push_back({line[0].Int(), difference,
                         Money::Round(difference * line[2].Thousandths<Money>(), 3, Rounding::HalfAway)});
  }
  return movements;
}

QString Inventory::FirstNote(const JournalEntry& entry, const QDateTime& now) const {
  return QString("сформ %1 %2").arg(FormatDateTime(now), entry.DocPrim.left(kSheetFirstNoteLength));
}

db::Values Inventory::NewLine(const CatalogItem& item, Quantity balance, Quantity counted,
                              Money purchasePrice) {
  return {item.code, item.name, Stored(balance), Stored(counted), Stored(purchasePrice), Stored(item.price)};
}

}  // namespace backoffice
