/*
 * Moves the open receipt's lines into the table of `desk.RezervNum` and back. ToggleReserve counts
 * that table's rows to choose the direction. Both directions do their database work and reset the
 * receipt inside the callback given to ChangeReceipt, and set `RezervKlient` and `reservedLines`
 * after it has returned. Put writes amounts as whole thousandths, and Take turns them back into
 * exact values.
 */
#include "pos/receipt/reserve.h"

#include "common/schema.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

// Half-even rounding sends a tie to the even thousandth: 0.0125 is stored as 12, 1.5 as 1500.
std::int64_t InThousandths(const Decimal& value) { return value.ToScaled(3, Rounding::HalfEven); }

void Put(db::Connection& db, const QString& reserve, const Lines& lines) {
  std::vector<db::Values> rows;
  for (const ReceiptLine& line : lines) {
    rows.push_back({line.code, line.name, InThousandths(line.quantity), InThousandths(line.price),
                    InThousandths(line.cost), line.taxGroup, line.category, line.discountPercent,
                    static_cast<int>(line.excise), line.note, line.ukt});
  }
  // The column list must keep the order of the values pushed above.
  db.InsertRows(reserve, "COD,NAME,KOL,PRISE,COST,NDS,REZ,SKID,N1,T1,UKT", rows);
}

/// A single holds a large sum in thousandths only roughly; the product of quantity and price is exact.
Money CostOf(double stored, const ReceiptLine& line) {
  // Needs the line's quantity and price already filled in, so Take reads the cost after them.
  const Money product = RoundToKopeck(line.quantity * line.price);
  const Money read = RoundToKopeck(Decimal::Scaled(std::llround(stored), 3));
  // 200000.01 is 200000010 thousandths, which a float holds as 200000016 and which would be read
  // as 200000.02. The product gives the same float, so the exact 200000.01 is returned. A cost
  // that differs from the product, such as 9.00 for one piece at 10.00, fails the comparison and
  // is kept as stored.
  return static_cast<float>(product.Thousandths()) == static_cast<float>(stored) ? product : read;
}

Lines Take(db::Connection& db, const QString& reserve) {
  Lines lines;
  for (const db::Row row :
       db.Query("SELECT COD,NAME,NDS,REZ,N1,UKT,KOL+0e0,PRISE+0e0,COST+0e0,SKID,T1 FROM " + reserve +
                " FOR UPDATE")) {
    // The first six columns go to ToArticle and the rest are read by index, so the SELECT order is
    // fixed.
    ReceiptLine& line = lines.emplace_back(ReceiptLine{ToArticle(row)});
    line.quantity = Quantity::FromThousandths(std::llround(row[6].Number().ToDouble()));
    line.price = Money::FromThousandths(std::llround(row[7].Number().ToDouble()));
    line.cost = CostOf(row[8].Number().ToDouble(), line);
    line.discountPercent = row[9].Int();
    line.note = row[10].Text();
  }
  return lines;
}

}  // namespace

void ToggleReserve(Till& till) {
  till.desk.reservedLines = ReceiptTable(till.desk.db, till.desk.RezervNum).Count();
  till.desk.reservedLines > 0 ? RezervLoad(till) : RezervSave(till);
}

void RezervSave(Till& till) {
  Desk& desk = till.desk;
  if (desk.receipt.lines.empty()) return desk.Warn("Нельзя резервировать пустой чек!");
  const QString reserve = common::ReceiptTable(desk.RezervNum);
  // -1 stands for a retail receipt, 0 for a wholesale one without a client.
  int client = -1;
  int reserved = 0;
  ChangeReceipt(till, [&](ReceiptTable& table, Receipt& receipt) {
    db::Connection& db = desk.db;
    db.Execute("DELETE FROM " + reserve);
    Put(db, reserve, receipt.lines);
    // Size and client are taken before the receipt is emptied below.
    reserved = static_cast<int>(receipt.lines.size());
    client = receipt.OptMode ? receipt.KlientSel : -1;
    table.Clear();
    receipt = {};
  });
  desk.RezervKlient = client;
  desk.reservedLines = reserved;
  till.view.ShowReceipt();
  till.view.FocusGoods();
}

void RezervLoad(Till& till) {
  Desk& desk = till.desk;
  if (!desk.receipt.lines.empty()) return desk.Warn("Сначала необходимо очистить чек!");
  const QString reserve = common::ReceiptTable(desk.RezervNum);
  // Without `OptAccess` a wholesale reserve comes back in retail mode and its client is dropped.
  const bool wholesale = desk.settings.OptAccess && desk.RezervKlient >= 0;
  ChangeReceipt(till, [&](ReceiptTable& table, Receipt& receipt) {
    table.Clear();
    for (const ReceiptLine& line : Take(desk.db, reserve)) table.Insert(line);
    // The reserve is emptied after Take has read it.
    desk.db.Execute("DELETE FROM " + reserve);
    receipt = {.OptMode = wholesale, .KlientSel = wholesale ? desk.RezervKlient : 0};
  });
  desk.RezervKlient = -1;
  desk.reservedLines = 0;
  till.view.ShowReceipt();
  till.view.FocusGoods();
}

}  // namespace pos
