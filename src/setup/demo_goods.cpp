/*
 * Builds the demo shop's catalog from one literal table of shelves. DemoCatalog walks the table,
 * numbers the goods and copies onto them what their shelf says; DemoShelfNames walks it again for
 * the names alone, so both see the shelves in the same order. Nothing is kept between calls.
 * Barcodes are worked out on request from the finished code, so they make sense only for goods
 * that came out of DemoCatalog.
 */
#include "setup/demo_goods.h"

#include <QStringList>

namespace setup {
namespace {

using enum common::ExciseKind;

// Shelf 1 has the codes from 101, shelf 2 those from 201. A shelf with more than 100 goods would
// run into the codes of the next.
constexpr int kCodesPerShelf = 100;
constexpr int kWholesalePercent = 90;

// TOVAR.N2: the bar, kitchen 1, and the first workshop of kitchen 1.
constexpr int kBar = 0;
constexpr int kKitchen = 1;
constexpr int kBakery = 11;

// What the goods of one shelf have in common. The table names these fields by designated
// initializers, which C++ accepts only in the order of declaration.
struct Shelf {
  const char* name;
  int category = 0;
  int localisation = kBar;
  bool wholesale = false;
  common::ExciseKind excise = None;
  const char* ukt = "";
  std::vector<DemoGoods> goods;
};

// clang-format off
std::vector<Shelf> Shelves() {
  // Position is identity here: a shelf's place gives its number and the goods' place on it their
  // code, so an entry put in the middle renumbers those after it. In the short form {name, price,
  // true} the third value is weighed. Kvass at 3000 a litre with a portion of 500 comes to 1500
  // kopecks a portion.
  return {
      {.name = "Выпечка", .category = 1, .localisation = kBakery, .goods = {
          {"Батон нарезной 450 г", 2150},
          {.name = "Хлеб ржаной 800 г", .priceKopecks = 3200, .parts = 2},
          {"Багет с чесноком", 2840},
          {"Лаваш тонкий", 1900},
          {"Булочка с маком", 1450},
          {"Круассан с шоколадом", 2600},
          {"Пирожок с капустой", 1600},
          {.name = "Пирог вишнёвый", .priceKopecks = 18400, .parts = 4},
          {.name = "Торт \"Медовик\"", .priceKopecks = 36000, .parts = 8}}},
      {.name = "Молочное", .category = 1, .wholesale = true, .goods = {
          {.name = "Молоко 2,5% 900 мл", .priceKopecks = 3890, .barcodes = 2},
          {"Кефир 1% 900 мл", 4100},
          {"Ряженка 4% 450 мл", 2760},
          {"Сметана 20% 350 г", 4850},
          {"Творог 9% 300 г", 6200},
          {.name = "Йогурт питьевой 290 г", .priceKopecks = 2940, .barcodes = 3},
          {"Масло сливочное 82% 200 г", 8990},
          {.name = "Яйца куриные, десяток", .priceKopecks = 5600, .parts = 10}}},
      {.name = "Овощи, фрукты", .category = 2, .wholesale = true, .goods = {
          {"Яблоки красные", 3200, true},
          {"Бананы", 6400, true},
          {"Апельсины", 7200, true},
          {"Лимоны", 8500, true},
          {"Картофель", 1800, true},
          {"Морковь", 2100, true},
          {"Лук репчатый", 1650, true},
          {"Помидоры", 9400, true},
          {"Огурцы", 7800, true}}},
      {.name = "Гастроном", .category = 2, .goods = {
          {"Сыр твёрдый 50%", 38000, true},
          {"Брынза", 24500, true},
          {"Колбаса варёная", 23600, true},
          {"Сосиски молочные", 19800, true},
          {"Филе куриное", 17900, true},
          {"Сельдь солёная", 15400, true},
          {"Пельмени домашние 800 г", 13500}}},
      {.name = "Бакалея", .wholesale = true, .goods = {
          {"Мука пшеничная 2 кг", 4600},
          {"Сахар 1 кг", 3400},
          {"Соль каменная 1 кг", 1480},
          {"Крупа гречневая 800 г", 4290},
          {"Рис круглый 800 г", 5100},
          {"Спагетти 400 г", 2880},
          {"Масло подсолнечное 850 мл", 6750},
          {"Горошек зелёный 420 г", 3900},
          {"Чай чёрный, 25 пакетиков", 4400},
          {"Кофе молотый 225 г", 14900}}},
      {.name = "Сладости", .category = 3, .wholesale = true, .goods = {
          {.name = "Шоколад молочный 90 г", .priceKopecks = 4500, .barcodes = 2},
          {"Печенье овсяное 300 г", 3820},
          {"Вафли лимонные 200 г", 2700},
          {"Цукерки \"М'ятні\" 150 г", 3150},
          {"Мороженое пломбир 80 г", 2400},
          {"Конфеты шоколадные", 28000, true}}},
      {.name = "Напитки", .category = 3, .wholesale = true, .goods = {
          {.name = "Вода минеральная 1,5 л", .priceKopecks = 1980, .barcodes = 2},
          {"Вода питьевая 0,5 л", 1200},
          {"Лимонад грушевый 1 л", 2650},
          {"Сок яблочный 1 л", 4800},
          {"Сок томатный 1 л", 5200},
          {.name = "Квас разливной", .priceKopecks = 3000, .portion = 500}}},
      {.name = "Кофейня", .category = 4, .goods = {
          {.name = "Эспрессо", .priceKopecks = 3000, .barcodes = 0},
          {.name = "Американо", .priceKopecks = 3500, .barcodes = 0},
          {.name = "Капучино", .priceKopecks = 4800, .barcodes = 0},
          {.name = "Какао", .priceKopecks = 4000, .barcodes = 0},
          {.name = "Морс клюквенный", .priceKopecks = 10000, .portion = 250}}},
      {.name = "Кухня", .category = 4, .localisation = kKitchen, .goods = {
          {.name = "Борщ со сметаной", .priceKopecks = 8500, .barcodes = 0},
          {.name = "Вареники с картофелем", .priceKopecks = 7800, .barcodes = 0},
          {.name = "Сырники с вареньем", .priceKopecks = 9200, .barcodes = 0},
          {.name = "Пицца с грибами", .priceKopecks = 24000, .parts = 4},
          {"Салат оливье", 21000, true}}},
      {.name = "Алкоголь", .category = 5, .excise = Excise, .ukt = "2208", .goods = {
          {"Водка \"Зимняя\" 0,5 л", 14500},
          {"Бренди \"Старый причал\" 0,5 л", 28900},
          {"Настойка клюквенная 0,5 л", 16200},
          {"Ликёр кофейный 0,5 л", 23400},
          {.name = "Бренди на разлив", .priceKopecks = 90000, .portion = 50}}},
      {.name = "Табак", .category = 5, .excise = Cigarettes, .ukt = "2402", .goods = {
          {"Сигареты \"Маяк\" синие", 9000},
          {"Сигареты \"Маяк\" красные", 9000},
          {"Сигареты \"Бриз\" тонкие", 10500}}},
      {.name = "Разное", .goods = {
          {"Пакет с ручками", 300},
          {"Спички", 200},
          {"Салфетки бумажные", 2200},
          {.name = "Бутылка залоговая", .priceKopecks = 500, .excise = NonFiscal},
          {.name = "Ящик залоговый", .priceKopecks = 6000, .excise = NonFiscal},
          {.name = "Доставка по району", .priceKopecks = 6000, .barcodes = 0, .service = true},
          {.name = "Подарочная упаковка", .priceKopecks = 3500, .barcodes = 0, .service = true}}},
  };
}
// clang-format on

}  // namespace

QString DemoGoods::Barcode(int row) const {
  // Seven fixed digits, the code padded to four and one digit of row make twelve, so the code must
  // stay below 10000 and the row below 10. Code 101, row 1 gives 482999001011 and, with the check
  // digit, 4829990010112.
  return barcodes == 0 ? "0" : Ean13(QString("4829990%1%2").arg(code, 4, 10, QChar('0')).arg(row));
}

std::vector<DemoGoods> DemoCatalog() {
  std::vector<DemoGoods> catalog;
  int number = 0;
  for (const Shelf& shelf : Shelves()) {
    int code = ++number * kCodesPerShelf;
    for (DemoGoods goods : shelf.goods) {
      goods.code = ++code;
      goods.shelf = number;
      goods.category = shelf.category;
      goods.localisation = shelf.localisation;
      goods.ukt = shelf.ukt;
      // A shelf without a kind leaves the goods their own, such as NonFiscal on the deposit
      // bottle.
      if (shelf.excise != None) goods.excise = shelf.excise;
      // Milk at 3890 kopecks gets 3501. Where wholesale stays 0, TryLine refuses the goods to a
      // wholesale client.
      if (shelf.wholesale) goods.wholesale = RoundToKopeck(goods.Price().Exact().Percent(kWholesalePercent));
      // Has to follow the copy from the table, where such goods still carry the default of one
      // barcode.
      if (goods.weighed || goods.portion != 0) goods.barcodes = 0;
      catalog.push_back(goods);
    }
  }
  return catalog;
}

// Name i belongs to the shelf numbered i + 1 in DemoGoods::shelf.
QStringList DemoShelfNames() {
  QStringList names;
  for (const Shelf& shelf : Shelves()) names << shelf.name;
  return names;
}

QString Ean13(const QString& digits) {
  int sum = 0;
  // The weights 1, 3, 1, 3 run from the left, which suits twelve digits. For 482999001011 the sum
  // is 17 + 3 * 27 = 98.
  for (int i = 0; i < digits.size(); ++i) sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
  // 98 leaves 8, so the check digit is 2. The outer % 10 turns 10 into 0 when the sum ends in 0.
  return digits + QString::number((10 - sum % 10) % 10);
}

}  // namespace setup
