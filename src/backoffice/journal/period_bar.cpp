/*
 * Holds the chosen day and the hour at which a shift starts, and makes the journal's period of
 * them. Changes of the day go through SetDay, which keeps the text and the shift button in step
 * with it. A picked date also becomes the office's working date, and a picked hour is written to
 * the shop's settings. Neither loads rows: that is left to whoever receives the two signals.
 */
#include "backoffice/journal/period_bar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "common/period_controls.h"
#include "common/shop_settings.h"
#include "platform/forms/month_view.h"

namespace backoffice {
namespace {

constexpr int kHours = 24;
constexpr int kDateWidth = 100;
constexpr int kDotsWidth = 30;

}  // namespace

PeriodBar::PeriodBar(Office& office, const Names& names)
    : Panel(office.prompts, "FramePeriod" + names.suffix),
      office_(office),
      TextDate(Make<QLabel>("TextDate" + names.suffix)),
      calendar_(Make<forms::MonthView>(names.calendar)) {
  auto* CmdPlus = MakeButton("CmdPlus" + names.suffix, "...", [this] { OpenCalendar(); });
  hour_ = Make<QComboBox>(names.hour);
  CmdDat = MakeButton("CmdDat" + names.suffix, "ВЫБРАТЬ ЗА СМЕНУ", [this] { emit ShiftRequested(); });
  auto* CmdAll = MakeButton("CmdAll" + names.suffix, " ПОКАЗАТЬ ВСЁ", [this] { emit AllRequested(); });

  common::ShowAsBox(TextDate);
  TextDate->setAlignment(Qt::AlignCenter);
  TextDate->setFixedWidth(kDateWidth);
  CmdPlus->setFixedWidth(kDotsWidth);
  hour_->setToolTip("время пересменки при круглосуточной работе");
  CmdDat->setToolTip("заказы за 24 часа с момента начала смены в выбраной дате");

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  for (QWidget* control : std::initializer_list<QWidget*>{Make<QLabel>("Label26", "начало смены"), TextDate,
                                                          CmdPlus, hour_, CmdDat, CmdAll}) {
    row->addWidget(control);
  }

  const common::ShopSettings settings(office.db);
  if (!settings.IsNull(common::setting::kShiftHour)) storedHour_ = settings.ShiftHour();
  for (int hour = 0; hour < kHours; ++hour) hour_->addItem(QString::number(hour));
  // Must follow the filling: a QComboBox selects its first item when that is added, and -1 has to
  // undo this to show that no hour is chosen.
  hour_->setCurrentIndex(storedHour_);
  SetDay(office.WorkDate.date());

  On(calendar_, &forms::MonthView::DateClick, [this](QDate date) { PickDate(date); });
  // `activated` comes only from the user, so the index changes inside StoreHour do not call it
  // again.
  On(hour_, &QComboBox::activated, [this] { StoreHour(); });
}

std::optional<Shift> PeriodBar::GetSmenaInterval() const {
  if (!day_) return std::nullopt;
  // Without a stored hour the shift starts at 0, so -1 never leaves this class as an hour.
  return Shift{*day_, std::max(0, storedHour_)};
}

void PeriodBar::SetAllPeriod() { SetDay(std::nullopt); }

void PeriodBar::SetDay(std::optional<QDate> day) {
  // Comes first, since the text below is made from GetSmenaInterval, which reads it.
  day_ = day;
  TextDate->setText(PeriodText(GetSmenaInterval()));
  CmdDat->setEnabled(day.has_value());
}

void PeriodBar::OpenCalendar() {
  if (storedHour_ < 0) return prompts_.Alert("Не установлено начало смены!!!");
  calendar_->Open(day_.value_or(office_.machine.clock.Today()), TextDate);
}

void PeriodBar::PickDate(QDate date) {
  office_.WorkDate = date.startOfDay();
  SetDay(date);
  // Works only after SetDay: the button is disabled while the whole period is chosen, and a
  // disabled widget takes no focus.
  forms::Focus(CmdDat);
}

void PeriodBar::StoreHour() {
  // The index is the hour itself, as the items are 0 to 23 in order. It is taken before the box is
  // put back to the stored hour.
  const int chosen = hour_->currentIndex();
  hour_->setCurrentIndex(storedHour_);  // where it stays if the write fails
  common::WriteSetting(office_.db, common::setting::kShiftHour, chosen);
  storedHour_ = chosen;
  hour_->setCurrentIndex(chosen);
}

}  // namespace backoffice
