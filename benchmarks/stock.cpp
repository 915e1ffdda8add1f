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

/// A moment just after the document that has `later` documents after it.
QDateTime Before(Shop& shop, int later) {
  return shop.db.Query("SELECT DATEDOC FROM JOURNAL ORDER BY DATEDOC DESC,ID DESC LIMIT ?,1", {later})
      .Scalar()
      .DateTime()
      .addSecs(1);
}

/// Whether the latest row of an item that every document moves holds the sum of all its rows.
bool StaplesBalanced(Shop& shop) {
  return shop.Value(
             "SELECT OSTKOL FROM REGISTR WHERE RUN=1 AND COD=1 ORDER BY DATEDOC DESC,ID DESC LIMIT 1") ==
         shop.Value("SELECT SUM(KOL) FROM REGISTR WHERE RUN=1 AND COD=1");
}

/// Saves and posts an invoice from its window, with `later` documents to re-post after it.
bench::Duration PostInvoice(Shop& shop, int later, int runs) {
  BackOffice office(shop);
  office.Launch();
  office.OpenTab("jurn");
  const QDateTime date = Before(shop, later);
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
        EXPECT_TRUE(StaplesBalanced(shop));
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

/// The least work that gives the later documents' rows what re-posting them gives: with the invoice saved and
/// posted, the set-based recompute of the balances of its goods from its date on, and of the links to those
/// rows, in bare statements.
bench::Duration BareRepost(Shop& shop, int later) {
  const QDateTime date = Before(shop, later);
  return bench::BareMedianOf(shop, [&](const bench::BareRun& run) {
    const int number = SaveInvoice(shop, date);
    backoffice::RunDocument(shop.db, number, true);
    const QString goods = QString("COD IN (SELECT COD FROM REGISTR WHERE DOC=%1)").arg(number);
    const QString from = bench::Literal(date);
    const bench::Duration time = run({
        "START TRANSACTION",
        "UPDATE REGISTR R JOIN (SELECT ID,DATEDOC,SUM(KOL) OVER (PARTITION BY COD ORDER BY DATEDOC) AS BALANCE"
        " FROM REGISTR WHERE RUN=1 AND " +
            goods + ") H USING (ID) SET R.OSTKOL=H.BALANCE WHERE H.DATEDOC>=" + from +
            QString(" AND R.DOC<>%1 AND R.OSTKOL<>H.BALANCE").arg(number),
        "UPDATE REGISTR R JOIN (SELECT ID,DOC,LEAD(DOC) OVER W AS NEXT_DOC,LEAD(DATEDOC) OVER W AS NEXT_DATE"
        " FROM REGISTR WHERE RUN=1 AND " +
            goods +
            " WINDOW W AS (PARTITION BY COD ORDER BY DATEDOC,ID)) H"
            " USING (ID) SET R.DOCNEXT=H.NEXT_DOC,R.DATENEXT=H.NEXT_DATE WHERE H.NEXT_DATE>=" +
            from + " AND H.NEXT_DOC<>H.DOC AND NOT R.DOCNEXT<=>H.NEXT_DOC",
        "COMMIT",
    });
    EXPECT_TRUE(StaplesBalanced(shop));
    RemoveNewest(shop);
    return time;
  });
}

int ManyLater(const bench::Shops& shops) { return shops.tiny ? 10 : 1000; }

/// The program's re-post of the later documents, in the state that its floor starts from: the back-dated
/// invoice saved and posted.
bench::Duration Repost(Shop& shop, int later) {
  const QDateTime date = Before(shop, later);
  return bench::MedianOf([&] {
    const int number = SaveInvoice(shop, date);
    const backoffice::LaterDocuments documents = backoffice::RunDocument(shop.db, number, true);
    EXPECT_EQ(documents.numbers.size(), static_cast<size_t>(later));
    const bench::Duration time = bench::Time([&] { backoffice::RerunNextDocuments(shop.db, documents); });
    EXPECT_TRUE(StaplesBalanced(shop));
    RemoveNewest(shop);
    return time;
  });
}

// The re-post alone against the least work that gives its rows. Saving and posting the invoice from its
// window is measured by `post`, and with the re-post by `repost-growth`.
const bench::Row kRepost("repost", [](bench::Shops& shops) {
  const int many = ManyLater(shops);
  return bench::Compare(Repost(shops.Large(), many), BareRepost(shops.Large(), many), 2);
});

// Re-posting costs what the later documents hold of the document's goods.
const bench::Row kRepostGrowth("repost-growth", [](bench::Shops& shops) {
  const int many = ManyLater(shops);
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
