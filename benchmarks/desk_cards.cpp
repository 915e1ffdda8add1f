// Discount cards at the cash desk.

#include "harness/bench.h"
#include "harness/busy_desk.h"

namespace {

using namespace support;
using bench::Duration;

constexpr int kRuns = 41;
constexpr int kLinesPerReceipt = 20;

/// A card on a receipt of 20 lines. The cards alternate between a percent and a kind of card.
Duration CardScan(Shop& shop, const bench::ShopSize& size) {
  bench::BusyDesk desk(shop);
  for (int line = 1; line <= kLinesPerReceipt; ++line)
    desk.Scan(bench::GoodsBarcode(line * 7919 % size.goods + 1));
  int scans = 0;
  return bench::MedianOf(
      [&] {
        const int card = ++scans * 7919 % size.cards + 1;
        Press(Qt::Key_B, Qt::ControlModifier);
        Type(bench::CardBarcode(card));
        const Duration taken = bench::Time([] { Press(Qt::Key_Return); });
        EXPECT_EQ(desk.State().receipt.Card()->DkRez, card);
        EXPECT_NE(desk.Text("TextSkid"), desk.Total());
        return taken;
      },
      kRuns);
}

const bench::Row kCardScan("card-scan", [](bench::Shops& shops) {
  return bench::Compare(CardScan(shops.Large(), shops.largeSize), CardScan(shops.Small(), shops.smallSize),
                        2);
});

}  // namespace
