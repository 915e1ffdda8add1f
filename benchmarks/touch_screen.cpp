// The cash desk in touch mode: a tap on a goods tile.

#include "harness/bench.h"
#include "harness/busy_desk.h"
#include "pos/touch/goods_tile.h"

namespace {

using namespace support;
using bench::BusyDesk;
using bench::Duration;

constexpr int kRuns = 41;
constexpr int kLinesPerReceipt = 10;

// From the tap to the repainted receipt line, total and tile.
Duration TapTiles(Shop& shop) {
  const bench::TouchMode touch(shop);
  BusyDesk desk(shop);
  Click(desk.Window(), "CmdG1");
  QWidget* const screen = Child(desk.Window(), "frmKeys");
  int taps = 0;
  return bench::MedianOf(
      [&] {
        if (desk.Lines().size() == kLinesPerReceipt) {
          Click(screen, "CmdEnter");
          Press(Qt::Key_Return);
        }
        if (!screen->isVisible()) Click(desk.Window(), "CmdG1");
        auto* const tile = Child<pos::CmdKeyMax>(screen, QString("CmdK(%1)").arg(++taps % 30 + 1));
        const QString before = desk.Total();
        const Duration taken = bench::Time([&] { Click(tile); });
        EXPECT_NE(desk.Total(), before);
        EXPECT_FALSE(tile->LabelKol.isEmpty());
        return taken;
      },
      kRuns);
}

const bench::Row kTile("tile", [](bench::Shops& shops) {
  return bench::Compare(TapTiles(shops.Large()), TapTiles(shops.Small()), 1.5);
});

}  // namespace
