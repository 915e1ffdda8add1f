// Stock documents: posting and the catalog's update must cost what the document holds, not what the shop
// does, and a till that books meanwhile must not wait for them.

#include <cmath>
#include <random>
#include <thread>

#include "backoffice/stock/goods_document.h"
#include "backoffice/stock/posting.h"
#include "common/register_tables.h"
#include "harness/bench.h"
#include "harness/busy_desk.h"
#include "harness/purged_sales.h"
#include "harness/unreported.h"
#include "pos/completion/sales_record.h"
#include "pos/core/receipt_table.h"
#include "support/office/back_office.h"

namespace {

using backoffice::DocType;
using namespace support;

constexpr int kInvoiceLines = 200;

/// Saves a purchase invoice of the first goods, among them those that every document moves. An invoice of
/// more goods holds a thousandth of each, so that its sum fits its column.
int SaveInvoice(Shop& shop, const QDateTime& date, int goods = kInvoiceLines) {
  const Quantity each = goods > kInvoiceLines ? Quantity::FromThousandths(1) : Quantity::FromUnits(3);
  std::vector<backoffice::CountedGoods> lines;
  for (int code = 1; code <= goods; ++code) lines.push_back({code, {}, each});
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

/// All goods onto a new inventory's count sheet, against a bare fetch of the goods list, their runs taken in
/// turn.
bench::Result InventoryFill(bench::Shops& shops) {
  BackOffice office(shops.Large());
  office.Launch();
  // The sheet holds the goods whose book balance is not 0: the register's, less the unreported sales.
  Shop& shop = shops.Large();
  const int stocked = shop.Count("TOVAR T LEFT JOIN (" + bench::BareUnreportedSales(shop) +
                                 ") S ON S.COD=T.COD WHERE T.COD1=1 AND " +
                                 bench::BareLatestBalance(shop, "T.COD") + "<>IFNULL(S.SOLD,0)");
  const auto fill = [&] {
    QWidget* inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
    const bench::Duration time = bench::Time([&] { Click(inventory, "CmdDat"); });
    EXPECT_EQ(Child<forms::DataGrid>(inventory, "DataGrid7")->RowCount(), stocked);
    office.prompts.WillConfirm(false);
    Click(inventory, "CancelButton");
    return time;
  };
  return bench::Compare(bench::MediansInTurn(shop, fill, {bench::GoodsListQuery()}), 10);
}

const bench::Row kInventoryFill("inventory-fill", InventoryFill);

const bench::Row kInventoryFill100k("inventory-fill-100k", [](bench::Shops& shops) {
  const bench::MoreUnreported state(shops.Large(), bench::ScaledLines(shops, 100'000));
  return InventoryFill(shops);
});

const bench::Row kInventoryFill500k("inventory-fill-500k", [](bench::Shops& shops) {
  const bench::MoreUnreported state(shops.Large(), bench::ScaledLines(shops, 500'000));
  return InventoryFill(shops);
});

/// A posted purchase invoice of the goods from 1 to `goods`, dated after every other document, open in its
/// window from the journal; it goes again with the window.
class PostedInvoice {
 public:
  PostedInvoice(Shop& shop, int goods) : shop_(shop), office_(shop) {
    office_.Launch();
    const bool first = shop.Count("JOURNAL") == 0;
    const QDateTime date = first ? QDateTime::currentDateTime() : Before(shop, 0);
    backoffice::RunDocument(shop.db, SaveInvoice(shop, date, goods), true);
    office_.OpenTab("jurn");
    auto* journal = Child<forms::DataGrid>(office_.window, "DataGrid6");
    DoubleClickRow(journal, journal->RowCount() - 1);
    window = Window("frmDocPrN");
  }
  PostedInvoice(const PostedInvoice&) = delete;
  PostedInvoice& operator=(const PostedInvoice&) = delete;
  ~PostedInvoice() {
    Click(window, "CancelButton");
    RemoveNewest(shop_);
  }

  /// Its "Обновить на Кассе".
  bench::Duration Update() {
    return bench::Time([&] { Click(window, "CmdUpd"); });
  }

  QWidget* window = nullptr;

 private:
  Shop& shop_;
  BackOffice office_;
};

const QString kCatalogStock = "SELECT COD,COD1,OST,KOL FROM TOVAR ORDER BY COD,COD1";

/// The update of a document that holds every item of the catalog against its floor, from the worst case,
/// every counter to be written: the least writer that lets no till wait, one read of the unreported lines
/// and of a dive for each item's balance that locks nothing, and the rows written in parts.
bench::Result UpdateOfAllGoods(Shop& shop, int goods, int runs) {
  QStringList updated;  // by the program's first run, which its later runs and every floor's must give too
  std::optional<PostedInvoice> invoice;
  const auto update = [&] {
    if (!invoice) invoice.emplace(shop, goods);
    shop.db.Execute("UPDATE TOVAR SET KOL=-1");
    const bench::Duration time = invoice->Update();
    EXPECT_EQ(shop.Count("TOVAR WHERE KOL=-1"), 0);
    const QStringList stock = shop.Rows(kCatalogStock);
    // The first run has no result to be held to yet: the floor's run that follows it checks what it wrote.
    if (updated.isEmpty()) {
      updated = stock;
    } else {
      EXPECT_EQ(stock, updated);
    }
    return time;
  };
  const auto floor = [&](const bench::BareRun& run) {
    shop.db.Execute("UPDATE TOVAR SET KOL=-1");
    const bench::Duration time = run(bench::BareCatalogStockInParts(shop));
    EXPECT_EQ(shop.Rows(kCatalogStock), updated);
    return time;
  };
  const bench::Medians medians = bench::MediansInTurn(shop, update, floor, runs);
  EXPECT_FALSE(updated.isEmpty());
  invoice.reset();
  return bench::Compare(medians, 2);
}

// A whole-catalog inventory or purchase invoice: 100,000 goods, whose update took seconds to minutes.
const bench::Row kUpdateCatalog("update-catalog", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::KeptStock kept(shop);
  return UpdateOfAllGoods(shop, shops.largeSize.goods, 3);
});

// clang-format off
//                                  goods cards days soldLines recent recentGoods longShift documents
constexpr bench::ShopSize kOpening     {3'000,  100,   2,   10'000, 5'000,      1'000,        0,       20};
constexpr bench::ShopSize kTinyOpening {  300,   20,   2,      400,   200,        300,        0,       20};
// clang-format on

/// The opening invoice of a shop that begins its register: every item of the shop's catalog, on register
/// tables just made, whose statistics the server has not yet refreshed. Its update and its floor each start
/// from such tables, made anew before each run.
const bench::Row kUpdateOpening("update-opening", [](bench::Shops& shops) {
  const bench::ShopSize size = shops.tiny ? kTinyOpening : kOpening;
  const std::unique_ptr<Shop> shop = bench::Generate(size);
  const auto freshRegister = [&] {
    for (const char* table : {"REGISTR", "JOURNAL", "DOCUMENT", "DOCINVENT", "DOCPRICE"})
      shop->db.Execute(QString("DROP TABLE IF EXISTS ") + table);
    common::CreateRegisterTables(shop->db);
  };
  QStringList updated;
  const auto update = [&] {
    freshRegister();
    PostedInvoice invoice(*shop, size.goods);
    shop->db.Execute("UPDATE TOVAR SET KOL=-1");
    const bench::Duration time = invoice.Update();
    updated = shop->Rows(kCatalogStock);
    return time;
  };
  const auto floor = [&](const bench::BareRun& run) {
    freshRegister();
    backoffice::RunDocument(shop->db, SaveInvoice(*shop, QDateTime::currentDateTime(), size.goods), true);
    shop->db.Execute("UPDATE TOVAR SET KOL=-1");
    const bench::Duration time = run(bench::BareCatalogStockInParts(*shop));
    EXPECT_EQ(shop->Rows(kCatalogStock), updated);
    return time;
  };
  return bench::Compare(bench::MediansInTurn(*shop, update, floor, 3), 2);
});

// Bookings at a desk while the back office works: no back-office action may make a payment wait on a lock.

using bench::Duration;

/// A desk that no other row books on meanwhile.
constexpr int kBookingTerminal = bench::kTerminals[2];
constexpr std::chrono::milliseconds kBetweenBookings{50};
constexpr qint64 kLongestLockWaitMs = 50;

/// A till that books a paid receipt of 1 to 5 lines of goods from all over the catalog every 50 ms, on a
/// connection and a thread of its own, from its making until it is stopped.
class BookingDesk {
 public:
  BookingDesk(const Shop& shop, int goods)
      : thread_([this, connection = shop.ConnectionString(), goods](const std::stop_token& stop) {
          Book(stop, connection, goods);
        }) {}

  /// The time of each booking, from the call to its return.
  std::vector<Duration> Stop() {
    thread_.request_stop();
    thread_.join();
    return times_;
  }

 private:
  void Book(const std::stop_token& stop, const QString& connection, int goods) {
    try {
      db::Connection db(connection);
      pos::ReceiptTable open(db, kBookingTerminal);
      std::minstd_rand random(static_cast<unsigned>(goods));
      auto next = std::chrono::steady_clock::now();
      while (!stop.stop_requested()) {
        for (int line = 1 + static_cast<int>(random() % 5); line > 0; --line) {
          const pos::Goods item =
              pos::FindGoods(db, 1 + static_cast<int>(random() % static_cast<unsigned>(goods))).value();
          open.Insert({item, Quantity::FromUnits(1), item.retail, item.retail});
        }
        times_.push_back(bench::BookPaidReceipt(db, open, kBookingTerminal));
        std::this_thread::sleep_until(next += kBetweenBookings);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the booking desk: " << error.what();
    }
  }

  std::vector<Duration> times_;
  std::jthread thread_;  // last, so that it starts once the rest is made
};

/// The server's count of row lock waits since it started, and their time in milliseconds. Neither can be
/// reset, so a run takes their difference; the longest wait can only be read as the longest since the start.
struct LockWaits {
  qint64 waits = 0;
  qint64 time = 0;
  qint64 longest = 0;

  static LockWaits Now(Shop& shop) {
    LockWaits now;
    for (const QString& row :
         shop.Rows("SELECT NAME,COUNT FROM information_schema.INNODB_METRICS WHERE NAME"
                   " IN ('lock_row_lock_waits','lock_row_lock_time','lock_row_lock_time_max')")) {
      const QString name = row.section('|', 0, 0);
      const qint64 count = row.section('|', 1).toLongLong();
      (name == "lock_row_lock_waits"  ? now.waits
       : name == "lock_row_lock_time" ? now.time
                                      : now.longest) = count;
    }
    return now;
  }
  /// The waits since `before`, and a bound of the longest of them: the longest since the start if that rose
  /// meanwhile, else neither more than the former longest nor than all their time.
  LockWaits Since(const LockWaits& before) const {
    return {waits - before.waits, time - before.time,
            longest > before.longest ? longest : std::min(before.longest, time - before.time)};
  }
};

/// The longest of the bookings, and the server's row lock waits while they ran: a booking's own wait is
/// within its time as well, so the longest of theirs is no more than the longest booking.
struct Bookings {
  Duration longest{};
  int count = 0;
  LockWaits waits;
};

/// The bookings while `work` runs `runs` times, each after `prepare`, which no booking overlaps.
Bookings BookWhile(
    Shop& shop, int goods, int runs, const std::function<void()>& work,
    const std::function<void()>& prepare = [] {}) {
  Bookings bookings;
  const LockWaits before = LockWaits::Now(shop);
  for (int run = 0; run < runs; ++run) {
    prepare();
    BookingDesk desk(shop, goods);
    work();
    const std::vector<Duration> times = desk.Stop();
    bookings.count += static_cast<int>(times.size());
    for (const Duration time : times) bookings.longest = std::max(bookings.longest, time);
  }
  bookings.waits = LockWaits::Now(shop).Since(before);
  bookings.waits.longest =
      std::min(bookings.waits.longest, static_cast<qint64>(std::ceil(bookings.longest.count())));
  pos::ReceiptTable(shop.db, kBookingTerminal).Clear();
  return bookings;
}

/// The longest booking while the back office works against the longest of as many bookings of an idle shop,
/// and none of the server's row lock waits over 50 ms meanwhile.
bench::Result BookingsAgainstIdle(
    bench::Shops& shops, int runs, const std::function<void()>& work,
    const std::function<void()>& prepare = [] {}) {
  Shop& shop = shops.Large();
  const int goods = shops.largeSize.goods;
  const Bookings busy = BookWhile(shop, goods, runs, work, prepare);
  EXPECT_GT(busy.count, 0);
  const auto idleTime = std::chrono::milliseconds(std::max(busy.count, 20) * kBetweenBookings.count());
  const Bookings idle = BookWhile(shop, goods, 1, [&] { std::this_thread::sleep_for(idleTime); });
  const double ratio = busy.longest / idle.longest;
  const bool within = ratio <= 10 && busy.waits.longest <= kLongestLockWaitMs;
  return {QString("%1ms %2 waits<=%3ms")
              .arg(busy.longest.count(), 0, 'f', 1)
              .arg(busy.waits.waits)
              .arg(busy.waits.longest),
          QString::number(ratio, 'g', 3), "10", within};
}

constexpr int kBusyRuns = 2;

const bench::Row kBookingRefresh("till-refresh", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::KeptStock kept(shop);
  BackOffice office(shop);
  office.Launch();
  office.OpenTab("sprav");
  QWidget* const page = Child(office.window, "FrameSprav");
  return BookingsAgainstIdle(
      shops, kBusyRuns, [&] { Click(page, "CmdRefrTov"); },
      [&] { shop.db.Execute("UPDATE TOVAR SET KOL=-1"); });  // every row to be written
});

bench::Result BookingsWhileUpdate(bench::Shops& shops, int goods) {
  Shop& shop = shops.Large();
  const bench::KeptStock kept(shop);
  PostedInvoice invoice(shop, goods);
  return BookingsAgainstIdle(
      shops, kBusyRuns, [&] { invoice.Update(); }, [&] { shop.db.Execute("UPDATE TOVAR SET KOL=-1"); });
}

const bench::Row kBookingUpdate("till-update", [](bench::Shops& shops) {
  return BookingsWhileUpdate(shops, std::min(1000, shops.largeSize.goods));
});

const bench::Row kBookingUpdateCatalog("till-update-all", [](bench::Shops& shops) {
  return BookingsWhileUpdate(shops, shops.largeSize.goods);
});

const bench::Row kBookingDailyReport("till-report", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::KeptStock kept(shop);
  BackOffice office(shop);
  office.Launch();
  QWidget* report = office.OpenWindow("mnuDocDO", "frmDocDO");
  office.prompts.WillConfirm();
  Click(report, "CmdDat");
  Click(report, "RUNButton");
  const bench::Result result = BookingsAgainstIdle(
      shops, kBusyRuns, [&] { Click(report, "CmdUpd"); },
      [&] { shop.db.Execute("UPDATE TOVAR SET KOL=-1"); });
  Click(report, "CancelButton");
  RemoveNewest(shop);
  return result;
});

const bench::Row kBookingInventoryFill("till-fill", [](bench::Shops& shops) {
  BackOffice office(shops.Large());
  office.Launch();
  return BookingsAgainstIdle(shops, kBusyRuns, [&] {
    QWidget* inventory = office.OpenWindow("mnuDocIN", "frmDocIN");
    Click(inventory, "CmdDat");
    office.prompts.WillConfirm(false);
    Click(inventory, "CancelButton");
  });
});

const bench::Row kBookingPurge("till-purge", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::PurgedSales purged(shop);
  BackOffice office(shop);
  office.Launch();
  return BookingsAgainstIdle(
      shops, kBusyRuns,
      [&] {
        bench::PurgeFromTheWindow(office, purged.lastDay);
        EXPECT_TRUE(purged.Purged());
      },
      [&] {
        if (purged.Purged()) purged.Restore();
      });
});

}  // namespace
