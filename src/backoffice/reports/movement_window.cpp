/*
 * Builds the window of the goods movement reports and runs them. For one item, the picker hands a
 * code to BroadcastReciever, which looks up its name and keeps the code, and RunForItem then reads
 * that item's movement over the checked period. For all goods, a period button starts the report
 * with no item chosen.
 */
#include "backoffice/reports/movement_window.h"

#include <QBoxLayout>

#include "backoffice/reports/movement_export.h"
#include "backoffice/stock/goods_choice.h"

namespace backoffice {

FormTabRun::FormTabRun(common::ReportHost& host, GoodsPickers& pickers)
    : PivotWindow(host, "FormTabRun", "Движение товара"),
      LblCod(Make<QLabel>("LblCod")),
      LblTov(Make<QLabel>("LblTov")) {
  QBoxLayout* const item = AddFrame("Frame4", "Движение товара подробно по документам");
  QPushButton* const CmdTov = MakeDotsButton("CmdTov");
  common::ShowAsBox(LblCod);
  common::ShowAsBox(LblTov);
  LblCod->setMinimumWidth(60);
  LblCod->setAlignment(Qt::AlignCenter);
  LblTov->setWordWrap(true);
  auto* choice = new QHBoxLayout;
  item->addLayout(choice);
  choice->addWidget(Make<QLabel>("Label6", "Товар"));
  choice->addWidget(LblCod);
  choice->addWidget(LblTov, 1);
  choice->addWidget(CmdTov);
  // The handler keeps a reference to the pickers, so they must outlive this button.
  OnClick(CmdTov, [this, &pickers] {
    pickers.ShowPicker(
        {Target::GoodsMovement, this, [this](const PickedGoods& goods) { BroadcastReciever(goods.cod); }});
  });
  CmdRun = AddReportButton(item, "CmdRun", "Движение подробно", [this] { RunForItem(); });
  // Stays disabled until BroadcastReciever has accepted a code.
  CmdRun->setEnabled(false);

  QBoxLayout* const all = AddFrame("Frame2", "Движение товаров (все)");
  AddPeriodButton(all, "CmdRunAll", "Движение Все", [this](const common::ShiftPeriod& period) {
    Produce([&](const Progress& progress) { return MovementOfAll(host_.db, period, progress); },
            TovarAllToCSV, TovarAllToExcel);
  });
}

void FormTabRun::BroadcastReciever(int cod) {
  // A code without a name changes nothing, so the earlier choice and its labels stay.
  if (const std::optional<QString> name = CatalogName(host_.db, cod)) {
    code_ = cod;
    LblCod->setText(QString::number(cod));
    LblTov->setText(*name);
    CmdRun->setEnabled(true);
  }
  // This tests the kept code, so focus also moves after a failed lookup if an item was chosen
  // before.
  if (code_) forms::Focus(CmdRun);
}

void FormTabRun::RunForItem() {
  if (!code_) return prompts_.Alert("Не выбран товар!!!");
  const std::optional<common::ShiftPeriod> period = period_.CheckedPeriod();
  if (!period) return;
  Produce([&](const Progress&) { return MovementOfItem(host_.db, *code_, LblTov->text(), *period); },
          TovarDocToCSV, TovarDocToExcel);
}

}  // namespace backoffice
