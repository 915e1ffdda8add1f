#include "backoffice/catalog/picker_list.h"

#include "common/goods_rows.h"
#include "platform/db/sql.h"

namespace backoffice {

db::Recordset ReadPickerList(db::Connection& db, PickerColumn sortBy) {
  const QString orders[] = {"COD", db::Cyrillic("NAME"), "BARCODE", "PRISE", "OST-KOL", "N5"};
  return db.Query(
      QString("SELECT COD,NAME,BARCODE,PRISE/100,(OST-KOL)/1000,N5/1000 FROM TOVAR WHERE %1 ORDER BY %2,COD")
          .arg(common::kMainGoodsRow, orders[static_cast<size_t>(sortBy)]));
}

}  // namespace backoffice
