#include "backoffice/stock/daily_report_window.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/stock/value_label.h"
#include "platform/forms/month_view.h"
#include "platform/values/number_text.h"

namespace backoffice {

frmDocDO::frmDocDO(Office& office, GoodsPickers& pickers, const JournalEntry& entry)
    : DocForm(office, pickers, DocType::DailyReport),
      report_(office.db, entry),
      hour_(*this, office.prompts, office.db, wording_) {
  BuildFillFrame();
  LblSum = AddTotal();
  FormatGrid(
      600,
      {QuantityColumn("Value", 1000), MoneyColumn("Price", 1000), MoneyColumn("Summ", 1000), {"Card", 750}});
  if (report_.IsNew()) {
    if (hour_.Combo1->currentText().isEmpty()) hour_.Combo1->setCurrentIndex(0);
    // Yesterday, whatever the hour: a report of a shift that still runs holds it up to its fill, and the next
    // day's report takes the rest.
    office.WorkDate = Now().addDays(-1);
    ShowDay(office.WorkDate.date());
  }
  ShowDocument();
}

void frmDocDO::BuildFillFrame() {
  FrameNew = Make<QGroupBox>("FrameNew", "Закрыть продажи");
  commandRow_->addWidget(FrameNew);
  auto* row = new QHBoxLayout(FrameNew);

  TextDate = AddValue(row, "TextDate", "00.00.0000");
  TextDate->setAlignment(Qt::AlignCenter);
  // The day does not depend on the hour, so only a box left empty is refused.
  QPushButton* CmdPlus = AddButton(row, "CmdPlus", "...", [this] {
    if (!hour_.Combo1->currentText().isEmpty()) return Month0->Open(day_, TextDate);
    prompts_.Alert(wording_("Не установлено начало смены!!!"));
    forms::FocusAndSelect(hour_.Combo1->lineEdit());
  });
  CmdPlus->setFixedWidth(kEllipsisButtonWidth);

  hour_.Label3->setObjectName("Label6");
  hour_.Label3->setText("начало смены");
  hour_.Combo1->setToolTip("время пересменки при круглосуточной работе");
  row->addWidget(hour_.Label3);
  row->addWidget(hour_.Combo1);

  CmdDat = AddButton(row, "CmdDat", "ВЫБРАТЬ ЗА СМЕНУ", [this] { Fill(); });
  CmdDat->setToolTip("продажи за 24 часа с момента начала смены в выбраной дате");
  row->addStretch();
}

void frmDocDO::SumRefresh() { LblSum->setText(FormatNumber(report_.DocSum())); }

void frmDocDO::RunIndicator() {
  DocForm::RunIndicator();
  FrameNew->setEnabled(report_.IsNew());
}

void frmDocDO::SetDay(QDate day) {
  ShowDay(day);
  CmdDat->setFocus();
}

QDateTime frmDocDO::DefaultDate() {
  // A day picked after the fill is not the day of these sales.
  ShowDay(report_.FilledDay().value_or(day_));
  return DailyReport::DateOf(day_);
}

void frmDocDO::ShowDay(QDate day) {
  day_ = day;
  TextDate->setText(FormatDate(day));
}

void frmDocDO::Fill() {
  // With an empty box or text that is no number the shift is the calendar day; a number that is no hour would
  // make an impossible time, and is refused.
  const std::optional<int> hour = ParseNumber(hour_.Combo1->currentText()) ? hour_.CheckedHour() : 0;
  if (!hour) return;
  Busy("обработка запроса...", [&] {
    report_.Fill(day_, *hour, Now());
    ShowLines();
  });
  if (DataGrid7->RowCount() == 0) prompts_.Alert("Нет продаж!");
}

}  // namespace backoffice
