#include "setup/demo_stock.h"

#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/daily_report.h"
#include "backoffice/stock/register_setup.h"
#include "common/register_periods.h"
#include "common/shop_settings.h"
#include "setup/demo_goods.h"
#include "setup/demo_sales.h"

namespace setup {
namespace {

constexpr int kOpeningStock = 150;
constexpr int kPurchasePercent = 70;  // of the retail price
// The hours at which the goods came in, on the evening before the first day, and at which each day's daily
// report, which closes its sales, was saved.
constexpr int kDeliveryHour = 18;
constexpr int kReportSavedHour = 22;

void ReceiveOpeningStock(db::Connection& db, QDate first) {
  backoffice::GoodsDocument invoice(db, backoffice::DocType::PurchaseInvoice);
  for (const DemoGoods& goods : DemoCatalog()) {
    if (goods.service) continue;  // a service has no stock
    invoice.Add({.cod = goods.code,
                 .kol = Quantity::FromUnits(kOpeningStock),
                 .price = RoundToKopeck(goods.Price().Exact().Percent(kPurchasePercent))});
  }
  const QDateTime delivered(first.addDays(-1), QTime(kDeliveryHour, 0));
  invoice.Save({.date = delivered, .client = "Оптовая база \"Заречная\"", .note = "Товар на открытие"},
               delivered);
  invoice.Post();
}

void CloseSales(db::Connection& db, QDate day, int shiftHour) {
  backoffice::DailyReport report(db);
  const QDateTime saved(day, QTime(kReportSavedHour, 0));
  report.Fill(day, shiftHour, saved);
  report.Save({.date = backoffice::DailyReport::DateOf(day)}, saved);
  report.Post();
}

}  // namespace

void AddDemoStock(db::Connection& db, const QDateTime& now) {
  backoffice::StoreRegisterChoice(db, true);
  const QDate first = FirstDemoDay(now);
  ReceiveOpeningStock(db, first);
  const int shiftHour = common::ShopSettings(db).ShiftHour();
  // Yesterday is left for the user to close, as the hints say.
  for (QDate day = first; day < now.date().addDays(-1); day = day.addDays(1)) CloseSales(db, day, shiftHour);
  backoffice::RefreshTovOst(db, now);
}

std::optional<QDate> DemoDayToClose(db::Connection& db) {
  const common::MomentCondition unreported = common::WithinPeriods(common::UnreportedPeriods(db));
  const db::Recordset first = db.Query(
      "SELECT DATETIME FROM PROD WHERE " + unreported.sql + " ORDER BY DATETIME LIMIT 1", unreported.values);
  if (first.Empty()) return std::nullopt;
  return common::ReportDayOf(db, first[0][0].DateTime());
}

}  // namespace setup
