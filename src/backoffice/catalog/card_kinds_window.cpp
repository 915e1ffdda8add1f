/*
 * Lists the conditions in a grid and edits one at a time in the boxes above it. The window is in
 * one of two states: Browse locks the boxes and offers new, delete and edit, while Enter unlocks
 * them for one condition and enables CmdOk. Save and Delete write to the database, read the grid
 * again and return to browsing; a refused save stays in entry. Activation rereads the grid but
 * leaves the state alone.
 */
#include "backoffice/catalog/card_kinds_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace backoffice {
namespace {

// ID comes first both in the query of ReadConditions and in the grid's columns; the two must stay
// in step with this index.
constexpr int kIdColumn = 0;

constexpr const char* kInstruction =
    "По умолчанию все товары имеют КатегориюСкидкиТовара = 0. Если необходимо создать различные скидки для разных "
    "групп товаров, то сначала необходимо Товару присвоить соответствующую КатегориюСкидки.   В этом случае для "
    "данного Вида Дисконтных карт необходимо прописывать отдельные Условия для каждой КатегорииСкидкиТовара.   "
    "Аналогично, если необходимо построить накопительную многоступенчатую систему для данного Вида Дисконтных "
    "карт, то Условия должны быть прописаны для каждой ступени (суммы накопления) по каждой "
    "КатегорииСкидокТовара.  Видов Дисконтных карт может быть несколько";

// Blank boxes for when nothing is being entered; the category is not named here, so it keeps its
// default of 0.
ConditionTexts NoCondition() { return {.kind = "", .percent = "", .threshold = ""}; }

}  // namespace

frmVDk::frmVDk(Office& office)
    : Form(office.prompts, "frmVDk", "Программирование Видов Дисконтных карт"),
      office_(office),
      LabelCod(Make<QLabel>("LabelCod")),
      Text1(boxes_.Add(&ConditionTexts::kind, Make<QLineEdit>("Text1"))),
      Combo1(boxes_.Add(&ConditionTexts::category, MakeCombo(*this, "Combo1", NumberItems(0, 9)))),
      Text2(boxes_.Add(&ConditionTexts::percent, Make<QLineEdit>("Text2"))),
      Text3(boxes_.Add(&ConditionTexts::threshold, Make<QLineEdit>("Text3"))),
      DataGrid05(Make<forms::DataGrid>("DataGrid05")),
      CmdNew(MakeButton("CmdNew", "Новый", [this] { Enter(NewCondition(office_.db)); })),
      CmdOk(MakeButton("CmdOk", "Записать", [this] { Save(); })),
      CmdDel(MakeButton("CmdDel", "Удалить", [this] { Delete(); })),
      CmdEdit(MakeButton("CmdEdit", "Изменить", [this] { Edit(); })) {
  DataGrid05->SetColumns(
      {{"ID", 750}, {"CARD", 1000}, {"TOV", 1000}, {"PROZ", 1000}, {.caption = "TOTAL", .stretch = true}});
  OnEscape(DataGrid05, [this] { hide(); });
  auto* Label2 = Make<QLabel>("Label2", kInstruction);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignTop);
  Label2->setMargin(6);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {CmdNew, CmdOk, CmdDel, CmdEdit}) buttons->addWidget(button);
  auto* layout = new QGridLayout(this);
  layout->addWidget(BuildConditionFrame(), 0, 0, 1, 2);
  layout->addWidget(DataGrid05, 1, 0);
  layout->addWidget(Label2, 1, 1, 2, 1);
  layout->addLayout(buttons, 2, 0);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  setTabOrder(Text3, DataGrid05);
  resize(760, 480);
  Browse(NoCondition());
}

QWidget* frmVDk::BuildConditionFrame() {
  constexpr int kBoxWidth = 80;
  // The element type is spelled out because the pointers are of different classes, from which a
  // bare list could not be deduced.
  for (QWidget* box : std::initializer_list<QWidget*>{LabelCod, Text1, Combo1, Text2})
    box->setFixedWidth(kBoxWidth);
  Text3->setFixedWidth(2 * kBoxWidth);
  for (QLineEdit* box : {Text1, Text2, Text3}) box->setAlignment(Qt::AlignRight);
  const auto row = [](std::initializer_list<QWidget*> controls) {
    auto* line = new QHBoxLayout;
    for (QWidget* control : controls) line->addWidget(control);
    line->addStretch();
    return line;
  };

  auto* frame = Make<QGroupBox>("Frame1", "Условие");
  auto* layout = new QGridLayout(frame);
  layout->addWidget(LabelCod, 0, 0);
  layout->addLayout(
      row({Make<QLabel>("Label1", "Вид Карты"), Text1, Make<QLabel>("Label7", "для Категории Скидки товара"),
           Combo1, Make<QLabel>("Label1", "Процент"), Text2}),
      0, 1);
  layout->addLayout(row({Make<QLabel>("Label1", "если Сумма, накопленная  на Дисконт.карте больше, чем"),
                         Text3, Make<QLabel>("Label3", "копеек")}),
                    1, 1);
  return frame;
}

void frmVDk::OnActivate() {
  Requery();
  DataGrid05->setFocus();
}

void frmVDk::Requery() {
  // A click on "Удалить" may be what activates the window, and must still find the row that the user saw.
  const std::optional<db::Row> current = DataGrid05->CurrentRecord();
  // The ID is taken before Bind puts in new records; 0 stands for no current row.
  const int id = current ? (*current)[kIdColumn].Int() : 0;
  DataGrid05->Bind(ReadConditions(office_.db));
  DataGrid05->MoveTo(kIdColumn, id);
}

// Serves new and existing conditions alike. CmdNew is off during the entry of a new one; while an
// existing one is edited it stays on, so the user can turn to a new one instead, which replaces
// the typed texts.
void frmVDk::Enter(const Condition& condition) {
  condition_ = condition;
  LabelCod->setNum(condition.id);
  boxes_.Show(condition.texts);
  boxes_.SetEnabled(true);
  // Only after SetEnabled, since a disabled box does not take the focus.
  forms::FocusAndSelect(Text2);
  CmdOk->setEnabled(true);
  CmdNew->setEnabled(!condition.isNew);
  CmdDel->setEnabled(false);
  CmdEdit->setEnabled(false);
}

// condition_ is not reset: with CmdOk off, the button cannot save it until Enter has set it again.
void frmVDk::Browse(const ConditionTexts& shown) {
  LabelCod->clear();
  boxes_.Show(shown);
  boxes_.SetEnabled(false);
  CmdOk->setEnabled(false);
  for (QPushButton* button : {CmdNew, CmdDel, CmdEdit}) button->setEnabled(true);
}

void frmVDk::Edit() {
  if (const std::optional<db::Row> row = DataGrid05->CurrentRecord()) Enter(ConditionOf(*row));
}

void frmVDk::Delete() {
  const std::optional<db::Row> row = DataGrid05->CurrentRecord();
  if (!row) return;
  DeleteCondition(office_.db, (*row)[kIdColumn].Int());
  Requery();
  // Shows the defaults of a new condition, 101 and zeros, in the locked boxes.
  Browse({});
}

void frmVDk::Save() {
  int id = 0;
  if (!boxes_.Accepts(
          prompts_, [&] { id = SaveCondition(office_.db, condition_, boxes_.Read()); }, kEditorTitle))
    return;
  // The focus leaves the boxes before Browse disables them; disabling the focused one would make
  // Qt pass it to the next control.
  DataGrid05->setFocus();
  Browse(NoCondition());
  Requery();
  // Requery looks for the row that was current before, so the saved one is sought after it; the
  // order by kind may have put it anywhere in the grid.
  DataGrid05->MoveTo(kIdColumn, id);
}

}  // namespace backoffice
