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

/// Keeps the least and greatest ID of the month's sold lines for MonthsLines. The lines are added as they are
/// sold, so a pass over that stretch of the table finds the month's lines reading few others.
const QString kMonthsStretch =
    "SELECT MIN(ID),MAX(ID) INTO @FIRST_LINE,@LAST_LINE FROM PROD WHERE " + DuringMonth("DATETIME");
QString MonthsLines() { return DuringMonth("DATETIME") + " AND ID BETWEEN @FIRST_LINE AND @LAST_LINE"; }

/// The least work that gives the system report's figures for each day: the month's sold lines read once,
/// grouped by day, with their receipts counted.
QStringList SystemFloor() {
  return {kMonthsStretch,
          "SELECT DATE(DATETIME),COUNT(DISTINCT TER,NUM),SUM(KOL*PRISE),SUM(SKID) FROM PROD WHERE " +
              MonthsLines() + " GROUP BY 1"};
}

/// The least work for the waiters report's figures. An order is in the report by its sold lines' times, which
/// may differ from its cash row's, so its orders are found from the month's lines through the index on their
/// time, terminal and number, which holds all that is needed of them; each waiter's sums need every line of
/// the month, which no index holds.
QStringList WaitersFloor() {
  return {kMonthsStretch,
          "SELECT PERS,SUM(KOL*PRISE),SUM(SKID) FROM PROD WHERE " + MonthsLines() + " GROUP BY PERS",
          "SELECT KASSA.PERS,KASSA.TER,KASSA.NUM,N3,N1,SUM1,SKID,SUM2,N2 FROM"
          " (SELECT SQL_BIG_RESULT TER,NUM,MIN(DATETIME) AS BEGUN FROM PROD WHERE " +
              DuringMonth("DATETIME") +
              " GROUP BY TER,NUM) SOLD STRAIGHT_JOIN KASSA ON KASSA.TER=SOLD.TER AND"
              " KASSA.NUM=SOLD.NUM WHERE SUM1<>0 AND KASSA.PERS IS NOT NULL ORDER BY BEGUN,ID"};
}

struct OpenReport {
  OpenReport(Shop& shop, const QString& item, const QString& name) : shop(shop), office(shop) {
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

  /// Against `floor`, run in turn.
  bench::Result ToList(const QString& button, int leastLines, const QStringList& floor, double limit) {
    const auto list = [&] {
      const bench::Duration time = bench::Time([&] { Click(window, button); });
      EXPECT_GT(Child<QListView>(window, "List1")->model()->rowCount(), leastLines);
      return time;
    };
    return bench::Compare(bench::MediansInTurn(shop, list, floor), limit);
  }

  Shop& shop;
  BackOffice office;
  QWidget* window;
};

const bench::Row kPivotMonth("pivot-month", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuTabel", "FormTab");
  return bench::Compare(report.ToCsv("CmdTab", bench::kWaiters), BareMonth(shops.Large()), 3);
});

const bench::Row kSystemReport("system-report", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuSystem", "Form9");
  return report.ToList("CmdDat", 31 * 20, SystemFloor(), 2);
});

const bench::Row kWaitersReport("waiters-report", [](bench::Shops& shops) {
  OpenReport report(shops.Large(), "mnuSystem", "Form9");
  const int someOrders = shops.largeSize.soldLines / shops.largeSize.days;
  return report.ToList("CmdDat1", someOrders, WaitersFloor(), 2);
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
