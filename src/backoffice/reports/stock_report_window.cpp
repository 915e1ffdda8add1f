/*
 * Asks for a shift date, a shift hour, a sort order and whether to skip zero balances, then
 * produces the stock report from them. The constructor lays out the controls and ties the button
 * to Run. Run gathers the choices into a StockQuery and passes Produce one function that builds
 * the report and two that write it.
 */
#include "backoffice/reports/stock_report_window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "backoffice/reports/stock_report.h"

namespace backoffice {

FormTabOst::FormTabOst(common::ReportHost& host)
    : ReportWindow(host, "FormTabOst", "Остатки товаров по регистру", Output::CsvOrSheet),
      hour_(*this, prompts_, host.db, host.wording),
      shift_(*this, 1, "Дата начала смены"),
      Option1(new QButtonGroup(this)) {
  shift_.SetDate(host.machine.clock.Today());
  AddHour(hour_);
  QBoxLayout* const date = AddLine();
  AddDate(date, Make<QLabel>("Label1", "Остатки товаров на конец смены"), shift_);
  date->addStretch();

  QBoxLayout* const frame = AddFrame("Frame4", "Остатки товаров");
  frame->addWidget(MakeOrderFrame());
  Check1 = Make<QCheckBox>("Check1", "не выводить, если остаток = нулю");
  frame->addWidget(Check1);
  AddReportButton(frame, "CmdOst", "Остатки", [this] { Run(); });
}

QWidget* FormTabOst::MakeOrderFrame() {
  constexpr std::pair<StockOrder, const char*> kOrders[] = {{StockOrder::Name, "Наименованию"},
                                                            {StockOrder::Code, "Коду"},
                                                            {StockOrder::Price, "Цене"},
                                                            {StockOrder::Kind, "Виду продукции"}};
  auto* Frame2 = Make<QGroupBox>("Frame2", "сортировать по");
  auto* layout = new QHBoxLayout(Frame2);
  for (const auto& [order, caption] : kOrders) {
    const int index = static_cast<int>(order);
    // The button's id in the group is the value of the StockOrder, which Run casts back. The table
    // above therefore sets only the order on screen and can be rearranged freely.
    auto* option = Make<QRadioButton>(QString("Option1(%1)").arg(index), caption);
    layout->addWidget(option);
    Option1->addButton(option, index);
    // One option has to be checked from the start, because checkedId() gives -1 when none is, and
    // that is no StockOrder.
    option->setChecked(order == StockOrder::Name);
  }
  return Frame2;
}

void FormTabOst::Run() {
  const std::optional<int> shiftHour = hour_.CheckedHour();
  if (!shiftHour) return;
  const StockQuery query{shift_.Date(), *shiftHour, static_cast<StockOrder>(Option1->checkedId()),
                         Check1->isChecked()};
  // The lambda holds the query by reference, so it must not be called after Run has returned.
  Produce([&](const Progress& progress) { return StockAtShiftEnd(host_.db, query, progress); }, OstatkToCSV,
          OstatkToExcel);
}

}  // namespace backoffice
