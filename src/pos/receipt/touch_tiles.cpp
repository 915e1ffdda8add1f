/*
 * Reads what a touch panel shows from the database: panel names from CONST, and tiles from HOTKEYS
 * joined with the goods in TOVAR. The two text methods return an empty string where a tile has
 * nothing to show.
 */
#include "pos/receipt/touch_tiles.h"

#include "common/goods_rows.h"
#include "platform/values/number_text.h"
#include "pos/receipt/open_receipt.h"

namespace pos {

QString TileGoods::PortionCaption() const {
  constexpr int kWholeUnit = 1000;
  if (portion == 0 || portion == kWholeUnit) return {};
  // A portion of 500 is scaled by three places to 0.5.
  return "x " + FormatGeneral(Decimal::Scaled(portion, 3));
}

std::array<QString, common::kPanelsPerMenu> ReadPanelNames(db::Connection& db) {
  std::array<QString, common::kPanelsPerMenu> names;
  for (const db::Row row : db.Query("SELECT COD,T9 FROM CONST WHERE COD BETWEEN 1 AND ? ORDER BY COD",
                                    {common::kPanelsPerMenu})) {
    // COD counts from 1 and the array from 0. A panel without a row keeps an empty name.
    names.at(static_cast<size_t>(row[0].Int() - 1)) = row[1].Text();
  }
  return names;
}

std::vector<TileGoods> ReadTiles(db::Connection& db, common::PanelLevel keys) {
  // One row per goods, on its lowest key: the editor too takes the later keys of the same goods for copies.
  const db::Recordset rows =
      db.Query(QString("SELECT MIN(K.ID),TOVAR.COD,TOVAR.NAME,TOVAR.PRISE,TOVAR.N4,TOVAR.N7 FROM HOTKEYS K"
                       " JOIN TOVAR ON TOVAR.COD=K.CODE AND %1"
                       " WHERE TOVAR.PRISE>0 AND TOVAR.N3 IS NULL AND K.REZ=? AND K.LV=? AND K.CODE>0"
                       " GROUP BY TOVAR.COD,TOVAR.NAME,TOVAR.PRISE,TOVAR.N4,TOVAR.N7 ORDER BY 1")
                   .arg(common::kMainGoodsRow),
               {keys.panel, keys.level});
  std::vector<TileGoods> tiles;
  for (const db::Row row : rows) {
    // MIN(K.ID) is a key number across panels and levels; taking off `KeyId(0)` leaves the place
    // within this level. If `KeyId(0)` is 60, ID 61 becomes key 1. A missing portion becomes 0,
    // which PortionCaption shows as nothing.
    tiles.push_back({.key = row[0].Int() - keys.KeyId(0),
                     .code = row[1].Int(),
                     .name = row[2].Text().left(common::kNameLength),
                     .price = row[3].Hundredths<Money>(),
                     .weighed = row[4].OptionalInt() != 0,
                     .portion = row[5].OptionalInt().value_or(0)});
  }
  return tiles;
}

QString TileQuantity(const Lines& lines, int code) {
  // The emptiness test is made on the summed quantity, not on whether a line exists.
  const Quantity quantity = SumQtyInReceipt(lines, code);
  return quantity.IsZero() ? QString() : FormatGeneral(quantity);
}

}  // namespace pos
