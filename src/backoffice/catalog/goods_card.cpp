/*
 * Converts goods between rows of TOVAR, GoodsValues and the texts on the goods card, and saves the
 * card. A card comes from NewGoodsCard, CopyGoodsCard or ReadGoodsCard, TextsOf gives what it
 * shows, and SaveTovCard turns the typed texts back through ValuesOf. ValuesOf treats most fields
 * as changed only if their text differs from what TextsOf gives, so these two functions must be
 * altered together. A code can have several rows with a barcode each, and a save keeps the columns
 * in kSharedColumns equal on all of them.
 */
#include "backoffice/catalog/goods_card.h"

#include <algorithm>

#include "backoffice/catalog/numbering.h"
#include "backoffice/catalog/refusal.h"
#include "common/goods_rows.h"
#include "platform/db/sql.h"

namespace backoffice {
namespace {

// A deleted item leaves its sold lines and its register rows behind: an item that took its code would take
// its stock and its sales with it.
constexpr const char* kGoodsCodesKeptIn[] = {"PROD", "REGISTR"};
constexpr Numbering kGoodsCodes{"TOVAR", "COD", kGoodsCodesKeptIn};
// Stands in the table for a missing barcode. TextsOf shows it as blank, ValuesOf turns a blank
// back into it, and any number of goods may have it.
constexpr const char* kNoBarcode = "0";
constexpr int kHighestTaxRate = 255;

/// The columns that are the same on every row of a code.
constexpr const char* kSharedColumns = "NAME,PRISE,UKT,REZ,NDS,N1,N2,N4,N5,N7,N6";

// The order must match kSharedColumns exactly, including N7 (portion) ahead of N6 (service),
// because values and columns meet by position.
db::Values SharedValues(const GoodsValues& goods) {
  return {goods.name,     goods.price,     goods.ukt,   goods.category, goods.taxRate, goods.excise,
          goods.location, goods.scaleCode, goods.parts, goods.portion,  goods.service};
}

// A name's position in its list is its code. A name that is not in the list gives -1 from indexOf
// and so becomes 0.
int CodeOf(const QStringList& names, const QString& name) {
  return std::max(0, static_cast<int>(names.indexOf(name)));
}

// The reverse of CodeOf, except that a code without a name is shown as it is: with four kitchens,
// "7" stays "7".
QString NameOf(const QStringList& names, const QString& code) {
  return names.value(ParseInteger(code).value_or(-1), code);
}

QString NumberText(std::optional<int> number) { return QString::number(number.value_or(0)); }

// Rounds before the test for zero, so 0.004 is refused like 0. A price of 12.345 becomes 12.35 and
// is returned as 1235.
int PriceIn(const GoodsTexts& typed) {
  const Decimal price = NumberIn(typed, &GoodsTexts::price).Rounded(2, Rounding::HalfAway);
  if (price == 0) {
    throw Refusal(&GoodsTexts::price, "Розничная цена не может быть равной нулю!\n\rВведите розничную цену!");
  }
  return WholeWithin(price * 100, &GoodsTexts::price);
}

GoodsValues ValuesOf(const GoodsTexts& typed, GoodsValues goods) {
  using T = GoodsTexts;
  // The comparison is between texts because a null and a 0 look alike on the card. A null category
  // shows as "0" and remains null unless the user types something else.
  const GoodsTexts shown = TextsOf(goods);
  // One differing field of those named is enough.
  const auto changed = [&](auto... fields) { return ((typed.*fields != shown.*fields) || ...); };
  const auto whole = [&](QString T::*field, auto... limits) {
    return WholeWithin(NumberIn(typed, field), field, limits...);
  };

  goods.price = PriceIn(typed);
  goods.name = typed.name;
  goods.barcode = typed.barcode.trimmed().isEmpty() ? kNoBarcode : typed.barcode.trimmed();
  goods.ukt = typed.ukt.trimmed();
  if (changed(&T::category)) goods.category = whole(&T::category);
  if (changed(&T::taxRate)) goods.taxRate = whole(&T::taxRate, 0, kHighestTaxRate);
  if (changed(&T::excise)) goods.excise = GetAkzCode(typed.excise);
  // Kitchen and workshop share one stored code, so a change to either computes it from both.
  if (changed(&T::kitchen, &T::workshop)) goods.location = GetLocCode(typed.kitchen, typed.workshop);
  // Without the tick the code becomes 0, whatever its box still holds, and TextsOf reads 0 as not
  // weighed.
  if (changed(&T::weighed, &T::scaleCode)) goods.scaleCode = typed.weighed ? whole(&T::scaleCode) : 0;
  // Stored in thousandths: 1.5 becomes 1500.
  if (changed(&T::parts)) goods.parts = WholeWithin(NumberIn(typed, &T::parts) * 1000, &T::parts);
  if (changed(&T::portion)) {
    goods.portion = whole(&T::portion);
    goods.parts = goods.parts.value_or(0);  // without parts the card would not show the portion again
  }
  // Only the presence of a value counts: 0 means ticked and null unticked.
  if (changed(&T::service)) goods.service = typed.service ? std::optional(0) : std::nullopt;
  return goods;
}

// Rows of the item's own code are no clash, so its main barcode may equal one of its extra ones.
void CheckBarcodeIsFree(db::Connection& db, const QString& barcode, int ownCode) {
  if (barcode == kNoBarcode) return;
  if (const int owner = GetCodByBarcode(db, barcode, ownCode); owner != 0) {
    throw Refusal(&GoodsTexts::barcode,
                  QString("Штрихкод НЕ уникален!\n\rон принадлежит товару с кодом %1").arg(owner));
  }
}

void InsertGoods(db::Connection& db, int code, const GoodsValues& goods) {
  db::Values row = SharedValues(goods);
  // After barcode and code come COD1 1, ID 0 and zero for both OST and KOL, so the item starts
  // without stock. This also holds for a deleted item that a save brings back.
  row.insert(row.end(), {goods.barcode, code, 1, 0, 0, 0, "00.00.0000"});
  db.InsertRows("TOVAR", QString(kSharedColumns) + ",BARCODE,COD,COD1,ID,OST,KOL,T1", {&row, 1});
}

/// False when the catalog has no such code.
bool UpdateGoods(db::Connection& db, int code, const GoodsValues& goods) {
  // FOR UPDATE keeps the main row locked until the transaction of SaveTovCard ends, so it cannot
  // be deleted or changed between this read and the UPDATE.
  const db::Recordset mainRow = db.Query(
      QString("SELECT COD1 FROM TOVAR WHERE COD=? AND %1 FOR UPDATE").arg(common::kMainGoodsRow), {code});
  // The false result sends SaveTovCard on to InsertGoods.
  if (mainRow.Empty()) return false;
  db::Values values = SharedValues(goods);
  values.insert(values.end(), {mainRow.Scalar().Int(), goods.barcode, code});
  // Writes the shared columns to every row of the code, but the barcode only where COD1 is that of
  // the main row; the other rows keep their extra barcodes. The replace turns "NAME,PRISE" into
  // "NAME=?,PRISE", and the next literal adds the last "=?".
  db.Execute("UPDATE TOVAR SET " + QString(kSharedColumns).replace(',', "=?,") +
                 "=?,BARCODE=IF(COD1=?,?,BARCODE) WHERE COD=?",
             values);
  return true;
}

}  // namespace

// In these three lists the position is the stored code. Reordering them or inserting a name in the
// middle would change the meaning of rows already saved.
QStringList KitchenNames() { return {"Бар", "Кухня-1", "Кухня-2", "Кухня-3"}; }
QStringList WorkshopNames() { return {"", "Цех-1", "Цех-2", "Цех-3"}; }
QStringList ExciseNames() { return {"", "АЛКОГОЛЬ", "СИГАРЕТЫ"}; }

// The kitchen is the tens digit if there is a workshop: "Кухня-2" with "Цех-3" gives 23, "Кухня-2"
// alone gives 2. The bar is 0 and drops any workshop. TextsOf takes the code apart by digits, so
// neither list can grow past code 9.
int GetLocCode(const QString& kitchen, const QString& workshop) {
  if (kitchen == KitchenNames().front()) return 0;
  const int kitchenCode = CodeOf(KitchenNames(), kitchen);
  const int workshopCode = CodeOf(WorkshopNames(), workshop);
  return workshopCode == 0 ? kitchenCode : kitchenCode * 10 + workshopCode;
}

int GetAkzCode(const QString& excise) { return CodeOf(ExciseNames(), excise); }

// MIN returns one row even if nothing matches, so there is a scalar to read; the caller takes 0 to
// mean that the barcode is free.
int GetCodByBarcode(db::Connection& db, const QString& barcode, int exceptCode) {
  return db.Query("SELECT MIN(COD) FROM TOVAR WHERE BARCODE = BINARY ? AND COD<>?", {barcode, exceptCode})
      .Scalar()
      .Int();
}

GoodsCard NewGoodsCard(db::Connection& db) { return {.code = kGoodsCodes.Next(db)}; }

std::optional<GoodsCard> ReadGoodsCard(db::Connection& db, int code) {
  const db::Recordset rows = db.Query(
      QString("SELECT %1,BARCODE FROM TOVAR WHERE COD=? AND %2").arg(kSharedColumns, common::kMainGoodsRow),
      {code});
  if (rows.Empty()) return std::nullopt;
  // Positions 0 to 10 follow kSharedColumns, and BARCODE comes after them as 11. A column added
  // there shifts these indexes.
  const db::Row row = rows[0];
  return GoodsCard{.code = code,
                   .isNew = false,
                   .values = {.name = row[0].Text(),
                              .price = row[1].Int64(),
                              .barcode = row[11].Text(),
                              .ukt = row[2].Text(),
                              .category = row[3].OptionalInt(),
                              .taxRate = row[4].OptionalInt(),
                              .excise = row[5].OptionalInt(),
                              .location = row[6].OptionalInt(),
                              .scaleCode = row[7].OptionalInt(),
                              .parts = row[8].OptionalInt(),
                              .portion = row[9].OptionalInt(),
                              .service = row[10].OptionalInt()}};
}

std::optional<GoodsCard> CopyGoodsCard(db::Connection& db, int code) {
  const std::optional<GoodsCard> source = ReadGoodsCard(db, code);
  if (!source) return std::nullopt;
  GoodsCard copy = NewGoodsCard(db);
  GoodsValues& goods = copy.values = source->values;
  // The source keeps its barcode, and a copy that carried it too would be refused on saving.
  goods.barcode = kNoBarcode;
  // A new item gets what its card shows where the source has no value.
  if (!goods.parts) goods.portion = 0;
  // Service is left out on purpose: null means unticked there, and a 0 would tick it.
  for (std::optional<int>* value : {&goods.category, &goods.taxRate, &goods.excise, &goods.location,
                                    &goods.scaleCode, &goods.parts, &goods.portion}) {
    *value = value->value_or(0);
  }
  return copy;
}

GoodsTexts TextsOf(const GoodsValues& goods) {
  // "23" gives kitchen 2 and workshop 3, while "2" is a kitchen without a workshop, as only two
  // digits contain one.
  const QString location = NumberText(goods.location);
  const QString barcode = goods.barcode.trimmed();
  return {.name = goods.name,
          .price = FormatNumber(Decimal::Scaled(goods.price, 2)),
          .barcode = barcode == kNoBarcode ? QString() : barcode,
          .category = NumberText(goods.category),
          .parts = FormatGeneral(Decimal::Scaled(goods.parts.value_or(0), 3)),
          .excise = NameOf(ExciseNames(), NumberText(goods.excise)),
          .ukt = goods.ukt.trimmed(),
          .taxRate = NumberText(goods.taxRate),
          .scaleCode = NumberText(goods.scaleCode),
          .kitchen = NameOf(KitchenNames(), location.left(1)),
          .workshop = location.size() == 2 ? NameOf(WorkshopNames(), location.right(1)) : QString(),
          .portion = NumberText(goods.parts ? goods.portion : 0),
          .service = goods.service.has_value(),
          .weighed = goods.scaleCode.value_or(0) != 0};
}

void SaveTovCard(db::Connection& db, const GoodsCard& card, const GoodsTexts& typed) {
  // The texts are checked before the transaction, so a wrong entry is refused without any database
  // work. Each retry after a deadlock then writes the same values.
  const GoodsValues goods = ValuesOf(typed, card.values);
  db::RetryOnDeadlock([&] {
    db::Transaction transaction(db);
    // Claimed inside the transaction, and again from card.code on each retry. The barcode check
    // follows because it needs the final code to leave out the item's own rows.
    const int code = card.isNew ? kGoodsCodes.Claim(db, card.code) : card.code;
    CheckBarcodeIsFree(db, goods.barcode, code);
    // An item that was deleted while its card was open comes back.
    if (card.isNew || !UpdateGoods(db, code, goods)) InsertGoods(db, code, goods);
    transaction.Commit();
  });
}

}  // namespace backoffice
