// A grocery that keeps its stock in the register, with one desk and the back office, on a clock that the
// tests move: where the journeys of the shown stock start.
#pragma once

#include <functional>

#include "platform/values/dates.h"
#include "support/desk/grocery.h"
#include "support/office/back_office.h"

namespace support {

class StockGrocery : public Grocery {
 protected:
  static constexpr int kBreadCode = 1;
  static constexpr int kMilkCode = 2;

  static QDateTime At(const QString& moment) { return ParseDateTime(moment).value(); }
  void GoTo(const QString& moment) { office.machine.clock.now = At(moment); }

  /// Sells at the desk. The desk books at the server's time, so the lines that it booked are then dated as of
  /// `moment`.
  void Sell(const QString& moment, int code, const QString& quantity) {
    BookAt(moment, [&] {
      desk.Enter(code, quantity);
      desk.PayCash();
    });
  }
  /// Sells and takes the goods back at the desk, which takes back only what it sold that day; both are then
  /// dated as of `moment`.
  void SellAndTakeBack(const QString& moment, int code, const QString& quantity) {
    BookAt(moment, [&] {
      desk.Enter(code, quantity);
      desk.PayCash();
      desk.Enter(code, quantity);
      desk.Choose("mnuBack");
    });
  }
  void BookAt(const QString& moment, const std::function<void()>& book) {
    const QString before = shop.Value("SELECT IFNULL(MAX(ID),0) FROM PROD");
    book();
    shop.db.Execute("UPDATE PROD SET DATETIME=? WHERE ID>?", {At(moment), before.toLongLong()});
  }

  /// What the desk's goods list and the catalog show of the item; they must agree.
  QString Shown(int code) {
    Tick(desk.Window(), "Timer2");
    const QString desk = RowOf(GridRows(this->desk.Window(), "DataGrid1"), code).section('|', 2, 2);
    office.OpenTab("sprav");
    const QString catalog =
        RowOf(GridRows(Child(office.window, "FrameSprav"), "DataGrid1"), code).section('|', 3, 3);
    EXPECT_EQ(desk, catalog) << "goods " << code;
    return catalog;
  }
  QString Register(int code) {
    return shop.Value(
        "SELECT ROUND(OSTKOL/1000,3) FROM REGISTR WHERE RUN=1 AND COD=? ORDER BY DATEDOC DESC,ID DESC"
        " LIMIT 1",
        {code});
  }

  /// "Обновить остатки из регистра".
  void RefreshCatalog() {
    office.OpenTab("sprav");
    Click(Child(office.window, "FrameSprav"), "CmdRefrTov");
  }

  static QString RowOf(const QStringList& rows, int code) {
    for (const QString& row : rows) {
      if (row.section('|', 0, 0) == QString::number(code)) return row;
    }
    return "none";
  }

  BackOffice office{shop};
};

}  // namespace support
