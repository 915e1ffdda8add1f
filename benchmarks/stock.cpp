// Stock documents: posting must cost what the document holds, not what the shop does.

#include "backoffice/stock/goods_document.h"
#include "backoffice/stock/posting.h"
#include "harness/bench.h"
#include "support/office/back_office.h"

namespace {

using backoffice::DocType;
using namespace support;

constexpr int kInvoiceLines = 200;

/// Saves a purchase invoice of the first goods, among them those that every document moves.
int SaveInvoice(Shop& shop, const QDateTime& date) {
  std::vector<backoffice::CountedGoods> lines;
  for (int code = 1; code <= kInvoiceLines; ++code) lines.push_back({code, {}, Quantity::FromUnits(3)});
  backoffice::GoodsDocument invoice(shop.db, DocType::PurchaseInvoice);
  invoice.Import(lines);
  invoice.Save({date}, date);
  return invoice.Entry().DocNum;
}

/// Takes the newest document, which must have been posted, out of the shop again.
void RemoveNewest(Shop& shop) {
  const int number = shop.Value("SELECT MAX(ID) FROM JOURNAL").toInt();
  EXPECT_GT(shop.Count(QString("REGISTR WHERE RUN=1 AND DOC=%1").arg(number)), 0);
  backoffice::RerunNextDocuments(shop.db, backoffice::RunDocument(shop.db, number, false));
  backoffice::DeleteDocument(shop.db, number);
}

/// Saves and posts an invoice from its window, with `later` documents to re-post after it.
bench::Duration PostInvoice(Shop& shop, int later, int runs) {
  BackOffice office(shop);
  office.Launch();
  office.OpenTab("jurn");
  const db::Recordset dates = shop.db.Query("SELECT DATEDOC FROM JOURNAL ORDER BY DATEDOC DESC");
  const QDateTime date = dates[later][0].DateTime().addSecs(1);
  return bench::MedianOf(
      [&] {
        SaveInvoice(shop, date);
        office.OpenTab("jurn");
        auto* journal = Child<forms::DataGrid>(office.window, "DataGrid6");
        DoubleClickRow(journal, journal->RowCount() - 1 - later);
        QWidget* invoice = Window("frmDocPrN");
        office.prompts.WillConfirm();
        if (later > 0) office.prompts.WillConfirm();
        const bench::Duration time = bench::Time([&] { Click(invoice, "RUNButton"); });
        Click(invoice, "CancelButton");
        RemoveNewest(shop);
        return time;
      },
      runs);
}

bench::Duration PostDailyReport(Shop& shop) {
  BackOffice office(shop);
  office.Launch();
  return bench::MedianOf([&] {
    QWidget* report = office.OpenWindow("mnuDocDO", "frmDocDO");
    office.prompts.WillConfirm();
    const bench::Duration time = bench::Time([&] {
      Click(report, "CmdDat");
      Click(report, "RUNButton");
    });
    Click(report, "CancelButton");
    RemoveNewest(shop);
    return time;
  });
}

const bench::Row kPost("post", [](bench::Shops& shops) {
  constexpr int kRuns = 15;
  return bench::Compare(PostInvoice(shops.Large(), 0, kRuns), PostInvoice(shops.Small(), 0, kRuns), 3);
});

const bench::Row kRepost("repost", [](bench::Shops& shops) {
  const int many = shops.tiny ? 10 : 1000;
  return bench::Compare(PostInvoice(shops.Large(), many, bench::kUsualRuns),
                        PostInvoice(shops.Large(), many / 10, bench::kUsualRuns), 12);
});

const bench::Row kDailyReport("daily-report", [](bench::Shops& shops) {
  return bench::Compare(PostDailyReport(shops.Large()), PostDailyReport(shops.Small()), 3);
});

const bench::Row kInventoryFill("inventory-fill", [](bench::Shops& shops) {
  BackOffice office(shops.Large());
  office.Launch();
  const int stocked = shops.Large().Count("TOVAR WHERE COD1=1 AND OST<>0");
  const bench::Duration fill = bench::MedianOf([&] {
    QWidget* inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
    const bench::Duration time = bench::Time([&] { Click(inventory, "CmdDat"); });
    EXPECT_EQ(Child<forms::DataGrid>(inventory, "DataGrid7")->RowCount(), stocked);
    office.prompts.WillConfirm(false);
    Click(inventory, "CancelButton");
    return time;
  });
  return bench::Compare(fill, bench::BareGoodsList(shops.Large()), 10);
});

}  // namespace
