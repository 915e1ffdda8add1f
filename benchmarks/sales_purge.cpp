// The purge of a large shop's old sales: it must cost what deleting the same lines costs, and a back office
// that posts meanwhile must not wait for the whole of it. Each run puts back what it deleted, so that the
// rows after it find their shop as it was.

#include <thread>

#include "backoffice/stock/goods_document.h"
#include "backoffice/stock/posting.h"
#include "harness/bench.h"
#include "harness/purged_sales.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using bench::Duration;

constexpr int kRuns = 2;

const bench::Row kPurge("purge", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::PurgedSales purged(shop);
  BackOffice office(shop);
  office.Launch();
  const auto purge = [&] {
    const Duration time = bench::PurgeFromTheWindow(office, purged.lastDay);
    EXPECT_TRUE(purged.Purged());
    purged.Restore();
    return time;
  };
  const auto floor = [&](const bench::BareRun& run) {
    const Duration time = run(purged.BareDeletions());
    EXPECT_TRUE(purged.Purged());
    purged.Restore();
    return time;
  };
  return bench::Compare(bench::MediansInTurn(shop, purge, floor, kRuns), 2);
});

/// A back office that saves a purchase invoice of a few goods dated now, posts it and takes it out again,
/// over and over on a connection and a thread of its own, from its making until it is stopped.
class PostingOffice {
 public:
  explicit PostingOffice(const Shop& shop)
      : thread_([this, connection = shop.ConnectionString()](const std::stop_token& stop) {
          Post(stop, connection);
        }) {}

  /// The time of each posting.
  std::vector<Duration> Stop() {
    thread_.request_stop();
    thread_.join();
    return times_;
  }

 private:
  void Post(const std::stop_token& stop, const QString& connection) {
    try {
      db::Connection db(connection);
      while (!stop.stop_requested()) {
        std::vector<backoffice::CountedGoods> lines;
        for (int code = 1; code <= 10; ++code) lines.push_back({code, {}, Quantity::FromUnits(1)});
        backoffice::GoodsDocument invoice(db, backoffice::DocType::PurchaseInvoice);
        invoice.Import(lines);
        const QDateTime now = QDateTime::currentDateTime();
        invoice.Save({now}, now);
        times_.push_back(bench::Time([&] { invoice.Post(); }));
        const int number = invoice.Entry().DocNum;
        backoffice::RerunNextDocuments(db, backoffice::RunDocument(db, number, false));
        backoffice::DeleteDocument(db, number);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the posting office: " << error.what();
    }
  }

  std::vector<Duration> times_;
  std::jthread thread_;  // last, so that it starts once the rest is made
};

/// The longest posting while the purge runs against the longest of as many postings of an idle shop.
const bench::Row kPostDuringPurge("purge-post", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const bench::PurgedSales purged(shop);
  BackOffice office(shop);
  office.Launch();
  PostingOffice posting(shop);
  bench::PurgeFromTheWindow(office, purged.lastDay);
  const std::vector<Duration> busy = posting.Stop();
  EXPECT_TRUE(purged.Purged());
  purged.Restore();
  EXPECT_GT(busy.size(), 0u);
  std::vector<Duration> idle;
  while (idle.size() < busy.size()) {
    PostingOffice idlePosting(shop);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::vector<Duration> times = idlePosting.Stop();
    idle.insert(idle.end(), times.begin(), times.end());
  }
  const Duration longestBusy = *std::ranges::max_element(busy);
  const double ratio = longestBusy / *std::ranges::max_element(idle);
  return bench::Result{QString("%1ms of %2").arg(longestBusy.count(), 0, 'f', 1).arg(busy.size()),
                       QString::number(ratio, 'g', 3), "20", ratio <= 20};
});

}  // namespace
