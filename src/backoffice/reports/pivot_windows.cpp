/*
 * Sets up three sales report windows: the average check by staff, sales by discount card and sales
 * by hour. FormTabChk supplies just the reading step to its base class, while the other two add
 * period buttons whose handlers give Produce a reader and the writers for its result.
 */
#include "backoffice/reports/pivot_windows.h"

#include "backoffice/reports/sales_pivots.h"

namespace backoffice {

FormTabChk::FormTabChk(common::ReportHost& host)
    : StaffPivotWindow(host, "FormTabChk", "Средний чек по сотрудникам и по датам", "Средний чек",
                       "СРЕДНИЙ ЧЕК") {}

common::DayPivot FormTabChk::Read(const common::StaffQuery& query, const Progress& progress) const {
  return AverageChecks(host_.db, query, progress);
}

FormTabDk::FormTabDk(common::ReportHost& host) : PivotWindow(host, "FormTabDk", "Дисконтные карты по датам") {
  QBoxLayout* const frame = AddFrame("Frame4", "Дисконтные карты по датам");
  AddDiscountChoice(frame);
  AddPeriodButton(frame, "CmdDisc", "Дисконтные Карты", [this](const common::ShiftPeriod& period) {
    Produce(
        [&](const Progress& progress) { return SalesByCard(host_.db, period, ChosenDiscounts(), progress); },
        common::TabelToCSV, common::TabelToExcel);
  });
}

FormTabTim::FormTabTim(common::ReportHost& host)
    : PivotWindow(host, "FormTabTim", "Продажи по времени", Output::CsvOnly) {
  QBoxLayout* const frame = AddFrame("Frame2", "Продажи по времени суток");
  AddDiscountChoice(frame);
  const auto addButton = [&](const QString& name, const QString& caption, HourPivot::Figure figure) {
    // The figure is captured by value because the handler runs long after addButton has returned.
    AddPeriodButton(frame, name, caption, [this, figure](const common::ShiftPeriod& period) {
      const auto read = [&](const Progress& progress) {
        return SalesByHour(host_.db, period, figure, ChosenDiscounts(), progress);
      };
      Produce(read, HourToCSV);
    });
  };
  addButton("CmdHr", "Сумма Продаж по времени", HourPivot::Figure::Sums);
  addButton("CmdChk", "Количество Заказов / Чеков по времени", HourPivot::Figure::Receipts);
}

}  // namespace backoffice
