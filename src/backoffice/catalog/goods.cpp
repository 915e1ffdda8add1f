/*
 * Builds and runs the statement of the goods list, and deletes goods from TOVAR by code or all at
 * once.
 */
#include "backoffice/catalog/goods.h"

#include "common/goods_rows.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

// Each key ends in the unique list code, so goods of equal name or price keep the same order from
// one read to the next.
QString SortKeyOf(GoodsOrder order) {
  switch (order) {
    case GoodsOrder::Name: return db::Cyrillic("NAME") + ",COD";
    case GoodsOrder::Price: return "PRISE,COD";
    case GoodsOrder::Barcode: return "BARCODE,COD";
    case GoodsOrder::Code: break;
  }
  return "COD";
}

}  // namespace

QString GoodsListSql(GoodsOrder order) {
  // Prices are stored in hundredths and stock in thousandths: PRISE 1250 is listed as 12.50, OST
  // 5000 less KOL 1500 as 3.500. COD and NAME must stay in front, where kGoodsCodeColumn and
  // kGoodsNameColumn expect them.
  return "SELECT COD,NAME,ROUND(PRISE/100,2),ROUND((OST-KOL)/1000,3),NDS,N1,N2,REZ,N4,N5/1000,N7,BARCODE,UKT"
         " FROM TOVAR WHERE " +
         QString(common::kMainGoodsRow) + " ORDER BY " + SortKeyOf(order);
}

db::Recordset ReadGoodsList(db::Connection& db, GoodsOrder order) { return db.Query(GoodsListSql(order)); }

void DeleteTov(db::Connection& db, int code) { db.Execute("DELETE FROM TOVAR WHERE COD=?", {code}); }

void DeleteAllGoods(db::Connection& db) { db.Execute("DELETE FROM TOVAR"); }

}  // namespace backoffice
