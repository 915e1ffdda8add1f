#include "backoffice/stock/inventory.h"

#include <map>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/goods_lookup.h"
#include "backoffice/stock/unreported_sales.h"
#include "common/schema.h"
#include "platform/db/batches.h"
#include "platform/values/dates.h"

namespace backoffice {
namespace {

constexpr const char* kLineColumns = "COD,NAME,OST,KOL,PRC,PRCR";

}  // namespace

Inventory::Inventory(db::Connection& db, const JournalEntry& entry)
    : Document(db, DocType::Inventory, entry,
               {.table = "DOCINVENT",
                .sheet = true,
                .shownColumns = "OST/1000,KOL/1000,(KOL-OST)/1000,PRC/1000,PRCR/1000,"
                                "(KOL-OST)*PRC*0.000001,(KOL-OST)*PRCR*0.000001"}) {}

// The lines are made by one statement from what it reads, at read committed, so that it locks no row of the
// catalog, the sales or the register and no desk waits for it, and no line goes to the program and back. That
// statement reads them in one view; the stretches of unreported sales that it is given come from the posted
// reports as they stood just before, so they are read again after it, and the lines made anew until both
// agree: a report posted in between would otherwise come off the book balances twice.
void Inventory::Fill(std::optional<int> location) {
  Edit(
      [&] {
        for (std::vector<Period> periods = UnreportedPeriods(db_);;) {
          db::Transaction attempt(db_);
          InsertBookBalances(location, periods);
          std::vector<Period> after = UnreportedPeriods(db_);
          if (after == periods) {
            attempt.Commit();
            return;
          }
          periods = std::move(after);
        }
      },
      Reading::Unlocked);
}

// The sheet holds one line per goods item: a fill adds only those not on it yet, and an item's extra barcode
// rows do not add it twice; its line takes the name and price of its first row of the location, in the order
// of COD1. It is a service when any row of it is one. The lines are added in the order of their codes.
void Inventory::InsertBookBalances(std::optional<int> location, std::span<const Period> periods) {
  const Expression balance = LatestBalanceOf(db_, "T.COD");
  const Expression price = LastPurchasePriceOf(db_, "B.COD");
  const Expression sold = SoldIn(db_, periods);
  // A workshop's code starts with its kitchen's digit.
  const QString ofLocation = location ? "LEFT(N2,1)=?" : "TRUE";
  db::Values values = price.values;
  values.insert(values.end(), {Key(), common::kNameLength});
  values.insert(values.end(), balance.values.begin(), balance.values.end());
  for (int mention = 0; location && mention < 2; ++mention) values.push_back(QString::number(*location));
  values.push_back(Key());
  values.insert(values.end(), sold.values.begin(), sold.values.end());
  // Each item's rows are numbered in one pass over the catalog sorted by code, its rows of the location
  // first, which costs the server less than grouping the catalog and finding each first row again by its key.
  // With a LIMIT the server makes the inner table once, rather than merge the book balances into the
  // statement around them and find each of them again for every use.
  db_.Execute("INSERT INTO DOCINVENT (" + QString(kLineColumns) + ",DOC) SELECT COD,NAME,BOOK,BOOK," +
                  price.sql + ",IFNULL(PRISE,0)*10,? FROM (SELECT T.COD,LEFT(T.NAME,?) AS NAME,T.PRISE," +
                  balance.sql + "-IF(T.SERVICE,0,IFNULL(S.SOLD,0)) AS BOOK FROM (SELECT COD,NAME,PRISE," +
                  ofLocation + " AS HERE,ROW_NUMBER() OVER (PARTITION BY COD ORDER BY NOT " + ofLocation +
                  ",COD1) AS NTH,MAX(N6 IS NOT NULL) OVER (PARTITION BY COD) AS SERVICE FROM TOVAR) T"
                  " LEFT JOIN (SELECT DISTINCT COD FROM DOCINVENT WHERE DOC=?) D ON D.COD=T.COD"
                  " LEFT JOIN (" +
                  sold.sql +
                  ") S ON S.COD=T.COD WHERE T.NTH=1 AND T.HERE AND D.COD IS NULL"
                  " LIMIT 18446744073709551615) B WHERE BOOK<>0 ORDER BY COD",
              values);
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
