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

/// Whether the latest row of the item holds the sum of all its rows.
bool Balanced(Shop& shop, int code) {
  return shop.Value("SELECT OSTKOL FROM REGISTR WHERE RUN=1 AND COD=? ORDER BY DATEDOC DESC,ID DESC LIMIT 1",
                    {code}) == shop.Value("SELECT SUM(KOL) FROM REGISTR WHERE RUN=1 AND COD=?", {code});
}

/// Of an item that every document moves.
bool StaplesBalanced(Shop& shop) { return Balanced(shop, 1); }

/// Leaves the newest row of an item that the invoice does not hold off by one unit, as a re-post declined
/// earlier would, and returns the item.
int LeaveStale(Shop& shop) {
  const int code =
      shop.Value("SELECT COD FROM REGISTR WHERE RUN=1 AND COD>? ORDER BY DATEDOC DESC,ID DESC LIMIT 1",
                 {kInvoiceLines})
          .toInt();
  shop.db.Execute(
      "UPDATE REGISTR SET OSTKOL=OSTKOL+1000 WHERE RUN=1 AND COD=? ORDER BY DATEDOC DESC,ID DESC LIMIT 1",
      {code});
  return code;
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

int ManyLater(const bench::Shops& shops) { return shops.tiny ? 10 : 1000; }

// A re-post takes a second, and the server's work around it varies.
constexpr int kRepostRuns = 9;

/// The program's re-post of the later documents against the least work that gives their rows what it gives,
/// their runs taken in turn. Each starts from the same state: an item that the invoice does not hold left
/// stale, and the back-dated invoice saved and posted. The floor is one bare UPDATE over the whole posted
/// register in one pass of its first index: a running sum gives the balances of the rows from the invoice's
/// date on, and the next row's document the link of every row.
bench::Result RepostAgainstFloor(Shop& shop, int later) {
  const QDateTime date = Before(shop, later);
  const auto repost = [&] {
    const int stale = LeaveStale(shop);
    const int number = SaveInvoice(shop, date);
    const backoffice::LaterDocuments documents = backoffice::RunDocument(shop.db, number, true);
    EXPECT_EQ(documents.numbers.size(), static_cast<size_t>(later));
    const bench::Duration time = bench::Time([&] { backoffice::RerunNextDocuments(shop.db, documents); });
    EXPECT_TRUE(StaplesBalanced(shop) && Balanced(shop, stale));
    RemoveNewest(shop);
    return time;
  };
  const auto floor = [&](const bench::BareRun& run) {
    const int stale = LeaveStale(shop);
    backoffice::RunDocument(shop.db, SaveInvoice(shop, date), true);
    const QString from = bench::Literal(date);
    const QString link = "IF(H.NEXT_DOC<>H.DOC,H.NEXT_DOC,NULL)";
    const bench::Duration time = run({
        "UPDATE REGISTR R JOIN (SELECT ID,DOC,DATEDOC,SUM(KOL) OVER (PARTITION BY COD ORDER BY DATEDOC) AS BALANCE,"
        "LEAD(DOC) OVER W AS NEXT_DOC,LEAD(DATEDOC) OVER W AS NEXT_DATE FROM REGISTR WHERE RUN=1"
        " WINDOW W AS (PARTITION BY COD ORDER BY DATEDOC,ID)) H USING (ID)"
        " SET R.OSTKOL=IF(H.DATEDOC>=" +
            from + ",H.BALANCE,R.OSTKOL),R.DOCNEXT=" + link +
            ",R.DATENEXT=IF(H.NEXT_DOC<>H.DOC,H.NEXT_DATE,NULL) WHERE (H.DATEDOC>=" + from +
            " AND R.OSTKOL<>H.BALANCE) OR NOT R.DOCNEXT<=>" + link,
    });
    EXPECT_TRUE(StaplesBalanced(shop) && Balanced(shop, stale));
    RemoveNewest(shop);
    return time;
  };
  return bench::Compare(bench::MediansInTurn(shop, repost, floor, kRepostRuns), 2);
}

// The re-post alone against the least work that gives its rows. Saving and posting the invoice from its
// window is measured by `post`, and with the re-post by `repost-growth`.
const bench::Row kRepost("repost", [](bench::Shops& shops) {
  return RepostAgainstFloor(shops.Large(), ManyLater(shops));
});

// Re-posting costs what the later documents move: the posted history of their goods.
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
