// The shift's own work at the cash desk: returns and the X report.

#include "harness/bench.h"
#include "harness/busy_desk.h"

namespace {

using namespace support;
using bench::Duration;

constexpr int kRuns = 21;
constexpr int kReturnLines = 10;

/// Goods from all over the catalog, different for each `n`.
QString SomeBarcode(int n, const bench::ShopSize& size) {
  return bench::GoodsBarcode(n * 7919 % size.goods + 1);
}

Duration Return(Shop& shop, const bench::ShopSize& size) {
  bench::BusyDesk desk(shop);
  int scans = 0;
  return bench::MedianOf(
      [&] {
        // What is taken back must have been sold today.
        const int first = scans;
        for (int line = 0; line < kReturnLines; ++line) desk.Scan(SomeBarcode(++scans, size));
        desk.PayCash();
        for (int line = 0; line < kReturnLines; ++line) desk.Scan(SomeBarcode(first + line + 1, size));
        const Duration time = bench::Time([&] { desk.Choose("mnuBack"); });
        EXPECT_TRUE(desk.Lines().isEmpty());
        return time;
      },
      kRuns);
}

const bench::Row kReturn("return", [](bench::Shops& shops) {
  return bench::Compare(Return(shops.Large(), shops.largeSize), Return(shops.Small(), shops.smallSize), 2);
});

const bench::Row kXReport("x-report", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  CashDesk desk(shop);
  desk.UseTerminal(bench::kLongShiftTerminal, bench::kLongShiftTerminal + 1);
  desk.LogIn(bench::FirstUser(shop), bench::kPassword);
  const Duration report = bench::Median([&] {
    Activate(desk.Window());
    Press(Qt::Key_F6);
  });
  EXPECT_EQ(desk.prompts.TakeMessage(), "");
  const Duration bare = bench::BareFetch(
      shop, QString("SELECT * FROM KASSA WHERE N4 IS NULL AND TER=%1").arg(bench::kLongShiftTerminal));
  return bench::Compare(report, bare, 3);
});

}  // namespace
