// A shop with a stock register and a few goods, and short ways to put documents into it.
#pragma once

#include <gtest/gtest.h>

#include "backoffice/stock/goods_document.h"
#include "common/register_tables.h"
#include "platform/values/dates.h"
#include "support/shop.h"

namespace backoffice {

inline QDateTime At(const QString& moment) { return ParseDateTime(moment).value(); }

inline PickedGoods Line(int code, const QString& quantity, const QString& price = "1") {
  return {code, support::Units(quantity), support::Sum(price)};
}

class StockTest : public testing::Test {
 protected:
  static constexpr int kBread = 1;
  static constexpr int kCheese = 2;
  static constexpr int kDelivery = 3;  ///< a service

  StockTest() {
    common::CreateRegisterTables(shop.db);
    shop.AddGoods(
        {.code = kBread, .name = "Хлеб", .price = "15,50", .barcode = "4820001", .extraBarcodes = {"0077"}});
    shop.AddGoods({.code = kCheese, .name = "Сыр д'Ор", .price = "200", .barcode = "AB-12"});
    shop.AddGoods({.code = kDelivery, .name = "Доставка", .price = "30", .stock = "5"});
    shop.db.Execute("UPDATE TOVAR SET N6=1 WHERE COD=?", {kDelivery});
  }

  /// Saves and posts a document, and returns its number.
  int Post(DocType type, const QString& date, std::initializer_list<PickedGoods> lines) {
    GoodsDocument document(shop.db, type);
    for (const PickedGoods& line : lines) document.Add(line);
    document.Save({At(date)}, At(date));
    document.Post();
    return document.Entry().DocNum;
  }

  QString RegisterRows(int doc) {
    return shop.Value("SELECT COD,KOL,SUMM,OSTKOL,RUN FROM REGISTR WHERE DOC=? ORDER BY ID", {doc});
  }

  support::Shop shop;
};

}  // namespace backoffice
