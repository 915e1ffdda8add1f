// The cash desk's keys on a long receipt: each must answer as quickly as on a short one.

#include <QScopeGuard>

#include <chrono>

#include "harness/bench.h"
#include "harness/busy_desk.h"
#include "pos/core/receipt_table.h"
#include "pos/touch/goods_tile.h"

namespace {

using namespace support;
using bench::BusyDesk;
using bench::Duration;

constexpr int kRuns = 21;
/// The longest receipt that a key must answer at once on.
constexpr int kLongReceipt = 1000;
/// Half above it, half below.
constexpr int kFirstLines = kLongReceipt - kRuns / 2;
constexpr double kKeyLimitMs = 16;

/// Goods that no receipt here holds yet, different for each `n`.
int FreshGoods(int n, const bench::ShopSize& size) { return (10'000 + n * 7919) % size.goods + 1; }

/// Gives the desk's open receipt `lines` lines of different goods, as the desk writes them, and shows them.
void FillReceipt(BusyDesk& desk, Shop& shop, const bench::ShopSize& size, int lines, int& fresh) {
  pos::ReceiptTable open(shop.db, bench::kTerminals[0]);
  open.Clear();
  for (int line = 1; line < lines; ++line) {
    const pos::Goods goods = pos::FindGoods(shop.db, FreshGoods(++fresh, size)).value();
    open.Insert({goods, Quantity::FromUnits(1), goods.retail, goods.retail});
  }
  desk.Scan(bench::GoodsBarcode(FreshGoods(++fresh, size)));  // the desk reads the receipt again
  EXPECT_EQ(desk.Lines().size(), lines);
}

Duration TimeKey(Qt::Key key) {
  return bench::Time([key] { Press(key); });
}

/// A scan of goods that the receipt does not hold yet, on a receipt of about `lines` lines.
Duration ScanOn(Shop& shop, const bench::ShopSize& size, int lines) {
  BusyDesk desk(shop);
  int fresh = 0;
  FillReceipt(desk, shop, size, lines, fresh);
  return bench::MedianOf(
      [&] {
        const qsizetype before = desk.Lines().size();
        Press(Qt::Key_B, Qt::ControlModifier);
        Type(bench::GoodsBarcode(FreshGoods(++fresh, size)));
        const Duration taken = TimeKey(Qt::Key_Return);
        EXPECT_EQ(desk.Lines().size(), before + 1);
        return taken;
      },
      kRuns);
}

/// Scans as ScanOn's, taken in turn on a receipt of `lines` lines and on one of as many as the receipt's grid
/// shows at once, on one desk: its open receipt is put back to each by SQL before a scan, which reads it
/// again, and the scan after that one is timed.
bench::Medians ScansInTurn(Shop& shop, const bench::ShopSize& size, int lines) {
  BusyDesk desk(shop);
  int fresh = 0;
  const QString open = QString("CHECK%1").arg(bench::kTerminals[0]);
  const int screen = Child<forms::DataGrid>(desk.Window(), "DataGrid2")->ScreenRows() - kRuns / 2;
  const struct {
    const char* aside;
    int lines;
  } receipts[] = {{"LONG_RECEIPT", lines}, {"FLAT_RECEIPT", std::max(1, screen)}};
  for (const auto& [aside, count] : receipts) {
    FillReceipt(desk, shop, size, count, fresh);
    shop.db.Execute(QString("CREATE TEMPORARY TABLE %1 SELECT * FROM %2").arg(aside, open));
  }
  const auto scanOn = [&](const QString& aside) {
    return [&, aside] {
      shop.db.Execute("DELETE FROM " + open);
      shop.db.Execute(QString("INSERT INTO %1 SELECT * FROM %2").arg(open, aside));
      desk.Scan(bench::GoodsBarcode(FreshGoods(++fresh, size)));
      EXPECT_EQ(desk.Lines().size(), shop.Count(aside) + 1);
      Press(Qt::Key_B, Qt::ControlModifier);
      Type(bench::GoodsBarcode(FreshGoods(++fresh, size)));
      return TimeKey(Qt::Key_Return);
    };
  };
  const bench::Medians medians = bench::InTurn(scanOn(receipts[0].aside), scanOn(receipts[1].aside), kRuns);
  for (const auto& receipt : receipts) shop.db.Execute(QString("DROP TEMPORARY TABLE ") + receipt.aside);
  return medians;
}

// The same scan on a receipt that just fills its grid costs what a scan must: drawing the grids full is most
// of it.
const bench::Row kScanFlat("scan-flat", [](bench::Shops& shops) {
  const int lines = shops.tiny ? 50 : kFirstLines;
  return bench::Compare(ScansInTurn(shops.Large(), shops.largeSize, lines), 2);
});

// A scan by itself takes most of a frame even on a short receipt, so from run to run the machine spreads its
// figure on a long one over the frame, while its ratio to the short one's hardly moves: scan-flat judges it,
// and this row only shows what it takes.
const bench::Row kScanLong("scan-1000", [](bench::Shops& shops) {
  const int lines = shops.tiny ? 50 : kFirstLines;
  return bench::Shown(ScanOn(shops.Large(), shops.largeSize, lines).count(), "ms");
});

// The goods code typed on the numeric pad, the goods taken and the quantity typed: the last Enter enters it.
const bench::Row kCodeLong("code-1000", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  BusyDesk desk(shop);
  int fresh = 0;
  FillReceipt(desk, shop, shops.largeSize, shops.tiny ? 50 : kFirstLines, fresh);
  const Duration key = bench::MedianOf(
      [&] {
        const qsizetype before = desk.Lines().size();
        TypeOnPad(QString::number(FreshGoods(++fresh, shops.largeSize)));
        Press(Qt::Key_Enter);
        Press(Qt::Key_Enter);
        Type("2");
        const Duration taken = TimeKey(Qt::Key_Enter);
        EXPECT_EQ(desk.Lines().size(), before + 1);
        return taken;
      },
      kRuns);
  return bench::AtMost(key.count(), kKeyLimitMs, "ms");
});

// A tap on a tile, whose goods are already in the receipt.
const bench::Row kTileLong("tile-1000", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::TouchMode touch(shop);
  BusyDesk desk(shop);
  int fresh = 0;
  FillReceipt(desk, shop, shops.largeSize, shops.tiny ? 50 : kLongReceipt, fresh);
  Click(desk.Window(), "CmdG1");
  QWidget* const screen = Child(desk.Window(), "frmKeys");
  int taps = 0;
  const Duration tap = bench::MedianOf(
      [&] {
        auto* const tile = Child<pos::CmdKeyMax>(screen, QString("CmdK(%1)").arg(++taps % 30 + 1));
        const QString before = desk.Total();
        const Duration taken = bench::Time([&] { Click(tile); });
        EXPECT_NE(desk.Total(), before);
        return taken;
      },
      kRuns);
  return bench::AtMost(tap.count(), kKeyLimitMs, "ms");
});

// OK in the payment dialog, from a receipt of a thousand lines to the desk ready for the next, without the
// booking: what the server does to book a thousand durable lines is more than a frame by itself, and
// `booking-1000` holds it to its bare statements. The rest, reading back, printing and drawing, must fit a
// frame.
const bench::Row kPayLong("pay-1000", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  BusyDesk desk(shop);
  db::Connection& db = desk.State().db;
  std::chrono::steady_clock::time_point begun, committed;
  int transactions = 0;
  db.Observe(
      [&](const QString& sql) {
        if (sql != "START TRANSACTION") return;
        begun = std::chrono::steady_clock::now();
        ++transactions;
      },
      [&](const QString& sql) {
        if (sql == "COMMIT") committed = std::chrono::steady_clock::now();
      });
  const auto stopObserving = qScopeGuard([&] { db.Observe({}); });
  int fresh = 0;
  const Duration pay = bench::MedianOf(
      [&] {
        FillReceipt(desk, shop, shops.largeSize, shops.tiny ? 50 : kLongReceipt, fresh);
        Press(Qt::Key_F2);
        begun = committed = {};
        transactions = 0;
        const Duration taken = TimeKey(Qt::Key_Return);
        EXPECT_TRUE(desk.Lines().isEmpty());
        EXPECT_EQ(transactions, 1) << "the booking is not the key's one transaction";
        EXPECT_LT(begun, committed);
        return taken - Duration(committed - begun);
      },
      bench::kUsualRuns);
  return bench::AtMost(pay.count(), kKeyLimitMs, "ms");
});

}  // namespace
