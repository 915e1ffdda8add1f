/*
 * Lists the journal in a grid and opens the current document on a double click or on Enter. Each
 * refresh goes through Requery, which reads the whole list again and moves to its end, where the
 * latest document stands, so a cursor placed elsewhere is not kept.
 */
#include "backoffice/stock/journal_page.h"

#include <QBoxLayout>

#include "backoffice/stock/stock_windows.h"

namespace backoffice {
namespace {

using forms::Align;

// Position of ID in the select list of JournalList, counted from 0. It must change together with
// that query.
constexpr int kNumberColumn = 2;

}  // namespace

FrameJourn::FrameJourn(Office& office, StockWindows& windows)
    : Page(office, "FrameJourn"), DataGrid6(Make<forms::DataGrid>("DataGrid6")) {
  DataGrid6->SetColumns({{"Entry", 500, Align::Centre},
                         {"Document", 2000},
                         {"Num", 1000, Align::Centre},
                         {"DateTime", 2000, Align::Centre},
                         {"Summ", 1100, Align::Right, 2},
                         {"Klient", 3000, Align::Right},
                         {.caption = "Note", .stretch = true}});
  (new QVBoxLayout(this))->addWidget(DataGrid6);

  const auto openCurrent = [this, &windows] {
    if (const auto row = DataGrid6->CurrentRecord()) windows.OpenDocument((*row)[kNumberColumn].Int());
  };
  On(DataGrid6, &QTableView::doubleClicked, openCurrent);
  OnEnter(DataGrid6, openCurrent);
  On(&office, &Office::DocumentsChanged, [this] {
    Requery();
    if (isVisible()) DataGrid6->setFocus();
  });
  Requery();
}

void FrameJourn::OnSelected() {
  Requery();
  DataGrid6->setFocus();
}

void FrameJourn::Requery() {
  DataGrid6->Bind(JournalList(office_.db));
  DataGrid6->MoveLast();
}

}  // namespace backoffice
