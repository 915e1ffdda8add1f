#include "common/person_pivot_window.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace common {

StaffPivotWindow::StaffPivotWindow(ReportHost& host, const QString& name, const QString& caption,
                                   const QString& frameCaption, const QString& buttonCaption)
    : PivotWindow(host, name, caption) {
  QBoxLayout* const frame = AddFrame("Frame3", frameCaption);
  auto* waiters = Make<QRadioButton>("Option1(0)", host.wording("по официантам", "Табель по официантам"));
  auto* cashiers =
      Make<QRadioButton>("Option1(1)", host.wording("по касирам (магазин)", "Табель по кассирам"));
  frame->addWidget(waiters);
  frame->addWidget(cashiers);
  waiters->setChecked(true);
  AddDiscountChoice(frame);

  AddPeriodButton(frame, "CmdTab", buttonCaption, [this, cashiers](const ShiftPeriod& period) {
    const StaffQuery query{period, period_.Caption(),
                           cashiers->isChecked() ? Staff::Cashiers : Staff::Waiters, ChosenDiscounts()};
    Produce([&](const Progress& progress) { return Read(query, progress); }, TabelToCSV, TabelToExcel);
  });
}

FormTab::FormTab(ReportHost& host)
    : StaffPivotWindow(host, "FormTab", "Табель по сотрудникам", host.wording.AtCashDesk() ? "" : "Табель",
                       host.wording("ТАБЕЛЬ", "Сохранить")) {}

DayPivot FormTab::Read(const StaffQuery& query, const Progress& progress) const {
  return SalesByPerson(host_.db, query, host_.wording, progress);
}

}  // namespace common
