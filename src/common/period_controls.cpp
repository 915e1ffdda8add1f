#include "common/period_controls.h"

#include "common/shop_settings.h"
#include "platform/forms/month_view.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace common {
namespace {

constexpr int kHoursPerDay = 24;

// The back office's hour labels go into report titles, blanks and all.
constexpr int kBlanksAtLoad = 2;
constexpr int kBlanksAfterChoice = 3;

}  // namespace

void ShowAsBox(QLabel* label) {
  label->setFrameShape(QFrame::StyledPanel);
  label->setBackgroundRole(QPalette::Base);
  label->setAutoFillBackground(true);
}

HourControls::HourControls(forms::Panel& window, forms::Prompts& prompts, db::Connection& db,
                           const Wording& wording)
    : Label3(window.Make<QLabel>("Label3", wording("Начало смены"))),
      Combo1(window.Make<QComboBox>("Combo1")),
      prompts_(prompts),
      wording_(wording) {
  for (int hour = 0; hour < kHoursPerDay; ++hour) Combo1->addItem(QString::number(hour));
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setCompleter(nullptr);
  Combo1->setMaxVisibleItems(kHoursPerDay);
  // The box would take a typed hour for a picked one as soon as the focus left it.
  QObject::disconnect(Combo1->lineEdit(), SIGNAL(editingFinished()), Combo1, nullptr);

  const QString stored = ShopSettings(db).Text(setting::kShiftHour);
  Combo1->setCurrentIndex(Combo1->findText(stored));
  Combo1->setEditText(stored);
  window.On(Combo1, &QComboBox::activated, [this, &db](int hour) {
    WriteSetting(db, setting::kShiftHour, hour);
    if (onPicked) onPicked();
  });
}

std::optional<int> HourControls::Hour() const {
  const std::optional<int> hour = ParseInteger(Combo1->currentText());
  return hour && *hour >= 0 && *hour < kHoursPerDay ? hour : std::nullopt;
}

std::optional<int> HourControls::CheckedHour() const {
  if (const std::optional<int> hour = Hour()) return hour;
  prompts_.Alert(wording_(Combo1->currentText().isEmpty() ? "Не установлено начало смены!!!"
                                                          : "Начало смены - целое число от 0 до 23!"));
  forms::FocusAndSelect(Combo1->lineEdit());
  return std::nullopt;
}

DateControls::DateControls(forms::Panel& window, int number, const QString& toolTip)
    : LDate(window.Make<QLabel>(QString("LDate%1").arg(number))),
      CmdPlus(window.Make<QPushButton>(QString("CmdPlus%1").arg(number), "...")) {
  LDate->setToolTip(toolTip);
  LDate->setAlignment(Qt::AlignCenter);
  ShowAsBox(LDate);

  auto* Month = window.Make<forms::MonthView>(QString("Month%1").arg(number));
  Month->hide();
  window.OnClick(CmdPlus, [this, Month] { Month->Open(date_, LDate); });
  window.On(Month, &forms::MonthView::DateClick, [this](QDate date) {
    SetDate(date);
    if (onPicked) onPicked();
  });
}

void DateControls::SetDate(QDate date) {
  date_ = date;
  LDate->setText(FormatDate(date));
}

PeriodControls::PeriodControls(forms::Panel& window, forms::Prompts& prompts, db::Connection& db,
                               const Wording& wording, Span span, QDate today)
    : hour(window, prompts, db, wording),
      Label1(window.Make<QLabel>("Label1", "С")),
      start(window, 1, "Дата начала смены"),
      Label2(window.Make<QLabel>("Label2", "ПО")),
      end(window, 2, "Дата окончания смены"),
      prompts_(prompts),
      wording_(wording),
      span_(span),
      shownHour_(hour.Hour()) {
  if (shownHour_) {
    ShowHour(hour.Combo1->currentText(), kBlanksAtLoad);
  } else if (span == Span::Month) {
    ShowHour("00", kBlanksAtLoad);
  }
  start.SetDate(span == Span::Month ? QDate(today.year(), today.month(), 1) : today.addDays(-1));
  ProposeEnd();

  hour.onPicked = [this] { ShowChosenHour(); };
  start.onPicked = [this] {
    ProposeEnd();
    forms::Focus(end.CmdPlus);
  };
}

std::optional<ShiftPeriod> PeriodControls::CheckedPeriod() {
  const std::optional<int> shiftHour = hour.CheckedHour();
  if (!shiftHour) return std::nullopt;
  if (shiftHour != shownHour_) ShowChosenHour();  // it was typed
  if (start.Date() >= end.Date()) {
    prompts_.Alert(wording_("Неверно выбран интервал дат!!"));
    return std::nullopt;
  }
  return ShiftPeriod{start.Date(), end.Date(), *shiftHour};
}

QString PeriodControls::Caption() const {
  return QStringList{wording_("за период"), Label1->text(), start.LDate->text(), Label2->text(),
                     end.LDate->text()}
      .join(' ');
}

void PeriodControls::ProposeEnd() {
  end.SetDate(start.Date().addDays(span_ == Span::Month ? start.Date().daysInMonth() : 1));
}

void PeriodControls::ShowHour(const QString& hours, int blanks) {
  const QString time = Blanks(wording_.AtCashDesk() ? 1 : blanks) + hours + ":00:00";
  Label1->setText(wording_("с") + time);
  Label2->setText(wording_("по") + time);
}

void PeriodControls::ShowChosenHour() {
  shownHour_ = hour.Hour();
  ShowHour(QString::number(shownHour_.value_or(0)), kBlanksAfterChoice);
}

}  // namespace common
