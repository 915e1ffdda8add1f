// The catalog page of the back office: saving a goods card and refreshing the stock, each up to a usable
// list.

#include <QProgressBar>

#include <set>

#include "backoffice/catalog/goods.h"
#include "harness/bench.h"
#include "support/office/back_office.h"

namespace {

using namespace support;

QWidget* OpenCatalog(BackOffice& office) {
  office.Launch();
  office.OpenTab("sprav");
  return Child(office.window, "FrameSprav");
}

bench::Duration BareCatalogList(const Shop& shop) {
  return bench::BareFetch(shop, backoffice::GoodsListSql(backoffice::GoodsOrder::Name));
}

const bench::Row kGoodsSave("goods-save", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  BackOffice office(shop);
  QWidget* const page = OpenCatalog(office);
  auto* const list = Child<forms::DataGrid>(page, "DataGrid1");
  int price = 100;
  const bench::Duration measured = bench::MedianOf([&] {
    list->MoveLast();  // finding this name again takes longest
    const int row = list->CurrentRow();
    Click(page, "CmdShow");
    QWidget* const card = Window("frmPLU");
    Type(QString::number(++price));
    const bench::Duration time = bench::Time([&] { Click(card, "OKButton"); });
    EXPECT_EQ(list->Text(row, 2), QString("%1,00").arg(price));
    return time;
  });
  return bench::Compare(measured, BareCatalogList(shop), 1.5);
});

const bench::Row kStockRefresh("stock-refresh", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  shop.db.Execute("CREATE TEMPORARY TABLE FORMER SELECT COD,COD1,OST,KOL FROM TOVAR");
  BackOffice office(shop);
  QWidget* const page = OpenCatalog(office);
  std::set<int> barPositions;
  const QObject watcher;
  QObject::connect(Child<QProgressBar>(page, "ProgressBar1"), &QProgressBar::valueChanged, &watcher,
                   [&](int position) { barPositions.insert(position); });

  const bench::Duration measured = bench::MedianOf([&] {
    shop.db.Execute("UPDATE TOVAR SET KOL=-1");  // the worst case: every row has to be written
    barPositions.clear();
    return bench::Time([&] { Click(page, "CmdRefrTov"); });
  });
  EXPECT_EQ(shop.Count("TOVAR WHERE KOL=-1"), 0);
  EXPECT_TRUE(shops.tiny || barPositions.size() > 3) << "the progress bar hardly moved";

  shop.db.Execute("UPDATE TOVAR T JOIN FORMER F USING (COD,COD1) SET T.OST=F.OST,T.KOL=F.KOL");
  shop.db.Execute("DROP TEMPORARY TABLE FORMER");
  return bench::Compare(measured, BareCatalogList(shop), 10);
});

}  // namespace
