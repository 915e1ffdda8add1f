/*
 * Provides a logged-in cash desk while a second thread books sales at another terminal of the same
 * shop. That thread has its own database connection and runs from the construction of BusyDesk
 * until its destruction. TouchMode changes a shop setting for its lifetime, and BookPaidReceipt
 * times a single booking without any window.
 */
#include "harness/busy_desk.h"

#include <gtest/gtest.h>

#include "common/shop_settings.h"
#include "harness/shops.h"
#include "pos/completion/sales_record.h"

namespace bench {
namespace {

constexpr int kOtherTerminal = kTerminals[1];
constexpr std::chrono::milliseconds kBetweenSales{100};

/// Windows belong to the main thread, so the other desk books its sales without any.
void KeepSelling(const std::stop_token& stop, const QString& connectionString) {
  // An exception that left the thread's function would end the whole process, so it is recorded as
  // a test failure, which fails the row being measured.
  try {
    db::Connection db(connectionString);
    pos::ReceiptTable open(db, kOtherTerminal);
    // Checked once per sale, so stopping waits for the current sale and its pause at most.
    while (!stop.stop_requested()) {
      for (int code = 1; code <= 3; ++code) {
        const pos::Goods goods = pos::FindGoods(db, code).value();
        open.Insert({goods, Quantity::FromUnits(1), goods.retail, goods.retail});
      }
      const pos::Lines lines = open.Read();
      pos::RecordSale(db, {},
                      {.receipt = {lines},
                       .totals = pos::TotalsOf(lines, false, {}),
                       .ChekTer = kOtherTerminal,
                       .ChekPers = 2});
      std::this_thread::sleep_for(kBetweenSales);
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the other desk: " << error.what();
  }
}

}  // namespace

BusyDesk::BusyDesk(support::Shop& shop)
    : CashDesk(shop), shop_(shop), otherDesk_(KeepSelling, shop.ConnectionString()) {
  LogIn(FirstUser(shop), kPassword);
}

// The other desk is still selling here. Its thread is stopped and joined when the members are
// destroyed, after this body and before the CashDesk base goes.
BusyDesk::~BusyDesk() { pos::ReceiptTable(shop_.db, kTerminals[0]).Clear(); }

TouchMode::TouchMode(support::Shop& shop)
    : shop_(shop), stored_(shop.Value("SELECT N5 FROM CONST WHERE COD=3")) {
  shop.Set(common::setting::kInputMode, 1);
}

TouchMode::~TouchMode() {
  // The old value was read as text, in which a null appears as the word NULL. It is written back
  // as a null, not as that word.
  shop_.Set(common::setting::kInputMode, stored_ == "NULL" ? db::Value() : db::Value(stored_));
}

QString FirstUser(support::Shop& shop) { return shop.Value("SELECT NAME FROM PERSON WHERE COD=1"); }

// The lines, totals and digest are made before the clock starts, so only RecordSale is timed. The
// digest has to describe the same lines as were read, so nothing may change the receipt in
// between.
Duration BookPaidReceipt(db::Connection& desk, const pos::ReceiptTable& open, int terminal) {
  const pos::Lines seen = open.Read();
  const pos::Sale paid{
      .receipt = {seen}, .totals = pos::TotalsOf(seen, false, {}), .ChekTer = terminal, .ChekPers = 2};
  // As the desk pays a receipt whose lines it showed.
  const QString digest = open.Digest(false);
  return Time([&] { pos::RecordSale(desk, {}, paid, digest); });
}

}  // namespace bench
