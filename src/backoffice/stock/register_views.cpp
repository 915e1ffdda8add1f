/*
 * Shows register rows in two windows. frmRegistr is filled at each Open with the posted rows of
 * one document. FormJrnl lists the whole register or, with its filter on, one goods item. The
 * filter is made of code_ and CheckRun: the picker sets the code and enables the box, and the box
 * decides whether LoadJrnl uses that code.
 */
#include "backoffice/stock/register_views.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>

#include "backoffice/stock/goods_lookup.h"
#include "backoffice/stock/register_lists.h"
#include "backoffice/stock/value_label.h"
#include "platform/forms/paged_grid.h"

namespace backoffice {
namespace {

using forms::Align;

constexpr QSize kMovementsSize{840, 460};
constexpr QSize kRegisterSize{1120, 640};
constexpr const char* kMovementsCaption = "Движения документа";
constexpr const char* kFilterOff = "Установить фильтр по товару";

}  // namespace

frmRegistr::frmRegistr(Office& office)
    : Form(office.prompts, "frmRegistr", kMovementsCaption),
      office_(office),
      DataGrid8(Make<forms::DataGrid>("DataGrid8")) {
  // The columns match the select list of DocumentMovements by position, so the two must change
  // together.
  DataGrid8->SetColumns({{"Cod", 650},
                         {.caption = "Name", .stretch = true},
                         {"Value", 1000, Align::Right, 3},
                         {"Summ", 1000, Align::Right, 2},
                         {"Card", 750},
                         {"DateTime", 1750, Align::Centre},
                         {"Balance", 1200, Align::Right, 3}});
  (new QVBoxLayout(this))->addWidget(DataGrid8);
  resize(kMovementsSize);
}

void frmRegistr::Open(int DocNum, const QString& DocCaption) {
  // The rows are read first, so if the query throws, the caption stays as it was and the window is
  // not brought up.
  DataGrid8->Bind(DocumentMovements(office_.db, DocNum));
  setWindowTitle(QString("%1: %2").arg(kMovementsCaption, DocCaption));
  Show();
}

FormJrnl::FormJrnl(Office& office, GoodsPickers& pickers)
    : Form(office.prompts, "FormJrnl", "Регистр остатков"),
      office_(office),
      LblCod(MakeValueLabel(*this, "LblCod", "0000000")),
      LblTov(MakeValueLabel(*this, "LblTov", {})),
      CheckRun(Make<QCheckBox>("CheckRun", kFilterOff)),
      DataGrid88(Make<forms::DataGrid>("DataGrid88")) {
  auto* CmdTov = Make<QPushButton>("CmdTov", "...");
  CmdTov->setFixedWidth(kEllipsisButtonWidth);
  LblTov->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The box is measured while it carries the longer of its two captions, so switching to the
  // shorter one does not shift the filter row.
  CheckRun->setMinimumWidth(CheckRun->sizeHint().width());
  // Until an item has been picked code_ is empty, and a ticked box would filter nothing.
  CheckRun->setEnabled(false);
  // These twelve columns follow the select list of RegisterRows by position.
  DataGrid88->SetColumns({{"Nrow", 850},
                          {.caption = "Docum", .stretch = true},
                          {"NumDoc", 900, Align::Centre},
                          {"DateTime", 2000, Align::Centre},
                          {"Plu", 800},
                          {"Value", 1100, Align::Right, 3},
                          {"Summ", 1100, Align::Right, 3},
                          {"Balance", 1100, Align::Right, 3},
                          {"Card", 800},
                          {"NextDoc", 900, Align::Centre},
                          {"DateTimeNextDoc", 2000, Align::Centre},
                          {"Entry", 600, Align::Centre}});

  auto* filter = new QHBoxLayout;
  filter->addWidget(Make<QLabel>("Label6", "Фильтр по Товару:"));
  filter->addWidget(LblCod);
  filter->addWidget(LblTov, 1);
  filter->addWidget(CmdTov);
  filter->addWidget(CheckRun);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filter);
  layout->addWidget(DataGrid88, 1);
  // On a screen with 1024 by 768 available, the window opens at 1024 by 640.
  resize(kRegisterSize.boundedTo(screen()->availableSize()));

  // The handler keeps a reference to the pickers, so they must outlive this window.
  OnClick(CmdTov, [this, &pickers] {
    pickers.ShowPicker(
        {Target::RegisterView, this, [this](const PickedGoods& goods) { BroadcastReciever(goods); }});
  });
  OnClick(CheckRun, [this] {
    CheckRun->setText(CheckRun->isChecked() ? "Отключить фильтр" : kFilterOff);
    LoadJrnl();
  });
}

void FormJrnl::BroadcastReciever(const PickedGoods& goods) {
  // A code that the catalog lacks leaves the earlier item, its labels and the list as they were.
  if (const std::optional<CatalogItem> item = FindItem(office_.db, goods.cod)) {
    code_ = item->code;
    LblCod->setNum(item->code);
    LblTov->setText(item->name);
    CheckRun->setEnabled(true);
    // With the box unticked the list already shows all goods, so the new code waits until the box
    // is ticked.
    if (CheckRun->isChecked()) LoadJrnl();
  }
  forms::Focus(CheckRun);
}

void FormJrnl::LoadJrnl() {
  // An unticked box passes no code but leaves code_ set. After item 125 is picked, ticking lists
  // its posted rows, unticking lists all rows, unposted ones too, and ticking again returns to
  // 125.
  forms::BindRows(
      DataGrid88,
      std::make_shared<db::PagedRows>(RegisterRows(office_.db, CheckRun->isChecked() ? code_ : std::nullopt)),
      office_.prompts);
  DataGrid88->MoveLast();
}

}  // namespace backoffice
