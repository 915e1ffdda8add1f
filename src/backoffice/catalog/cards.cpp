/*
 * Numbers, reads, saves and deletes discount cards in DISCOUNT together with their holders in
 * DKHOLDER. SaveDKart checks the percent before it touches the database, then settles the number,
 * checks the barcode and writes card and holder in one transaction, which runs again as a whole
 * after a deadlock. A holder row is replaced by the card's number but looked up by its barcode, so
 * card and holder have to be saved together.
 */
#include "backoffice/catalog/cards.h"

#include "backoffice/catalog/numbering.h"
#include "backoffice/catalog/refusal.h"

namespace backoffice {
namespace {

constexpr Numbering kCardNumbers{"DISCOUNT", "REZ"};
constexpr int kHighestPercentOrKind = 999;

// Rounds before it checks the range: 999.4 passes as 999, 999.5 becomes 1000 and is refused, and
// -0.4 passes as 0.
int PercentIn(const CardTexts& typed) {
  const Decimal percent = NumberIn(typed, &CardTexts::percent).Rounded(0, Rounding::HalfAway);
  if (percent < 0) throw Refusal(&CardTexts::percent, "Скидка не может быть отрицательной!");
  if (percent > kHighestPercentOrKind) throw Refusal(&CardTexts::percent, "Проверьте скидку!");
  return percent.ToInt(Rounding::HalfAway);
}

// BINARY makes barcodes that differ only in case two different ones. The card's own row is left
// out by number, so saving a card with its old barcode is no clash.
void CheckBarcodeIsFree(db::Connection& db, const QString& barcode, int number) {
  // The column's own comparison overlooks trailing blanks, so those do not make a barcode another one.
  const db::Recordset others =
      db.Query("SELECT 1 FROM DISCOUNT WHERE BARCODE=? AND RTRIM(BARCODE) = BINARY RTRIM(?) AND NOT REZ<=>?",
               {barcode, barcode, number});
  if (!others.Empty()) throw Refusal(&CardTexts::barcode, "Дисконтная карта не уникальна!");
}

// Deletes first and then inserts, so clearing all three holder boxes removes the stored holder. An
// empty barcode does the same, as ReadDKHolder could not find such a row by its card.
void SaveDKHolder(db::Connection& db, int number, const CardTexts& typed) {
  const QString barcode = typed.barcode.trimmed();
  const CardHolder holder{typed.holderName.trimmed(), typed.holderAddress.trimmed(),
                          typed.holderPhone.trimmed()};
  db.Execute("DELETE FROM DKHOLDER WHERE ID=?", {number});
  if (barcode.isEmpty() || (holder.name + holder.address + holder.phone).isEmpty()) return;
  db.Execute("INSERT INTO DKHOLDER (ID,CARD,NAME,FNAME,ADRES,TEL) VALUES (?,?,?,?,?,?)",
             {number, barcode, holder.name, holder.name, holder.address, holder.phone});
}

}  // namespace

db::Recordset ReadCardList(db::Connection& db) {
  return db.Query("SELECT REZ,BARCODE,PROZ FROM DISCOUNT ORDER BY REZ,BARCODE");
}

// The number is a proposal that reserves no row; SaveDKart passes it to Claim and uses the number
// that comes back.
DiscountCard NewDKart(db::Connection& db) { return {.number = kCardNumbers.Next(db)}; }

std::optional<DiscountCard> ReadDKart(db::Connection& db, int number) {
  const db::Recordset rows = db.Query("SELECT BARCODE,PROZ FROM DISCOUNT WHERE REZ=?", {number});
  if (rows.Empty()) return std::nullopt;
  // The holder's texts stay empty here; they come from ReadDKHolder.
  return DiscountCard{
      number, false, {.barcode = rows[0][0].Text(), .percent = QString::number(rows[0][1].Int())}};
}

CardHolder ReadDKHolder(db::Connection& db, const QString& barcode) {
  // A deleted card leaves its holder behind; of two with one barcode the higher number is the later one.
  const db::Recordset rows = db.Query(
      "SELECT NAME,ADRES,TEL FROM DKHOLDER WHERE CARD = BINARY ? ORDER BY ID DESC", {barcode.trimmed()});
  return rows.Empty() ? CardHolder() : CardHolder{rows[0][0].Text(), rows[0][1].Text(), rows[0][2].Text()};
}

int SaveDKart(db::Connection& db, const DiscountCard& card, const CardTexts& typed) {
  const int percent = PercentIn(typed);
  return db::RetryOnDeadlock([&] {
    db::Transaction transaction(db);
    const int number = card.isNew ? kCardNumbers.Claim(db, card.number) : card.number;
    CheckBarcodeIsFree(db, typed.barcode, number);
    // Barcode, percent, number: this order serves the placeholders of both statements below.
    const db::Values values{typed.barcode, percent, number};
    // TOTAL and LASTCASH are missing from the UPDATE, which is how the accumulated total survives
    // a save. The INSERT with their starting values runs for a new card and for one that was
    // deleted while its dialog was open.
    if (db.Execute("UPDATE DISCOUNT SET BARCODE=?,PROZ=? WHERE REZ=?", values) == 0)
      db.Execute("INSERT INTO DISCOUNT (BARCODE,PROZ,REZ,TOTAL,LASTCASH) VALUES (?,?,?,1,'0')", values);
    if (typed.withHolder) SaveDKHolder(db, number, typed);
    transaction.Commit();
    return number;
  });
}

void DeleteDKart(db::Connection& db, int number) { db.Execute("DELETE FROM DISCOUNT WHERE REZ=?", {number}); }

// One transaction, so a failure at the second or third table leaves all three as they were.
void DeleteAllCards(db::Connection& db) {
  db::Transaction transaction(db);
  for (const char* table : {"DISCOUNT", "TOTALSKID", "DKHOLDER"}) db.Execute(QString("DELETE FROM ") + table);
  transaction.Commit();
}

}  // namespace backoffice
