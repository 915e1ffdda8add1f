// The cash desk's start, and the road of one sale.

#include "harness/bench.h"
#include "harness/busy_desk.h"
#include "pos/admin/staff_list.h"
#include "pos/completion/sales_record.h"
#include "pos/core/receipt_table.h"

namespace {

using namespace support;
using bench::BusyDesk;
using bench::Duration;

constexpr int kRuns = 41;
constexpr int kLinesPerReceipt = 10;

/// Goods from all over the catalog, different for each `n`.
QString SomeBarcode(int n, const bench::ShopSize& size) {
  return bench::GoodsBarcode(n * 7919 % size.goods + 1);
}

// Each key is followed by the events that it causes, repainting included.
Duration TimeKey(Qt::Key key) {
  return bench::Time([key] { Press(key); });
}

Duration Scan(Shop& shop, const bench::ShopSize& size) {
  BusyDesk desk(shop);
  int scans = 0;
  return bench::MedianOf(
      [&] {
        if (desk.Lines().size() == kLinesPerReceipt) desk.PayCash();
        const QString before = desk.Total();
        Press(Qt::Key_B, Qt::ControlModifier);
        Type(SomeBarcode(++scans, size));
        const Duration taken = TimeKey(Qt::Key_Return);
        EXPECT_NE(desk.Total(), before);
        return taken;
      },
      kRuns);
}

const bench::Row kScan("scan", [](bench::Shops& shops) {
  return bench::Compare(Scan(shops.Large(), shops.largeSize), Scan(shops.Small(), shops.smallSize), 1.5);
});

Duration Close(Shop& shop, const bench::ShopSize& size) {
  BusyDesk desk(shop);
  int scans = 0;
  return bench::MedianOf(
      [&] {
        for (int line = 0; line < kLinesPerReceipt; ++line) desk.Scan(SomeBarcode(++scans, size));
        Press(Qt::Key_F2);
        const Duration taken = TimeKey(Qt::Key_Return);
        EXPECT_TRUE(desk.Lines().isEmpty());
        return taken;
      },
      kRuns / 2);
}

const bench::Row kClose("close", [](bench::Shops& shops) {
  return bench::Compare(Close(shops.Large(), shops.largeSize), Close(shops.Small(), shops.smallSize), 2);
});

// A desk that neither of the others uses, whose receipts are booked without a window.
constexpr int kBookingTerminal = bench::kTerminals[2];

/// Puts a receipt of `lines` lines into the desk's open receipt, as the desk writes them.
void OpenReceipt(Shop& shop, const bench::ShopSize& size, int lines, int& scans) {
  pos::ReceiptTable open(shop.db, kBookingTerminal);
  for (int line = 0; line < lines; ++line) {
    const pos::Goods goods = pos::FindGoods(shop.db, ++scans * 7919 % size.goods + 1).value();
    open.Insert({goods, Quantity::FromUnits(1), goods.retail, goods.retail});
  }
}

/// The booking of a paid receipt of `lines` lines, which is the database's part of the close, against the few
/// set-based bare statements that give the same rows.
bench::Result Booking(bench::Shops& shops, int lines, int runs, double limit) {
  Shop& shop = shops.Large();
  db::Connection desk(shop.ConnectionString());  // a connection of its own, as a desk has
  int scans = 0;
  const auto booking = [&] {
    OpenReceipt(shop, shops.largeSize, lines, scans);
    const pos::ReceiptTable open(shop.db, kBookingTerminal);
    const Duration taken = bench::BookPaidReceipt(desk, open, kBookingTerminal);
    EXPECT_EQ(open.Count(), 0);
    return taken;
  };
  const QString open = QString("CHECK%1").arg(kBookingTerminal);
  const QString terminal = QString::number(kBookingTerminal);
  const QString number = "(SELECT N4 FROM CONST WHERE COD=" + terminal + ")";
  const auto bare = [&](const bench::BareRun& run) {
    OpenReceipt(shop, shops.largeSize, lines, scans);
    const Duration taken = run({
        "START TRANSACTION",
        "SELECT COUNT(*) FROM " + open + " FOR UPDATE",  // locks the lines, as the desk must
        "SELECT N4 FROM CONST WHERE COD=" + terminal + " FOR UPDATE",
        "UPDATE CONST SET N4=N4+1 WHERE COD=" + terminal,
        "INSERT INTO PROD (COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,DATETIME,REZ,NUM,N1,N5,UKT) SELECT COD,NAME,"
        "KOL*1000,PRISE*1000,0,COST*1000," +
            terminal + ",2,NOW(),0," + number + ",N1,0,UKT FROM " + open,
        "UPDATE TOVAR JOIN (SELECT COD,SUM(KOL) AS SOLD FROM " + open +
            " GROUP BY COD) S USING (COD) SET KOL=IFNULL(KOL,0)+SOLD*1000",
        "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N5,N6) SELECT '        Чек',"
        "SUM(COST),0,SUM(COST),0,0," +
            terminal + ",2,NOW(),NOW()," + number + ",0,NULL FROM " + open,
        "DELETE FROM " + open,
        "COMMIT",
    });
    EXPECT_EQ(shop.Count(open), 0);
    return taken;
  };
  const bench::Medians medians = bench::MediansInTurn(shop, booking, bare, runs);
  return bench::Compare(medians, limit);
}

const bench::Row kBooking("booking",
                          [](bench::Shops& shops) { return Booking(shops, kLinesPerReceipt, kRuns, 2); });

// The same on the longest receipt that a key must answer at once on: the bare statements are the least that
// the payment's OK waits for, and more than a frame by themselves, so the booking may cost little more than
// they do; `pay-1000` holds the rest of the key to a frame.
const bench::Row kLongBooking("booking-1000", [](bench::Shops& shops) {
  return Booking(shops, shops.tiny ? 50 : 1000, bench::kUsualRuns, 1.5);
});

const bench::Row kSearchKey("search-key", [](bench::Shops& shops) {
  BusyDesk desk(shops.Large());
  const auto* goods = Child<forms::DataGrid>(desk.Window(), "DataGrid1");
  int searches = 0;
  const Duration key = bench::MedianOf(
      [&] {
        const QString letter = goods->Text(++searches * 7919 % goods->RowCount(), 1).left(1).toLower();
        Press(Qt::Key_Space);
        const Duration taken = bench::Time([&] { Type(letter); });
        EXPECT_TRUE(goods->Text(goods->CurrentRow(), 1).startsWith(letter, Qt::CaseInsensitive));
        Press(Qt::Key_Escape);
        return taken;
      },
      kRuns);
  return bench::Compare(key, bench::BareGoodsList(shops.Large()), 0.05);
});

const bench::Row kIdleRefresh("idle-refresh", [](bench::Shops& shops) {
  BusyDesk desk(shops.Large());
  const Duration longest = bench::MedianOf([&] {
    Duration worst{};
    for (int tick = 0; tick < 20; ++tick)
      worst = std::max(worst, bench::Time([&] { Tick(desk.Window(), "Timer2"); }));
    return worst;
  });
  return bench::Compare(longest, bench::BareGoodsList(shops.Large()), 0.1);
});

// A login by card is accepted at once. Checking a password is slow on purpose, and comes before what is
// measured.
const bench::Row kDeskStart("desk-start", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  // The first user's password card, as the staff window issues it.
  const QString card = pos::IssuePasswordCard(shop.db, 1, "98");
  const Duration start = bench::MedianOf([&] {
    CashDesk desk(shop);
    desk.Start();
    QWidget* const splash = Window("frmSplash1");
    Fill(Window("frmLogin"), "Combo1", "");
    Fill(Window("frmLogin"), "TxtPassword", card);
    Press(Qt::Key_Return);
    const Duration taken = bench::Time([&] { Tick(splash, "Timer2"); });
    desk.prompts.TakeMessages();
    EXPECT_GE(Child<forms::DataGrid>(Window("Form1"), "DataGrid1")->RowCount(), shops.largeSize.goods);
    return taken;
  });
  return bench::Compare(start, bench::BareGoodsList(shop), 2);
});

const bench::MemoryRow kDeskMemory("desk-memory", 250, [](Shop& large) {
  BusyDesk desk(large);
  for (int code = 1; code <= kLinesPerReceipt; ++code) desk.Scan(bench::GoodsBarcode(code));
  desk.PayCash();
  Click(desk.Window(), "CmdPrise");
  desk.LogIn(bench::FirstUser(large), bench::kPassword);
});

}  // namespace
