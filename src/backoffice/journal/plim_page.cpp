/*
 * Shows the cash operations of a period with their total, and narrows them by till, cashier, card
 * or fiscal mark. Requests for rows end in Apply, which reads the database and refreshes the grid
 * and the summary together. ApplyInPeriod adds the period bar's current shift and runs Apply
 * inside ReportAsListFailure, while Open and the button for the whole period call Apply directly.
 * Choosing a row only copies its values into the filter boxes; a filter runs when its button is
 * pressed.
 */
#include "backoffice/journal/plim_page.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/core/failures.h"
#include "backoffice/journal/filter_frame.h"
#include "backoffice/journal/journal_grids.h"
#include "backoffice/journal/period_bar.h"
#include "backoffice/journal/summary_bar.h"

namespace backoffice {
namespace {

constexpr const char* kPaidOrdersHint = "оплаченные по кассе заказы за выбранный период";
constexpr int kBoxWidth = 80;
constexpr int kGroupGap = 18;

QString Describe(const SalesFilter& filter) {
  const QString period = PeriodText(filter.shift);
  const QString number = QString::number(filter.number);
  switch (filter.key) {
    // The one case that leaves out the shift's text. Keys not listed here, such as Data, are
    // described by the period alone.
    case GridKey::All: return "за весь период";
    case GridKey::Term: return period + " по кассе №" + number;
    case GridKey::Ofc: return period + " по кассиру №" + number;
    case GridKey::DKart: return period + " по карте №" + number;
    case GridKey::Fisk: return period + " фискальные";
    default: return period;
  }
}

}  // namespace

FrameKassaPlim::FrameKassaPlim(Office& office, forms::Handler showPurge)
    : Page(office, "FrameKassaPlim"),
      period_(new PeriodBar(office, {.suffix = "Plim", .calendar = "Month1", .hour = "Combo3"})),
      summary_(new SummaryBar(prompts_, "Plim")) {
  auto* page = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  page->addLayout(top);
  top->addWidget(period_);
  top->addStretch();
  auto* CmdDelProdPlim = MakeButton("CmdDelProdPlim", "удалить продажи", std::move(showPurge));
  CmdDelProdPlim->setToolTip(kPaidOrdersHint);
  top->addWidget(CmdDelProdPlim);
  page->addWidget(summary_);
  page->addWidget(DataGrid7 = Make<forms::DataGrid>("DataGrid7"), 1);
  FormatGridKassaPlim(DataGrid7);
  DataGrid7->setToolTip(kCopiesRowHint);
  page->addWidget(Make<QLabel>("DataGrid7Caption", kCopiesRowHint));
  page->addWidget(MakeFilters());

  On(period_, &PeriodBar::ShiftRequested, [this] { ApplyInPeriod(GridKey::Data); });
  On(period_, &PeriodBar::AllRequested, [this] {
    // The bar changes only after the rows are read. If the query throws, it still shows the period
    // it had before.
    Apply({GridKey::All});
    period_->SetAllPeriod();
  });
  OnRowChosen(*this, DataGrid7, [this](const RowCells& cell) {
    Text4->setText(cell(cash_operation::Ter));
    Text8->setText(cell(cash_operation::Person));
    Text9->setText(cell(cash_operation::Card));
  });
}

QWidget* FrameKassaPlim::MakeFilters() {
  auto* Frame7 = Make<QGroupBox>("Frame7", "отбор");
  auto* row = new QHBoxLayout(Frame7);
  const auto addBox = [&](const char* name, GridKey key, const char* buttonName, const char* caption) {
    auto* box = Make<QLineEdit>(name);
    // Captures the local pointer by value: the member such as Text4 is assigned only when addBox
    // returns, and the locals are gone when the button is pressed.
    auto* button = MakeButton(buttonName, caption, [this, key, box] { ApplyByNumber(key, box); });
    box->setFixedWidth(kBoxWidth);
    row->addWidget(box);
    row->addWidget(button);
    row->addSpacing(kGroupGap);
    return box;
  };
  Text4 = addBox("Text4", GridKey::Term, "CmdTermPlim", "по № кассы");
  Text8 = addBox("Text8", GridKey::Ofc, "CmdOfcPlim", "по кассиру");
  Text9 = addBox("Text9", GridKey::DKart, "CmdDKartPlim", "по д. карте");

  auto* CmdFiskPlim = MakeButton("CmdFiskPlim", "фискальные", [this] { ApplyInPeriod(GridKey::Fisk); });
  CmdFiskPlim->setToolTip(kPaidOrdersHint);
  row->addWidget(CmdFiskPlim);
  row->addStretch();
  return Frame7;
}

void FrameKassaPlim::Open() {
  Apply({GridKey::Data, period_->GetSmenaInterval()});
  DataGrid7->setFocus();
}

void FrameKassaPlim::OnSelected() { DataGrid7->setFocus(); }

// Unlike FrameF, this empties the used box too. With 7 in Text4 and 12 in Text8, the button of
// Text4 filters by till 7, and then all three boxes are cleared; the 12 is not used. A refused
// number leaves the other boxes as they are.
void FrameKassaPlim::ApplyByNumber(GridKey key, QLineEdit* box) {
  const std::optional<int> number = ReadWholeNumber(box, prompts_);
  if (!number) return;
  ApplyInPeriod(key, *number);
  for (QLineEdit* each : {Text4, Text8, Text9}) each->clear();
}

void FrameKassaPlim::ApplyInPeriod(GridKey key, int number) {
  // The shift is asked for at each call, so a date or hour picked since the last query counts from
  // here on. While the whole period is chosen it is empty.
  ReportAsListFailure([&] { Apply({key, period_->GetSmenaInterval(), number}); });
}

void FrameKassaPlim::Apply(const SalesFilter& filter) {
  summary_->WhileQuerying([&] {
    db::Transaction snapshot(office_.db);  // a sale made meanwhile is in neither the rows nor the total
    const auto rows = std::make_shared<PagedRows>(ReadCashOperations(office_.db, filter));
    const std::optional<Decimal> total = ReadCashTotal(office_.db, filter);
    // Both reads are finished before the results are shown. If either throws, the lines below do
    // not run, and the grid is not bound to rows without a matching total.
    snapshot.Commit();
    summary_->ShowTotals({total});
    summary_->ShowText(Describe(filter));
    BindRows(DataGrid7, rows, prompts_);
    // Needs the rows bound above, and puts the user on the last of them.
    DataGrid7->MoveLast();
  });
}

}  // namespace backoffice
