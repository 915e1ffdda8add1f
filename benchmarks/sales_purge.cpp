// The purge of a large shop's old sales: it must cost what deleting the same lines costs, and a back office
// that posts meanwhile must not wait for the whole of it. Each run puts back what it deleted, so that the
// rows after it find their shop as it was.

#include <thread>

#include "backoffice/stock/goods_document.h"
#include "backoffice/stock/posting.h"
#include "harness/bench.h"
#include "platform/values/dates.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using bench::Duration;

constexpr int kRuns = 2;
/// The shop's oldest days, ten parts of a purge: each part costs alike, so a year costs as many times more,
/// while the row, which puts back what each run deleted, stays within a minute or two.
constexpr int kPurgedDays = 10;

/// What a purge of the shop's oldest days deletes, kept aside while it lives to be put back after each run.
/// It stops before the last two days, whose sales no posted daily report closes yet.
class PurgedSales {
 public:
  explicit PurgedSales(Shop& shop)
      : lastDay(std::min(shop.db.Query("SELECT MIN(DATETIME) FROM PROD")
                             .Scalar()
                             .DateTime()
                             .date()
                             .addDays(kPurgedDays - 1),
                         QDate::currentDate().addDays(-2))),
        end(CalendarDay(lastDay).to),
        shop_(shop) {
    for (const Table& table : kTables) {
      shop.db.Execute(
          QString("CREATE TABLE PURGED_%1 SELECT * FROM %1 WHERE %2<?").arg(table.name, table.time), {end});
    }
    lines = shop.Count("PURGED_PROD");
    EXPECT_GT(lines, 0);
  }
  PurgedSales(const PurgedSales&) = delete;
  PurgedSales& operator=(const PurgedSales&) = delete;
  ~PurgedSales() {
    Restore();
    for (const Table& table : kTables) shop_.db.Execute(QString("DROP TABLE PURGED_") + table.name);
  }

  /// Whether the purge left nothing before its end.
  bool Purged() const {
    return std::ranges::all_of(kTables, [&](const Table& table) {
      return shop_.Count(QString("%1 WHERE %2<'%3'").arg(table.name, table.time, Literal())) == 0;
    });
  }
  void Restore() const {
    for (const Table& table : kTables)
      shop_.db.Execute(QString("INSERT IGNORE INTO %1 SELECT * FROM PURGED_%1").arg(table.name));
  }
  /// The bare deletions of the same rows.
  QStringList BareDeletions() const {
    QStringList statements;
    for (const Table& table : kTables)
      statements << QString("DELETE FROM %1 WHERE %2<'%3'").arg(table.name, table.time, Literal());
    return statements;
  }

  const QDate lastDay;
  const QDateTime end;
  int lines = 0;

 private:
  struct Table {
    const char* name;
    const char* time;
  };
  static constexpr Table kTables[] = {{"PROD", "DATETIME"}, {"KASSA", "DAT"}};

  QString Literal() const { return end.toString("yyyy-MM-dd HH:mm:ss"); }

  Shop& shop_;
};

/// Purges from the back office's window, and returns how long it took.
Duration PurgeFromTheWindow(BackOffice& office, QDate lastDay) {
  const QString day = FormatDate(lastDay);
  QWidget* const dialog = office.OpenWindow("mnuClearProd", "frmClear");
  Fill(dialog, "Text4", day);
  office.prompts.WillConfirm();
  const Duration time = bench::Time([&] { Click(dialog, "CmdDel"); });
  EXPECT_EQ(office.prompts.TakeMessage(), "Удалены записи по 23:59:59 " + day);
  return time;
}

const bench::Row kPurge("purge", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  const PurgedSales purged(shop);
  BackOffice office(shop);
  office.Launch();
  const auto purge = [&] {
    const Duration time = PurgeFromTheWindow(office, purged.lastDay);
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
  const PurgedSales purged(shop);
  BackOffice office(shop);
  office.Launch();
  PostingOffice posting(shop);
  PurgeFromTheWindow(office, purged.lastDay);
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
