// The controls of the sales journal's page, and which of its methods each of them calls.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

#include "backoffice/core/failures.h"
#include "backoffice/journal/filter_frame.h"
#include "backoffice/journal/journal_grids.h"
#include "backoffice/journal/period_bar.h"
#include "backoffice/journal/sales_page.h"
#include "backoffice/journal/summary_bar.h"
#include "common/report_file.h"
#include "platform/forms/folder_list.h"

namespace backoffice {
namespace {

constexpr int kGroupGap = 14;
constexpr int kPickerWidth = 280;

}  // namespace

// The order of building matters: the receipts grid is null until MakeGrids has run, so it can be
// laid out only afterwards, and ConnectDrillDown needs all the grids. The filter frame gets a
// callback into ApplyNarrowing, which is how a filter run there reaches the page.
FrameProd::FrameProd(Office& office)
    : Page(office, "FrameProd"),
      period_(new PeriodBar(office, {.calendar = "Month0", .hour = "Combo1"})),
      summary_(new SummaryBar(prompts_, {})),
      filters_(new FrameF(prompts_, [this](const SalesFilter& filter) { ApplyNarrowing(filter); })),
      detailStack_(new QStackedWidget) {
  auto* page = new QVBoxLayout(this);
  page->addLayout(MakeTopRow());
  page->addWidget(summary_);
  auto* middle = new QHBoxLayout;
  page->addLayout(middle, 1);
  middle->addWidget(detailStack_, 1);
  middle->addWidget(MakeFolderPicker());
  auto* bottom = new QHBoxLayout;
  page->addLayout(bottom);
  bottom->addWidget(filters_);
  MakeGrids();
  bottom->addWidget(receipts_.grid, 1);
  ConnectDrillDown();

  On(period_, &PeriodBar::ShiftRequested,
     [this] { ReportAsListFailure([this] { ApplyPeriod(period_->GetSmenaInterval()); }); });
  On(period_, &PeriodBar::AllRequested, [this] { ApplyPeriod(std::nullopt); });
  // Deleted rows that the grids have not read yet would show as blanks.
  On(&office, &Office::SalesChanged, [this] { Requery(); });
}

QBoxLayout* FrameProd::MakeTopRow() {
  auto* row = new QHBoxLayout;
  // The row does not belong to the page's layout yet, so adding a widget to it would not give that
  // widget a parent at this point.
  period_->setParent(this);
  row->addWidget(period_);
  row->addSpacing(kGroupGap);
  row->addWidget(Make<QLabel>("LabelExcise", "признак акциза"));
  row->addWidget(Combo2 = Make<QComboBox>("Combo2"));
  // ApplyPeriod casts the chosen index to ExciseFilter, so the items must keep that enum's order.
  // A choice runs no query by itself; it counts from the next time a period is applied.
  Combo2->addItems({"Всего", "Алкоголь", "Сигареты", "НЕакциз"});
  row->addStretch();

  const char* const captions[] = {"Таблица продаж", "Таблица удалений", "Заказы подробно"};
  auto* switches = new QButtonGroup(this);
  // The enum's value picks both the name and the caption: kAnnulments is 1, which gives CmdDG1 and
  // "Таблица удалений". A new view needs its caption at the same place.
  for (const Detail index : {kSoldLines, kAnnulments, kOrders}) {
    auto* button = details_[index].button =
        MakeButton(QString("CmdDG%1").arg(index), captions[index], [this, index] { DG_Swith(index, true); });
    button->setCheckable(true);
    button->setChecked(index == GridIndex);
    // A button group is exclusive by default, so DG_Swith need only check the new button and the
    // previous one is released.
    switches->addButton(button);
    row->addWidget(button);
  }

  row->addSpacing(kGroupGap);
  // One button does two steps: the first press shows the folder picker, and a press while it is
  // open saves into the folder chosen there.
  row->addWidget(MakeButton("CmdFileCSV", "сохранить",
                            [this] { picker_->isHidden() ? ShowFolderPicker() : ExportView(); }));
  return row;
}

QWidget* FrameProd::MakeFolderPicker() {
  picker_ = Make<QWidget>("FolderPicker");
  picker_->setFixedWidth(kPickerWidth);
  picker_->hide();
  auto* Drive1 = Make<forms::DriveList>("Drive1");
  Dir1 = Make<forms::FolderList>("Dir1");
  Dir1->Open(common::DefaultReportFolder(office_.machine.home));
  Drive1->Drive(Dir1);
  auto* column = new QVBoxLayout(picker_);
  column->setContentsMargins({});
  column->addWidget(Drive1);
  column->addWidget(Dir1);

  // Tells by its result whether the key was one that closes the picker; other keys, such as the
  // arrows, give false and leave it open.
  const auto closeOnTyping = [this](const forms::Key& key) {
    const bool typed = key.Character() || key.IsEscape() || key.IsEnter();
    if (typed) picker_->hide();
    return typed;
  };
  OnKey(Drive1, closeOnTyping);
  OnKey(Dir1, closeOnTyping);
  // ExportView hides the picker itself and never asks whether it was open, so it works the same if
  // a key has closed it already.
  OnEnter(Dir1, [this] { ExportView(); });
  return picker_;
}

void FrameProd::MakeGrids() {
  FormatGridProd(details_[kSoldLines].grid = Make<forms::DataGrid>("DataGrid3"));
  FormatGridSpion(details_[kAnnulments].grid = Make<forms::DataGrid>("DataGrid11"));
  FormatGridKassa(details_[kOrders].grid = Make<forms::DataGrid>("DataGrid2"));
  FormatGridItog(receipts_.grid = Make<forms::DataGrid>("DataGrid4"));
  // The stack shows the first widget added to it, here the sold lines, which agrees with the
  // initial GridIndex. The receipts grid stays out of the stack because it is visible beside every
  // detail view.
  for (const View& view : details_) detailStack_->addWidget(view.grid);
  details_[kSoldLines].grid->setToolTip(kCopiesRowHint);
  details_[kOrders].grid->setToolTip(kFindsOrderHint);
  receipts_.grid->setToolTip(kFindsOrderHint);
}

// Choosing a row in the sold lines or the annulments only copies its values into the filter boxes
// and focuses the goods code button, so nothing is queried until the user runs a filter. Choosing
// one in the orders or the receipts searches at once.
void FrameProd::ConnectDrillDown() {
  OnRowChosen(*this, details_[kSoldLines].grid, [this](const RowCells& cell) {
    filters_->Text1->setText(cell(sold_line::Cod));
    filters_->Text2->setText(cell(sold_line::Num));
    filters_->Text3->setText(cell(sold_line::Pers));
    filters_->Text5->setText(cell(sold_line::Card));
    filters_->Text7->setText(cell(sold_line::Ter));
    forms::Focus(filters_->ButtonOf(GridKey::Kod));
  });
  // Text2 and Text5 keep what they held: the receipt and card filters, which they serve, have no
  // condition on annulments.
  OnRowChosen(*this, details_[kAnnulments].grid, [this](const RowCells& cell) {
    filters_->Text1->setText(cell(annulment::Cod));
    filters_->Text3->setText(cell(annulment::Num));
    filters_->Text7->setText(cell(annulment::Ter));
    forms::Focus(filters_->ButtonOf(GridKey::Kod));
  });
  // The search ends in the sold lines, so choosing an order also leaves the orders view.
  OnRowChosen(*this, details_[kOrders].grid,
              [this](const RowCells& cell) { FindReceipt(cell(order::Ter), cell(order::Num)); });
  // The receipts grid is itself narrowed to the chosen receipt, since a receipt filter applies to
  // it too. Terminal and number are passed together because the search matches on both.
  OnRowChosen(*this, receipts_.grid, [this](const RowCells& cell) {
    FindReceipt(cell(receipt_total::Ter), cell(receipt_total::Num));
  });
}

}  // namespace backoffice
