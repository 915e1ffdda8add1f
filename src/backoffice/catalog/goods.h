// The goods catalog TOVAR as a list, and deleting from it.
#pragma once

#include "platform/db/connection.h"

namespace backoffice {

enum class GoodsOrder { Name, Code, Price, Barcode };

/// The list's columns that are read by position.
inline constexpr int kGoodsCodeColumn = 0;
inline constexpr int kGoodsNameColumn = 1;

/// The statement of the list: one row for each goods code, with the barcode of its main row.
QString GoodsListSql(GoodsOrder order);
db::Recordset ReadGoodsList(db::Connection& db, GoodsOrder order);

/// Deletes the item with its extra barcodes. Whatever else refers to the code stays.
void DeleteTov(db::Connection& db, int code);
void DeleteAllGoods(db::Connection& db);

}  // namespace backoffice
