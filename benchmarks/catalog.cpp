// The catalog page of the back office: saving a goods card and refreshing the stock, each up to a usable
// list.

#include <QProgressBar>

#include <set>

#include "backoffice/catalog/goods.h"
#include "harness/bench.h"
#include "harness/unreported.h"
#include "support/office/back_office.h"

namespace {

using namespace support;

QWidget* OpenCatalog(BackOffice& office) {
  office.Launch();
  office.OpenTab("sprav");
  return Child(office.window, "FrameSprav");
}

QStringList BareCatalogList() { return {backoffice::GoodsListSql(backoffice::GoodsOrder::Name)}; }

const bench::Row kGoodsSave("goods-save", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  BackOffice office(shop);
  QWidget* const page = OpenCatalog(office);
  auto* const list = Child<forms::DataGrid>(page, "DataGrid1");
  int price = 100;
  const auto save = [&] {
    list->MoveLast();  // finding this name again takes longest
    const int row = list->CurrentRow();
    Click(page, "CmdShow");
    QWidget* const card = Window("frmPLU");
    Type(QString::number(++price));
    const bench::Duration time = bench::Time([&] { Click(card, "OKButton"); });
    EXPECT_EQ(list->Text(row, 2), QString("%1,00").arg(price));
    return time;
  };
  return bench::Compare(bench::MediansInTurn(shop, save, BareCatalogList()), 1.5);
});

/// The least work that gives the catalog the same stock and shows it again, from the worst case, every row to
/// be written: one bare UPDATE … JOIN of the sales of the stretches that the program takes as unreported,
/// each line read once through the sold lines' index on time, and each item's latest posted balance found by
/// one dive into the register's first index, which reads the row that none follows and no other; then a bare
/// fetch of the list. Both indexes are named, so that no statistics turn the plan. The generated shops have
/// no services, whose counters would hold the running shift's sales.
bench::Duration BareStockRefresh(Shop& shop, const bench::BareRun& run) {
  shop.db.Execute("UPDATE TOVAR SET KOL=-1");
  const bench::Duration time = run(QStringList{bench::BareCatalogStock(shop)} << BareCatalogList());
  EXPECT_EQ(shop.Count("TOVAR WHERE KOL=-1"), 0);
  return time;
}

/// The refresh from the catalog's window, which ends with the catalog shown again, against its floor, their
/// runs taken in turn in the shop's present state.
bench::Result RefreshAgainstFloor(bench::Shops& shops, int runs) {
  Shop& shop = shops.Large();
  const bench::KeptStock kept(shop);
  BackOffice office(shop);
  QWidget* const page = OpenCatalog(office);
  std::set<int> barPositions;
  const QObject watcher;
  QObject::connect(Child<QProgressBar>(page, "ProgressBar1"), &QProgressBar::valueChanged, &watcher,
                   [&](int position) { barPositions.insert(position); });

  const QString stock = "SELECT COD,COD1,OST,KOL FROM TOVAR ORDER BY COD,COD1";
  QStringList refreshed;  // by the program, which the floor must give too
  const auto refresh = [&] {
    shop.db.Execute("UPDATE TOVAR SET KOL=-1");  // the worst case: every row has to be written
    barPositions.clear();
    return bench::Time([&] { Click(page, "CmdRefrTov"); });
  };
  const auto floor = [&](const bench::BareRun& run) {
    EXPECT_EQ(shop.Count("TOVAR WHERE KOL=-1"), 0);
    if (refreshed.isEmpty()) refreshed = shop.Rows(stock);
    return BareStockRefresh(shop, run);
  };
  const bench::Medians medians = bench::MediansInTurn(shop, refresh, floor, runs);
  EXPECT_TRUE(shops.tiny || barPositions.size() > 3) << "the progress bar hardly moved";
  EXPECT_EQ(shop.Rows(stock), refreshed);
  return bench::Compare(medians, 2);
}

const bench::Row kStockRefresh("stock-refresh", [](bench::Shops& shops) {
  return RefreshAgainstFloor(shops, bench::kUsualRuns);
});

// A refresh of 100,000 unreported lines takes seconds, and of 500,000 up to ten against today's code.
constexpr int kLongRefreshRuns = 3;

const bench::Row kStockRefresh100k("stock-refresh-100k", [](bench::Shops& shops) {
  const bench::MoreUnreported state(shops.Large(), bench::ScaledLines(shops, 100'000));
  return RefreshAgainstFloor(shops, kLongRefreshRuns);
});

const bench::Row kStockRefresh500k("stock-refresh-500k", [](bench::Shops& shops) {
  const bench::MoreUnreported state(shops.Large(), bench::ScaledLines(shops, 500'000));
  return RefreshAgainstFloor(shops, kLongRefreshRuns);
});

}  // namespace
