/*
 * Shows one cash desk's open receipt and deletes goods from it. Choosing a desk goes through
 * RequeryCheck, which binds the grid, sets KasNum and colours the buttons. A double click, Enter
 * or Escape goes through RemoveCurrentLine, which deletes by KasNum and the code in the current
 * row and then reads the receipt again. Desk 0 stands for no choice: the window starts there, and
 * Timer1 goes back to it.
 */
#include "backoffice/exchange/annulment_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/exchange/open_receipts.h"
#include "platform/forms/data_grid.h"

namespace backoffice {
namespace {

constexpr int kTerminals = 12;
constexpr int kButtonsInRow = 6;
constexpr std::chrono::seconds kViewTime{20};
constexpr std::uint32_t kChosenColour = 0x00C000;

}  // namespace

frmDelChek::frmDelChek(Office& office)
    : Form(office.prompts, "frmDelChek", "Аннуляция из чека"),
      office_(office),
      gridCaption_(Make<QLabel>("GridCaption")),
      DataGrid1(Make<forms::DataGrid>("DataGrid1")),
      Timer1(office.prompts, forms::Timer::Kind::OneShot, kViewTime, [this] { RequeryCheck(0); }) {
  Timer1.Name(this, "Timer1");
  gridCaption_->setAlignment(Qt::AlignCenter);
  DataGrid1->setToolTip(R"("двойной клик", "ESC" или "ENTER" на выбранноой строке удаляет строку из чека)");
  DataGrid1->SetColumns({{.caption = "Код", .width = 600},
                         {.caption = "Наименование", .width = 2900, .stretch = true},
                         {"Кол-во", 800, forms::Align::Right, 3},
                         {"Цена", 800, forms::Align::Right, 2},
                         {"Сумма", 800, forms::Align::Right, 2}});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeTerminalButtons());
  layout->addWidget(gridCaption_);
  layout->addWidget(DataGrid1, 1);
  // MakeTerminalButtons has filled CmdKas by now; back() and front() need a vector that is not
  // empty.
  setTabOrder(CmdKas.back(), DataGrid1);
  CmdKas.front()->setFocus();
  resize(560, 440);
  RequeryCheck(0);

  On(DataGrid1, &QAbstractItemView::doubleClicked, [this] { RemoveCurrentLine(); });
  OnEvent(DataGrid1, QEvent::KeyPress, [this](QEvent& event) {
    const auto& press = static_cast<QKeyEvent&>(event);
    const forms::Key key(press);
    if (!key.IsEnter() && !key.IsEscape()) return false;
    if (!press.isAutoRepeat()) RemoveCurrentLine();  // a key held too long must not eat the whole receipt
    return true;
  });
}

QWidget* frmDelChek::MakeTerminalButtons() {
  auto* frame = Make<QGroupBox>("Frame1", "№ кассы");
  auto* layout = new QGridLayout(frame);
  for (int terminal = 1; terminal <= kTerminals; ++terminal) {
    auto* button = Make<QPushButton>(QString("CmdKas(%1)").arg(terminal), QString::number(terminal));
    // Position from a count that starts at 0: terminal 8 gives 7, so row 7 / 6 = 1 and column 7 %
    // 6 = 1.
    layout->addWidget(button, (terminal - 1) / kButtonsInRow, (terminal - 1) % kButtonsInRow);
    CmdKas.push_back(button);
    OnClick(button, [this, terminal] {
      RequeryCheck(terminal);
      // Only a desk button starts the timer. The requery after a removal does not, so removing
      // lines gains no viewing time.
      Timer1.Start();
    });
  }
  return frame;
}

void frmDelChek::RequeryCheck(int terminal) {
  // First, so that after a failure the grid does not show one desk's lines under another's number.
  DataGrid1->Bind(terminal == 0 ? db::Recordset() : ReadOpenReceipt(office_.db, terminal));
  KasNum = terminal;
  gridCaption_->setText(KasNum == 0 ? "выберите кассу ..." : QString("Касса %1").arg(KasNum));
  // CmdKas holds the buttons in desk order from 1, so the running count is the desk number. With
  // KasNum 0 no button matches and all get the plain colour.
  int number = 0;
  for (QAbstractButton* button : CmdKas)
    forms::SetBackColour(button, ++number == KasNum ? kChosenColour : forms::kButtonFace);
}

void frmDelChek::RemoveCurrentLine() {
  const std::optional<db::Row> line = DataGrid1->CurrentRecord();
  if (!line || (*line)[0].IsNull()) return;
  // A current row implies that KasNum is not 0, because desk 0 binds an empty recordset.
  DeleteCheckRow(office_.db, KasNum, (*line)[0].Int(), office_.machine.clock.Now());
  RequeryCheck(KasNum);
}

}  // namespace backoffice
