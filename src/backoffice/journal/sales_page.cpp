/*
 * Carries out the journal page's requests: each choice of period or narrowing becomes a
 * SalesFilter, and Apply reads the rows and totals for it and shows them. GridIndex says which
 * detail view is on show and so decides what is read, exported and given the focus. Every View
 * remembers the filter that filled it, which lets Requery repeat the reading after sales have
 * changed. ExportView requeries first and then writes the view's rows.
 */
#include "backoffice/journal/sales_page.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

#include "backoffice/journal/filter_frame.h"
#include "backoffice/journal/journal_grids.h"
#include "backoffice/journal/period_bar.h"
#include "backoffice/journal/sales_export.h"
#include "backoffice/journal/summary_bar.h"
#include "common/report_file.h"
#include "platform/forms/folder_list.h"

namespace backoffice {
namespace {

// The enum's value is the index, so the names must stay in the order of ExciseFilter.
QString ExciseName(ExciseFilter excise) {
  const char* const names[] = {"", " Алкоголь", " Сигареты", " НЕ акциз"};
  return names[static_cast<int>(excise)];
}

QString RegisterName(int fiscalRegister) {
  return fiscalRegister == kAnyRegister ? " ВСЕ" : fiscalRegister == 1 ? " ФП-1:Акцизный" : " ФП-2:ЕдНалог";
}

QString Describe(const SalesFilter& filter) {
  const QString excise = ExciseName(filter.excise);
  switch (filter.key) {
    case GridKey::All: return excise.isEmpty() ? "за весь период" : "за весь период:" + excise;
    // No period is named, since ApplyNarrowing gives a receipt filter no shift.
    case GridKey::Chek: return "заказ № " + QString::number(filter.number);
    case GridKey::Fisk: return PeriodText(filter.shift) + " фискальные" + RegisterName(filter.number);
    default: return PeriodText(filter.shift) + excise;
  }
}

}  // namespace

void FrameProd::Open() {
  ApplyPeriod(period_->GetSmenaInterval());
  details_[GridIndex].grid->setFocus();
}

void FrameProd::OnSelected() { details_[GridIndex].grid->setFocus(); }

// Pass false for `rerun` when the caller applies a filter of its own next, as the receipt search
// does; otherwise the period would be queried for nothing.
void FrameProd::DG_Swith(Detail index, bool rerun) {
  // Set before anything is read, because Apply and ReadDetail choose their query by it.
  GridIndex = index;
  details_[index].button->setChecked(true);
  detailStack_->setCurrentWidget(details_[index].grid);
  switch (index) {
    case kSoldLines: filters_->Disable({}); break;
    case kAnnulments: filters_->Disable({GridKey::NeOpl, GridKey::Chek, GridKey::DKart}); break;
    case kOrders: filters_->Disable({GridKey::Chek, GridKey::Kod}); break;
  }
  forms::Focus(details_[index].grid);
  if (rerun) ApplyPeriod(period_->GetSmenaInterval());
}

// Without a shift the key becomes All, for which no totals are read.
void FrameProd::ApplyPeriod(const std::optional<Shift>& shift) {
  Apply({.key = shift ? GridKey::Data : GridKey::All,
         .shift = shift,
         .excise = static_cast<ExciseFilter>(Combo2->currentIndex())});
  if (!shift) period_->SetAllPeriod();
}

// Taken by value because the shift is filled in here from the period bar.
void FrameProd::ApplyNarrowing(SalesFilter filter) {
  // A receipt is looked for over all dates, and shown as its lines.
  if (filter.key == GridKey::Chek) {
    DG_Swith(kSoldLines, false);
  } else {
    filter.shift = period_->GetSmenaInterval();
  }
  Apply(filter);
}

// A grid that the filter cannot narrow keeps both its rows and its old filter. A goods code, for
// example, refills the sold lines but leaves the receipts below as they were.
void FrameProd::Apply(const SalesFilter& filter) {
  const bool narrowsReceipts = AppliesToReceipts(filter.key);
  const bool narrowsDetail =
      GridIndex == kSoldLines || (GridIndex == kOrders ? narrowsReceipts : AppliesToAnnulments(filter.key));
  summary_->WhileQuerying([&] {
    // Read at one moment and before anything is shown, so that neither a new sale nor a failure can leave the
    // rows under a wrong total.
    db::Transaction snapshot(office_.db);
    PagedRows detail = narrowsDetail ? ReadDetail(filter) : PagedRows();
    PagedRows receipts = narrowsReceipts ? ReadReceiptTotals(office_.db, filter) : PagedRows();
    const SalesTotals totals = ReadSalesTotals(office_.db, filter);
    // Ends the snapshot before the grids are filled. Pages that a grid asks for later are read
    // outside it.
    snapshot.Commit();
    if (narrowsDetail) Fill(details_[GridIndex], filter, std::move(detail));
    if (narrowsReceipts) Fill(receipts_, filter, std::move(receipts));
    summary_->ShowText(Describe(filter));
    summary_->ShowTotals(totals);
  });
}

PagedRows FrameProd::ReadDetail(const SalesFilter& filter) {
  const auto read = GridIndex == kSoldLines ? ReadSoldLines
                    : GridIndex == kOrders  ? ReadOrders
                                            : ReadAnnulments;
  return read(office_.db, filter);
}

// The rows are shared between the grid and the View, which keeps them for ExportView.
void FrameProd::Fill(View& view, const SalesFilter& filter, PagedRows rows) {
  view.filter = filter;
  view.rows = std::make_shared<PagedRows>(std::move(rows));
  BindRows(view.grid, view.rows, prompts_);
  // Sold lines, orders and receipts are sorted by time, so their last row is the latest. The
  // annulments are read without an order and stay where binding leaves them.
  if (&view != &details_[kAnnulments]) view.grid->MoveLast();
}

void FrameProd::Requery() {
  // A copy, because Fill assigns to the View's filter while Apply is still using the one it was
  // given.
  const std::optional<SalesFilter> filter = details_[GridIndex].filter;
  if (!filter) return;
  // Apply will pass the receipts over for such a filter, so they are read again here by the filter
  // that last filled them.
  if (!AppliesToReceipts(filter->key) && receipts_.filter)
    Fill(receipts_, *receipts_.filter, ReadReceiptTotals(office_.db, *receipts_.filter));
  Apply(*filter);
}

void FrameProd::FindReceipt(const QString& terminal, const QString& number) {
  filters_->Text7->setText(terminal);
  filters_->Text2->setText(number);
  filters_->Run(GridKey::Chek);
}

void FrameProd::ShowFolderPicker() {
  picker_->show();
  Dir1->scrollToItem(Dir1->currentItem());
  forms::Focus(Dir1);
}

void FrameProd::ExportView() {
  // A reference, so that after Requery it gives the fresh rows and filter.
  View& view = details_[GridIndex];
  picker_->hide();
  forms::Focus(view.grid);
  // The file and the screen both show the sales of this moment.
  Requery();
  WrittenReport report;
  summary_->WhileQuerying([&] {
    if (!view.filter) return;
    const QString folder = Dir1->Path();
    switch (GridIndex) {
      case kSoldLines:
        // Requery has just set this sum. Over the whole period there is none, and the file then
        // ends without a total line.
        report = ExportProdCSV(office_, folder, *view.rows, *view.filter, summary_->Totals().sum);
        break;
      case kAnnulments: report = ExportDeleteCSV(office_, folder, *view.rows); break;
      case kOrders: report = ExportZakazCSV(office_, folder, *view.rows); break;
    }
  });
  // The report is null both for a view never filled and for one without rows, and either gives the
  // same message.
  report ? report->Finish() : prompts_.Alert(common::kNoData);
}

}  // namespace backoffice
