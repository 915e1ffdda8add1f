// The back office's reports over a month of the large shop.

#include <QListView>

#include "harness/bench.h"
#include "support/office/back_office.h"
#include "support/saved_reports.h"

namespace {

using namespace support;

QDate MonthEnd() { return QDate::currentDate().addDays(-1); }
QDate MonthStart() { return MonthEnd().addDays(-31); }

/// The month's sales by person and day, in one query.
bench::Duration BareMonth(const Shop& shop) {
  return bench::BareFetch(
      shop, QString("SELECT PERS,DATE(DATETIME),SUM(KOL*PRISE/1000-SKID) FROM PROD"
                    " WHERE DATETIME>=%1 AND DATETIME<%2 GROUP BY 1,2")
                .arg(bench::Literal(MonthStart().startOfDay()), bench::Literal(MonthEnd().startOfDay())));
}

/// The period that the report windows are given, as the reports take it: from the first day's start to the
/// end of the last.
QString DuringMonth(const QString& column) {
  return QString("%1>=%2 AND %1<%3")
      .arg(column, bench::Literal(MonthStart().startOfDay()),
           bench::Literal(MonthEnd().addDays(1).startOfDay()));
}

/// The least work that gives the system report's figures for each day: the month's sold lines read once,
/// grouped by day, with their receipts counted.
bench::Duration SystemFloor(const Shop& shop) {
  return bench::BareFetch(shop,
                          "SELECT DATE(DATETIME),COUNT(DISTINCT TER,NUM),SUM(KOL*PRISE),SUM(SKID) FROM PROD"
                          " WHERE " +
                              DuringMonth("DATETIME") + " GROUP BY 1");
}

/// The least work for the waiters report's orders: those of the month found through the cash rows' time
/// index.
bench::Duration WaitersFloor(const Shop& shop) {
  return bench::BareFetch(shop, "SELECT PERS,TER,NUM,N3,N1,SUM1,SKID,SUM2,N2 FROM KASSA WHERE " +
                                    DuringMonth("TIM") + " AND SUM1<>0 AND PERS IS NOT NULL ORDER BY TIM,ID");
}

struct OpenReport {
  OpenReport(Shop& shop, const QString& item, const QString& name) : office(shop) {
    office.Launch();
    window = office.OpenWindow(item, name);
    if (window->findChild<QWidget*>("CmdPlus2")) PickPeriod(window, MonthStart(), MonthEnd());
  }

  bench::Duration ToCsv(const QString& button, int leastLines) {
    return bench::MedianOf([&] {
      const bench::Duration time = bench::Time([&] { Click(window, button); });
      EXPECT_GT(TakeSavedCsv(office.prompts).size(), leastLines);
      return time;
    });
  }

  bench::Duration ToList(const QString& button, int leastLines) {
    const bench::Duration time = bench::Median([&] { Click(window, button); });
    EXPECT_GT(Child<QListView>(window, "List1")->model()->rowCount(), leastLines);
    return time;
  }

  BackOffice office;
  QWidget* window;
};

const bench::Row kPivotMonth("pivot-month", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuTabel", "FormTab");
  return bench::Compare(report.ToCsv("CmdTab", bench::kWaiters), BareMonth(shops.Large()), 3);
});

const bench::Row kSystemReport("system-report", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuSystem", "Form9");
  return bench::Compare(report.ToList("CmdDat", 31 * 20), SystemFloor(shops.Large()), 2);
});

const bench::Row kWaitersReport("waiters-report", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuSystem", "Form9");
  const int someOrders = shops.largeSize.soldLines / shops.largeSize.days;
  return bench::Compare(report.ToList("CmdDat1", someOrders), WaitersFloor(shops.Large()), 2);
});

const bench::Row kStockReport("stock-report", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuReportSaldo", "FormTabOst");
  return bench::Compare(report.ToCsv("CmdOst", shops.largeSize.goods), bench::BareGoodsList(shops.Large()),
                        10);
});

const bench::Row kMovementReport("movement-report", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuReportRun", "FormTabRun");
  return bench::Compare(report.ToCsv("CmdRunAll", shops.largeSize.goods / 4),
                        bench::BareGoodsList(shops.Large()), 10);
});

}  // namespace
