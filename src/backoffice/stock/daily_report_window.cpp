#include "backoffice/stock/daily_report_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "backoffice/stock/value_label.h"
#include "common/shop_settings.h"
#include "platform/forms/month_view.h"
#include "platform/values/number_text.h"

namespace backoffice {

frmDocDO::frmDocDO(Office& office, GoodsPickers& pickers, const JournalEntry& entry)
    : DocForm(office, pickers, DocType::DailyReport), report_(office.db, entry) {
  BuildFillFrame();
  LblSum = AddTotal();
  FormatGrid(
      600,
      {QuantityColumn("Value", 1000), MoneyColumn("Price", 1000), MoneyColumn("Summ", 1000), {"Card", 750}});
  if (report_.IsNew()) {
    Combo1->setCurrentIndex(common::ShopSettings(office.db).ShiftHour());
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
  QPushButton* CmdPlus = AddButton(row, "CmdPlus", "...", [this] {
    if (Combo1->currentText().isEmpty()) return prompts_.Alert("Не установлено начало смены!!!");
    Month0->Open(day_, TextDate);
  });
  CmdPlus->setFixedWidth(kEllipsisButtonWidth);

  AddCaption(row, "Label6", "начало смены");
  Combo1 = Make<QComboBox>("Combo1");
  Combo1->setToolTip("время пересменки при круглосуточной работе");
  Combo1->setEditable(true);
  Combo1->setCompleter(nullptr);
  Combo1->setValidator(new QRegularExpressionValidator(QRegularExpression("1?[0-9]|2[0-3]"), Combo1));
  for (int hour = 0; hour < 24; ++hour) Combo1->addItem(QString::number(hour));
  Combo1->setCurrentIndex(-1);
  On(Combo1, &QComboBox::activated,
     [this](int hour) { common::WriteSetting(office_.db, common::setting::kShiftHour, hour); });
  row->addWidget(Combo1);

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
  Busy("обработка запроса...", [this] {
    report_.Fill(day_, Combo1->currentText().toInt());
    ShowLines();
  });
  if (DataGrid7->RowCount() == 0) prompts_.Alert("Нет продаж!");
}

}  // namespace backoffice
