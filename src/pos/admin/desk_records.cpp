/*
 * Reads and empties the annulment log in SPION, and files voucher requests in VAUCHER.
 */
#include "pos/admin/desk_records.h"

#include "common/shop_settings.h"

namespace pos {

db::Recordset ReadAnnulmentLog(db::Connection& db) {
  return db.Query("SELECT COD,NAME,KOL,PRISE,DATETIME,TER,KAS FROM SPION");
}

void ClearAnnulmentLog(db::Connection& db) { db.Execute("DELETE FROM SPION"); }

bool HasVoucherTable(db::Connection& db) { return !db.Query("SHOW TABLES LIKE 'VAUCHER'").Empty(); }

void RequestVoucher(Desk& desk, const QString& card, Money amount) {
  db::Connection& db = desk.db;
  // The checks run from the service to the sum to the card, and all come before the insert, so a
  // refused request leaves no row.
  if (!HasVoucherTable(db)) throw Error("Бонусный сервис не подключен: нет таблицы VAUCHER!");
  if (!amount.IsPositive()) throw Error("Введите сумму больше нуля!");
  // BINARY makes the match exact, so letter case counts.
  if (db.Query("SELECT REZ FROM DISCOUNT WHERE BARCODE = BINARY ?", {card}).Empty())
    throw Error("Карта " + card + " не найдена!");
  // The percentages are copied into the row, and a missing setting counts as 0.
  const common::ShopSettings shop(db);
  db.Execute(
      "INSERT INTO VAUCHER (BAR,RST,BOT,USR,CHAT,DATV,VCHR,BON,LIM,RUN) VALUES (?,?,0,'0','0',?,?,?,?,0)",
      {card, desk.TermNum, desk.machine.clock.Now(), Decimal(amount),
       shop.Integer(common::setting::kBonusAccrualPercent).value_or(0),
       shop.Integer(common::setting::kBonusLimitPercent).value_or(0)});
}

}  // namespace pos
