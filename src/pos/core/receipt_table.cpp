#include "pos/core/receipt_table.h"

namespace pos {
namespace {

template <class A>
A FromSingle(float stored) {
  return A::Round(Decimal::FromFloat(stored), 3, Rounding::HalfAway);
}

/// A single holds about seven digits, too few for a large cost. But a cost is nearly always the quantity
/// times the price, and that product is exact.
Money CostFromSingle(float stored, const ReceiptLine& line) {
  const Money product = RoundToKopeck(line.quantity * line.price);
  return product.Exact().ToFloat() == stored ? product : RoundToKopeck(Decimal::FromFloat(stored));
}

void CheckFits(const ReceiptLine& line) {
  if (FromSingle<Quantity>(line.quantity.Exact().ToFloat()) != line.quantity ||
      FromSingle<Money>(line.price.Exact().ToFloat()) != line.price ||
      CostFromSingle(line.cost.Exact().ToFloat(), line) != line.cost) {
    throw OutOfRange();
  }
}

}  // namespace

ReceiptTable::ReceiptTable(db::Connection& db, int number) : db_(db), name_(common::ReceiptTable(number)) {}

Lines ReceiptTable::Read() const { return Select(""); }

Lines ReceiptTable::ReadForUpdate() const { return Select(" FOR UPDATE"); }

int ReceiptTable::Count() const { return db_.Query("SELECT COUNT(*) FROM " + name_).Scalar().Int(); }

QString ReceiptTable::Digest(bool forUpdate) const {
  // Sums of every column that a line is read from, which numbers add up quickest. The rows come in the order
  // of entry, which sums do not tell apart, but only the desk itself inserts: what others do is remove or
  // change lines, and that changes a sum.
  const db::Recordset digest = db_.Query(
      "SELECT CONCAT_WS(':',COUNT(*),SUM(COD),BIT_XOR(COD),SUM(KOL),SUM(PRISE),SUM(COST),SUM(SKID),SUM(NDS),"
      "SUM(REZ),SUM(N1),SUM(CRC32(NAME)),SUM(CRC32(T1)),SUM(CRC32(UKT)),COUNT(NAME),COUNT(T1),COUNT(UKT)) FROM " +
      name_ + (forUpdate ? " FOR UPDATE" : ""));
  return digest.Scalar().Text();
}

Lines ReceiptTable::Select(const char* locking) const {
  Lines lines;
  // Selected as it is, a FLOAT arrives with only six digits.
  for (const db::Row row : db_.Query(
           "SELECT COD,NAME,NDS,REZ,N1,UKT,KOL+0e0,PRISE+0e0,COST+0e0,SKID,T1 FROM " + name_ + locking)) {
    ReceiptLine& line = lines.emplace_back(ReceiptLine{ToArticle(row)});
    line.quantity = FromSingle<Quantity>(row[6].Number().ToFloat());
    line.price = FromSingle<Money>(row[7].Number().ToFloat());
    line.cost = CostFromSingle(row[8].Number().ToFloat(), line);
    line.discountPercent = row[9].Int();
    line.note = row[10].Text();
  }
  return lines;
}

void ReceiptTable::Insert(const ReceiptLine& line) {
  CheckFits(line);
  db_.Execute("INSERT INTO " + name_ +
                  " (COD,NAME,KOL,PRISE,COST,NDS,REZ,SKID,N1,T1,UKT) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
              {line.code, line.name.left(common::kNameLength), line.quantity.Exact(), line.price.Exact(),
               line.cost.Exact(), line.taxGroup, line.category, line.discountPercent,
               static_cast<int>(line.excise), line.note, line.ukt});
}

// What ToArticle makes of the columns that Insert writes.
ReceiptLine ReceiptTable::AsStored(ReceiptLine line) {
  line.name = line.name.left(common::kNameLength);
  line.ukt = line.ukt.trimmed();
  if (line.excise < ExciseKind::None || line.excise > ExciseKind::NonFiscal) line.excise = ExciseKind::None;
  return line;
}

void ReceiptTable::UpdateFirst(const ReceiptLine& line) {
  CheckFits(line);
  db_.Execute("UPDATE " + name_ + " SET KOL=?, COST=? WHERE COD=? LIMIT 1",
              {line.quantity.Exact(), line.cost.Exact(), line.code});
}

void ReceiptTable::SetDiscount(int percent) { db_.Execute("UPDATE " + name_ + " SET SKID=?", {percent}); }

void ReceiptTable::SetDiscount(int percent, int code) {
  db_.Execute("UPDATE " + name_ + " SET SKID=? WHERE COD=?", {percent, code});
}

void ReceiptTable::Remove(int code) { db_.Execute("DELETE FROM " + name_ + " WHERE COD=?", {code}); }

void ReceiptTable::Clear() { db_.Execute("DELETE FROM " + name_); }

}  // namespace pos
