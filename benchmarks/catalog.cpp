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
/// be written: one bare UPDATE … JOIN of the sales after the last posted daily report's shift, the shop's
/// earlier days each having one, with each item's latest posted balance found by its own dive into the
/// register's index on goods, posting and time, which reads the row that none follows and no other; then a
/// bare fetch of the list. The shop's shift starts at midnight, and it has no services.
bench::Duration BareStockRefresh(Shop& shop, const bench::BareRun& run) {
  // The last report is found first, as a statement of its own, so that the sales are read from its end on by
  // their index on time.
  const QString lastReport =
      "SELECT MAX(DATEDOC) FROM JOURNAL WHERE DTYPE='Дневной Отчёт' AND RUN IS NOT NULL";
  const QString unreported = bench::Literal(shop.db.Query(lastReport).Scalar().DateTime().addSecs(3600));
  const QString balance =
      "IFNULL((SELECT OSTKOL FROM REGISTR R WHERE R.COD=T.COD AND R.RUN=1 ORDER BY R.DATEDOC DESC,R.ID DESC"
      " LIMIT 1),0)";
  shop.db.Execute("UPDATE TOVAR SET KOL=-1");
  QStringList statements = {
      "START TRANSACTION",
      lastReport,
      "UPDATE TOVAR T LEFT JOIN (SELECT COD,SUM(KOL) AS SOLD FROM PROD WHERE DATETIME>=" + unreported +
          " GROUP BY COD) S ON S.COD=T.COD SET T.KOL=IFNULL(S.SOLD,0),T.OST=" + balance +
          " WHERE NOT (T.KOL<=>IFNULL(S.SOLD,0) AND T.OST<=>" + balance + ")",
      "COMMIT",
  };
  const bench::Duration time = run(statements << BareCatalogList());
  EXPECT_EQ(shop.Count("TOVAR WHERE KOL=-1"), 0);
  return time;
}

// The refresh ends with the catalog shown again.
const bench::Row kStockRefresh("stock-refresh", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  shop.db.Execute("CREATE TEMPORARY TABLE FORMER SELECT COD,COD1,OST,KOL FROM TOVAR");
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
  const bench::Medians medians = bench::MediansInTurn(shop, refresh, floor);
  EXPECT_TRUE(shops.tiny || barPositions.size() > 3) << "the progress bar hardly moved";
  EXPECT_EQ(shop.Rows(stock), refreshed);

  shop.db.Execute("UPDATE TOVAR T JOIN FORMER F USING (COD,COD1) SET T.OST=F.OST,T.KOL=F.KOL");
  shop.db.Execute("DROP TEMPORARY TABLE FORMER");
  return bench::Compare(medians, 2);
});

}  // namespace
