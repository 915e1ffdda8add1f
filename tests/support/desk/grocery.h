// A small grocery with one cash desk: where most of the desk's tests start.
#pragma once

#include <gmock/gmock.h>

#include "support/desk/cash_desk.h"

namespace support {

/// Nobody is logged in yet, so a test can first change the shop's settings. Each item's barcode is "48" and
/// its code.
class Grocery : public testing::Test {
 protected:
  static constexpr const char* kBread = "481";       ///< 12,50
  static constexpr const char* kMilk = "482";        ///< 35,90; also "4820"
  static constexpr const char* kVodka = "483";       ///< 100,00; excise goods of tax group 2
  static constexpr const char* kCigarettes = "484";  ///< 40,00
  static constexpr const char* kCake = "485";        ///< 100,00; in three parts
  static constexpr const char* kBag = "486";         ///< 1,00; never on the fiscal receipt

  Grocery() {
    using enum common::ExciseKind;
    shop.AddGoods({.code = 1, .name = "Хлеб белый", .price = "12,50", .barcode = kBread, .stock = "10"});
    shop.AddGoods(
        {.code = 2, .name = "Молоко 2,5% 1л", .price = "35,90", .barcode = kMilk, .extraBarcodes = {"4820"}});
    shop.AddGoods(
        {.code = 3, .name = "Водка", .price = "100", .barcode = kVodka, .taxGroup = 2, .excise = Excise});
    shop.AddGoods(
        {.code = 4, .name = "Сигареты", .price = "40", .barcode = kCigarettes, .excise = Cigarettes});
    shop.AddGoods({.code = 5, .name = "Торт 'Прага'", .price = "100", .barcode = kCake, .parts = 3});
    shop.AddGoods({.code = 6, .name = "Пакет", .price = "1", .barcode = kBag, .excise = NonFiscal});
  }

  void GiveAutomaticDiscount(int percent, int from) {
    shop.db.Execute("UPDATE CONST SET N1=1, N2=?, N3=? WHERE COD=1", {percent, from});
  }
  QString Told() { return desk.prompts.TakeMessage(); }

  Shop shop;
  CashDesk desk{shop};
};

}  // namespace support
