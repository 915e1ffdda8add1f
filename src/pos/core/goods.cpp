/*
 * Looks up goods in TOVAR by code, barcode or part of a name, and turns rows into Goods and
 * Article values. An item can have several rows, so single lookups take the first in a fixed order
 * and the name search drops repeats.
 */
#include "pos/core/goods.h"

#include "common/goods_rows.h"
#include "platform/db/sql.h"

namespace pos {
namespace {

// The condition becomes part of the SQL text, so it must be fixed text with one question mark;
// what the user entered goes in as the value.
std::optional<Goods> FirstGoods(db::Connection& db, const QString& condition, const db::Value& value) {
  const db::Recordset rows =
      db.Query("SELECT COD,NAME,NDS,REZ,N1,UKT,PRISE,ID,BARCODE,N5,N7 FROM TOVAR WHERE " + condition +
                   " ORDER BY COD,COD1",
               {value});
  if (rows.Empty()) return std::nullopt;
  const db::Row row = rows[0];
  // PRISE is in hundredths, so 1250 is 12.50. N5 is in thousandths and is rounded to a whole
  // number, halves to the even side: 2500 gives 2 and 3500 gives 4.
  return Goods{ToArticle(row),
               row[6].Hundredths<Money>(),
               row[7].Thousandths<Money>(),
               row[8].Text(),
               Decimal::Scaled(row[9].Int(), 3).ToInt(Rounding::HalfEven),
               row[10].Int()};
}

}  // namespace

// The row must begin with COD, NAME, NDS, REZ, N1, UKT in that order; further columns are ignored.
Article ToArticle(db::Row row) {
  // An N1 outside the known kinds is treated as None in the result.
  const auto excise = static_cast<ExciseKind>(row[4].Int());
  return {.code = row[0].Int(),
          .name = row[1].Text().left(common::kNameLength),
          .taxGroup = row[2].Int(),
          .category = row[3].Int(),
          .excise = excise >= ExciseKind::None && excise <= ExciseKind::NonFiscal ? excise : ExciseKind::None,
          .ukt = row[5].Text().trimmed()};
}

std::optional<Goods> FindGoods(db::Connection& db, int code) { return FirstGoods(db, "COD=?", code); }

std::optional<Goods> FindGoodsByBarcode(db::Connection& db, const QString& barcode) {
  // A stored "0" means no barcode, so searching for it would find an unrelated item. BINARY makes
  // the comparison below exact, including upper and lower case.
  if (barcode.isEmpty() || barcode == "0") return std::nullopt;
  return FirstGoods(db, "BARCODE = BINARY ?", barcode);
}

std::optional<int> FindCodeByBarcodePart(db::Connection& db, const QString& fragment) {
  // MIN returns one row even when nothing matches, with NULL in it; among several matches the
  // lowest code wins.
  return db
      .Query("SELECT MIN(COD) FROM TOVAR WHERE BARCODE<>'0' AND " + db::CyrillicLike("BARCODE"),
             {db::Containing(fragment)})
      .Scalar()
      .OptionalInt();
}

std::vector<NamedCode> FindNamesContaining(db::Connection& db, const QString& fragment) {
  std::vector<NamedCode> found;
  for (const db::Row row : db.Query("SELECT NAME,COD FROM TOVAR WHERE " + db::CyrillicLike("NAME") +
                                        " ORDER BY " + db::Cyrillic("NAME") + ",COD",
                                    {db::Containing(fragment)})) {
    // An item has a row for each of its barcodes.
    if (found.empty() || found.back().code != row[1].Int()) found.push_back({row[0].Text(), row[1].Int()});
  }
  return found;
}

db::Recordset ListPricedGoods(db::Connection& db) {
  return db.Query(
      QString("SELECT COD,NAME,ROUND(PRISE/100,2) FROM TOVAR WHERE PRISE>0 AND %1 ORDER BY %2,COD")
          .arg(common::kMainGoodsRow, db::Cyrillic("NAME")));
}

int HotKeyGoods(db::Connection& db, int digit) {
  return db.Query("SELECT CODE FROM HOTKEYS WHERE ID=?", {digit}).Scalar().Int();
}

Decimal PortionQty(const Decimal& quantity, int portion) {
  // A portion is in thousandths: quantity 2 with portion 250 gives 0.5. Portions of 1 or less
  // leave the quantity unchanged.
  return portion > 1 ? quantity * Decimal::Scaled(portion, 3) : quantity;
}

}  // namespace pos
