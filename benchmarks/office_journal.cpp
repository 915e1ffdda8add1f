// The back office's start and its sales journal.

#include <algorithm>

#include "harness/bench.h"
#include "platform/values/dates.h"
#include "support/office/back_office.h"

namespace {

using namespace support;

constexpr const char* kSoldLines =
    "SELECT COD,NAME,KOL,PRISE,SKID,SUM2,PERS,DATETIME,TER,NUM,REZ,N6,RIGHT(T1,13) FROM PROD";

/// Until the window has painted what the button brings.
void Push(const BackOffice& office, const QString& button) {
  Click(office.window, button);
  office.window->repaint();
}

int RowsIn(const BackOffice& office, const QString& grid) {
  return Child<forms::DataGrid>(office.window, grid)->RowCount();
}

/// What the journal's first screen of one shift needs: its lines and receipts with their total.
QStringList ShiftQueries(const Period& shift) {
  const QString during =
      " PROD.DATETIME>=" + bench::Literal(shift.from) + " AND PROD.DATETIME<" + bench::Literal(shift.to);
  return {
      kSoldLines + (" WHERE" + during) + " ORDER BY DATETIME,ID",
      "SELECT KASSA.SUM1,KASSA.SKID,KASSA.SUM2,KASSA.PERS,KASSA.OPER,MIN(PROD.DATETIME),KASSA.TER,KASSA.NUM,"
      "RIGHT(KASSA.T1,13) FROM KASSA JOIN PROD ON PROD.TER=KASSA.TER AND PROD.NUM=KASSA.NUM"
      " WHERE KASSA.SUM1>0 AND" +
          during + " GROUP BY KASSA.TER,KASSA.NUM ORDER BY MIN(PROD.DATETIME)",
      "SELECT SUM(KOL*PRISE/1000-SKID) FROM PROD WHERE" + during};
}

/// The least work for the first screen of one shift's journal, which opens on its last page: the counts of
/// its lines and of its receipts, as the whole period's are counted, its totals, and the last page of lines
/// and of receipts read by key.
QStringList ShiftScreenQueries(const Period& shift) {
  constexpr int kPage = 100;
  const QString from = bench::Literal(shift.from);
  const QString to = bench::Literal(shift.to);
  const QString during = " WHERE DATETIME>=" + from + " AND DATETIME<" + to;
  return {"SELECT COUNT(*),SUM(KOL*PRISE),SUM(SKID),SUM(KOL) FROM PROD" + during,
          // The shift's receipts from its lines, each then looked up by key. As EXISTS, the server reads
          // every cash row of the shop instead.
          "SELECT COUNT(DISTINCT SOLD.TER,SOLD.NUM) FROM (SELECT DISTINCT TER,NUM FROM PROD" + during +
              ") SOLD STRAIGHT_JOIN KASSA ON KASSA.TER=SOLD.TER AND KASSA.NUM=SOLD.NUM WHERE SUM1>0",
          kSoldLines + during + QString(" ORDER BY DATETIME DESC,ID DESC LIMIT %1").arg(kPage),
          QString("SELECT SUM1,SKID,SUM2,PERS,OPER,TIM,TER,NUM FROM KASSA WHERE SUM1>0 AND TIM>=%1 AND TIM<%2"
                  " ORDER BY TIM DESC,ID DESC LIMIT %3")
              .arg(from, to)
              .arg(kPage)};
}

/// The least work for the whole period's first screen, which shows no total: its counts, and the first page
/// of lines and of receipts found by key. The grid counts receipts with a sold line, an order of several cash
/// rows once, so the count is of those; the page of receipts is the cash rows' in their time's order, which
/// asks for less than the grid's order by their first lines.
QStringList FirstPageQueries() {
  constexpr int kPage = 100;
  return {
      "SELECT COUNT(*) FROM PROD",
      "SELECT COUNT(DISTINCT TER,NUM) FROM KASSA WHERE SUM1>0"
      " AND EXISTS(SELECT 1 FROM PROD WHERE PROD.TER=KASSA.TER AND PROD.NUM=KASSA.NUM)",
      kSoldLines + QString(" ORDER BY DATETIME,ID LIMIT %1").arg(kPage),
      QString("SELECT SUM1,SKID,SUM2,PERS,OPER,TIM,TER,NUM FROM KASSA WHERE SUM1>0 ORDER BY TIM,ID LIMIT %1")
          .arg(kPage)};
}

/// The start on `shop` to its main window painted, the splash's half second not waited for. Today's journal
/// must show lines on the first screen only where `sold` is true.
bench::Duration StartOn(Shop& shop, bool sold) {
  BackOffice office(shop);
  const bench::Duration taken = bench::Time([&] {
    office.Launch();
    Window("Form2")->repaint();
  });
  EXPECT_EQ(RowsIn(office, "DataGrid3") > 0, sold);
  return taken;
}

// The floor is what every start must do: make and lay out the main window and its tabs, timed on a shop with
// nothing in it, and the statements of what the first tab's screen shows on the large shop, the first screen
// of today's journal.
const bench::Row kOfficeStart("office-start", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  Shop empty;
  BackOffice(empty).Start(BackOffice::Mode::Register);  // its register in use, as in the generated shops
  const QStringList screen = ShiftScreenQueries(CalendarDay(QDate::currentDate()));
  const auto start = [&] { return StartOn(shop, true); };
  const auto floor = [&](const bench::BareRun& run) { return StartOn(empty, false) + run(screen); };
  return bench::Compare(bench::MediansInTurn(shop, start, floor), 2);
});

const bench::Row kJournalShift("journal-shift", [](bench::Shops& shops) {
  constexpr int kRuns = 15;
  Shop& shop = shops.Large();
  BackOffice office(shop);
  office.Launch();
  const bench::Duration shown = bench::Median([&] { Push(office, "CmdDat"); }, kRuns);

  const Period shift = CalendarDay(office.machine.clock.Today());
  EXPECT_EQ(RowsIn(office, "DataGrid3"),
            shop.Count("PROD WHERE PROD.DATETIME>=" + bench::Literal(shift.from) + " AND PROD.DATETIME<" +
                       bench::Literal(shift.to)));
  const QStringList queries = ShiftQueries(shift);
  return bench::Compare(shown, bench::BareFetch(shop, queries, kRuns), 3);
});

const bench::Row kJournalAll("journal-all", [](bench::Shops& shops) {
  constexpr int kRuns = 3;
  Shop& shop = shops.Large();
  BackOffice office(shop);
  office.Launch();
  const auto shown = [&] { return bench::Time([&] { Push(office, "CmdAll"); }); };
  const bench::Medians medians = bench::MediansInTurn(shop, shown, FirstPageQueries(), kRuns);
  EXPECT_EQ(RowsIn(office, "DataGrid3"), shop.Count("PROD"));
  EXPECT_EQ(RowsIn(office, "DataGrid4"), shop.Count("KASSA WHERE SUM1>0"));
  return bench::Compare(medians, 2);
});

// Reading on from a page beside it must cost the same wherever the page lies: the whole period's receipts, a
// thousand at a time downwards from the middle, where the scroll bar was dragged, against from the end.
const bench::Row kJournalScroll("journal-scroll", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  BackOffice office(shop);
  office.Launch();
  Push(office, "CmdAll");
  forms::DataGrid* const receipts = Child<forms::DataGrid>(office.window, "DataGrid4");
  const int count = receipts->RowCount();
  const int step = std::clamp(count / 20, 1, 1000);  // the samples of both stay apart in a small shop too
  const auto readingOn = [receipts, step](int& next) {
    return [receipts, step, &next] {
      return bench::Time([&] {
        for (const int end = next - step; next > end; --next) EXPECT_FALSE(receipts->Text(next, 6).isEmpty());
      });
    };
  };
  int fromEnd = count - 1;
  const bench::Duration nearEnd = bench::MedianOf(readingOn(fromEnd));
  int fromMiddle = count / 2;
  receipts->Text(fromMiddle, 6);
  const bench::Duration nearMiddle = bench::MedianOf(readingOn(fromMiddle));
  return bench::Compare(nearMiddle, nearEnd, 2);
});

const bench::MemoryRow kOfficeMemory("office-memory", 600, [](Shop& large) {
  BackOffice office(large);
  office.Launch();
  for (const char* button : {"CmdAll", "CmdDG2", "CmdDG0"}) Push(office, button);
  EXPECT_EQ(RowsIn(office, "DataGrid3"), large.Count("PROD"));
});

}  // namespace
