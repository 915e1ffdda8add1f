/*
 * Deletes the sales up to and including a chosen day, with one dialog for both modes. isPlim_
 * decides which rows are counted, whether sold lines are deleted and whether the two extra check
 * boxes exist. The day is kept as text in Text4, typed or set from the calendar; ClearProdTable
 * parses it, asks for confirmation and hands it to DeleteOldSales. After that the label is counted
 * anew and SalesChanged tells the other lists.
 */
#include "backoffice/exchange/purge_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

#include "common/sales_purge.h"
#include "platform/forms/month_view.h"
#include "platform/values/dates.h"

namespace backoffice {
namespace {

constexpr const char* kBoxTitle = "DORVANO";
// Distance of the proposed last day from WorkDate: with WorkDate on the 20th the box starts at the
// 13th, and that day is deleted too.
constexpr int kDaysKept = 7;

}  // namespace

PurgeDialog::PurgeDialog(Office& office, const QString& name, bool isPlim)
    : Form(office.prompts, name, "Очистка таблицы продаж"),
      office_(office),
      isPlim_(isPlim),
      LabelProd(Make<QLabel>("LabelProd")),
      Text4(Make<QLineEdit>("Text4", FormatDate(office.WorkDate.date().addDays(-kDaysKept)))) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  // The dialog follows its size hint and cannot be resized by hand; the strut below keeps it from
  // getting narrower than 340 pixels.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addStrut(340);
  layout->addWidget(LabelProd);
  layout->addLayout(MakeDateRow());
  // In the Plim mode both pointers stay null, and ClearProdTable tests them before use.
  if (!isPlim) {
    layout->addWidget(Check2 = Make<QCheckBox>("Check2", "очистить таблицу удалений"));
    layout->addWidget(Check1 =
                          Make<QCheckBox>("Check1", "очистить таблицу акцизных марок ( только ресторан )"));
  }
  layout->addWidget(CmdDel = Make<QPushButton>("CmdDel", "УДАЛИТЬ  ПРОДАЖИ"));
  CmdDel->setMinimumHeight(36);
  OnClick(CmdDel, [this] { ClearProdTable(); });
  ShowCount(false);
}

QLayout* PurgeDialog::MakeDateRow() {
  auto* CmdPlusD = Make<QPushButton>("CmdPlusD", "...");
  auto* MonthD = Make<forms::MonthView>("MonthD");
  Text4->setFixedWidth(100);
  CmdPlusD->setFixedWidth(30);
  OnClick(CmdPlusD, [this, MonthD] {
    // Text that does not parse as a date opens the calendar at WorkDate instead.
    MonthD->Open(ParseDate(Text4->text()).value_or(office_.WorkDate.date()), Text4);
  });
  On(MonthD, &forms::MonthView::DateClick, [this](QDate date) {
    Text4->setText(FormatDate(date));
    forms::Focus(CmdDel);
  });

  auto* row = new QHBoxLayout;
  row->addWidget(Make<QLabel>("Label1", "по 23:59:59"));
  row->addWidget(Text4);
  row->addWidget(CmdPlusD);
  row->addStretch();
  return row;
}

void PurgeDialog::ClearProdTable() {
  const QString typed = Text4->text();
  const std::optional<QDate> lastDay = ParseDate(typed);
  if (!lastDay) {
    prompts_.Alert("Введите значение в формате даты!\n\rНапример: '31.12.2004'", kBoxTitle);
    return forms::FocusAndSelect(Text4);
  }
  if (!prompts_.Confirm("Удалить записи по 23:59:59 " + typed + " ?", kBoxTitle)) return;

  // The Plim mode keeps no sold lines, and cash rows never come off the stock.
  const std::optional<QDate> unreported =
      common::DeleteOldSales(office_.db, {.lastDay = *lastDay,
                                          .soldLines = !isPlim_,
                                          .exciseStamps = Check1 && Check1->isChecked(),
                                          .annulmentLog = Check2 && Check2->isChecked()});
  if (unreported) {
    // The days before a sale that a desk booked meanwhile may be gone all the same.
    prompts_.Guard([this] { ShowCount(false); });
    // Sent on this path too, as rows may have been deleted. The dialog stays open, so another day
    // can be entered.
    emit office_.SalesChanged();
    return prompts_.Alert(
        common::UnreportedSalesMessage(*unreported, [](const QString& text) { return text; }), kBoxTitle);
  }
  prompts_.Guard([this] { ShowCount(true); });  // the sales are gone even if the count fails
  prompts_.Warn("Удалены записи по 23:59:59 " + typed, kBoxTitle);
  hide();
  emit office_.SalesChanged();
}

// Counts cash rows in the Plim mode and sold lines otherwise. `afterPurge` changes only the
// wording, and only in the Plim mode.
void PurgeDialog::ShowCount(bool afterPurge) {
  const common::SalesExtent extent =
      isPlim_ ? common::CashRowsExtent(office_.db) : common::SoldLinesExtent(office_.db);
  const bool plimWording = isPlim_ && afterPurge;
  const QString table = plimWording ? "В таблице реализации " : "В таблице продаж ";
  QString text = table + (extent.rows == 0 ? "нет записей!" : QString("%1 строк.").arg(extent.rows));
  // Without a first moment, as in an empty table, the text ends after the count.
  if (!extent.first.isNull())
    text += (plimWording ? " " : "\r\n") + ("Первая создана " + FormatDateTimeWithZero(extent.first));
  LabelProd->setText(text);
}

}  // namespace backoffice
