// The controls that the windows of all stock documents share.

#include <QBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/document_window.h"
#include "backoffice/stock/value_label.h"
#include "platform/forms/month_view.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

constexpr QSize kUsualSize{940, 600};
constexpr QSize kMarkSize{24, 24};

}  // namespace

// Builds what all document windows share. Doc() is pure virtual and the derived window does not
// exist yet, so nothing here may call it directly; the handlers do so only once the user clicks.
DocForm::DocForm(Office& office, GoodsPickers& pickers, DocType type)
    : Form(office.prompts, KindOf(type).window, KindOf(type).title),
      office_(office),
      pickers_(pickers),
      kind_(KindOf(type)),
      commandRow_(new QHBoxLayout),
      sumRow_(new QHBoxLayout),
      body_(new QVBoxLayout(this)),
      DataGrid7(Make<forms::DataGrid>("DataGrid7")),
      Month0(Make<forms::MonthView>("Month0")),
      headRow_(new QHBoxLayout),
      textRow_(new QHBoxLayout) {
  Month0->hide();
  BuildHead();
  // A repricing gets neither these menus nor the CmdUpd button, so it has no command here for
  // unposting.
  if (type != DocType::Repricing) BuildMenus();
  // The order of adding is the order from top to bottom. The text and command rows stay empty
  // unless MakeEditable fills them.
  for (QBoxLayout* row : {headRow_, textRow_, commandRow_}) body_->addLayout(row);
  body_->addWidget(DataGrid7, 1);
  body_->addLayout(sumRow_);
  body_->addLayout(BuildFoot());
  // Each side is limited by itself: 1024 by 560 available gives a window of 940 by 560.
  resize(kUsualSize.boundedTo(screen()->availableSize()));

  On(Month0, &forms::MonthView::DateClick, [this](QDate day) {
    // Set before SetDay, so an override of it already finds the new working date.
    office_.WorkDate = day.startOfDay();
    SetDay(day);
  });
}

void DocForm::BuildHead() {
  LblRun = Make<QLabel>("LblRun");
  LblRun->setToolTip("статус Проведения документа");
  LblRun->setFrameShape(QFrame::StyledPanel);
  LblRun->setFixedSize(kMarkSize);
  headRow_->addWidget(LblRun);
  AddCaption(headRow_, "Label1", "Номер");
  LblNumer = AddValue(headRow_, "LblNumer", "0000000");
  AddCaption(headRow_, "Label2", "Дата");
  LblData = AddValue(headRow_, "LblData", "00.00.0000 00:00:00");
  for (QLabel* label : {LblNumer, LblData}) label->setAlignment(Qt::AlignCenter);
  headRow_->addStretch();

  // An invoice has its client's name to show instead.
  if (kind_.hasClient) return;
  // The name Label3 does not clash with the client's caption in MakeEditable, since kinds with a
  // client have returned above. Anything meant for all kinds must be added before that return.
  QLabel* heading =
      AddCaption(headRow_, kind_.imports || kind_.type == DocType::WriteOff ? "Label3" : "LblKind",
                 JournalText(kind_.type));
  QFont font("Arial");
  font.setPixelSize(forms::FontPixels(14));
  heading->setFont(font);
  forms::SetTextColour(heading, kind_.headingColour);
}

void DocForm::BuildMenus() {
  auto* bar = Make<QMenuBar>("MenuRow");
  body_->setMenuBar(bar);
  const auto add = [&](const QString& name, const QString& caption, forms::Handler click) {
    QAction* item = bar->addAction(caption);
    item->setObjectName(name);
    OnClick(item, std::move(click));
    return item;
  };
  // The lambda reads the number and the title when clicked, so a document first saved in this
  // window passes its new number.
  whilePosted_.push_back(add("mnuRegistr", "Движения документа",
                             [this] { emit MovementsWanted(Doc().Entry().DocNum, windowTitle()); }));
  whilePosted_.push_back(add("mnuUnRun", "Отмена проведения", [this] { Unpost(); }));
  postingControls_.push_back(add("mnuRun", "Провести документ", [this] { SaveAndPost(); }));
}

QBoxLayout* DocForm::BuildFoot() {
  auto* row = new QHBoxLayout;
  if (kind_.type != DocType::Repricing) {
    whilePosted_.push_back(AddButton(row, "CmdUpd", "Обновить на Кассе", [this] {
      try {
        Doc().UpdateDocument();
      } catch (const PartlyWritten&) {
        // Only a partial write is announced before the error goes on; any other exception leaves
        // without the signal.
        emit office_.CatalogChanged();  // so that the list shows what was written
        throw;
      }
      emit office_.CatalogChanged();
    }));
  }
  LblInf = AddCaption(row, "LblInf", {});
  // The status label takes the spare width, which keeps the buttons after it at the right edge.
  row->setStretchFactor(LblInf, 1);

  QPushButton* RUNButton = AddButton(row, "RUNButton", "ПРОВЕСТИ", [this] { SaveAndPost(); });
  RUNButton->setToolTip("СОХРАНИТЬ изменения и  ПРОВЕСТИ документ");
  forms::MakeBold(RUNButton);
  postingControls_.push_back(RUNButton);
  // Belongs to none of the enabling lists, so RunIndicator leaves it usable in every state.
  QPushButton* CancelButton = AddButton(row, "CancelButton", "Закрыть", [this] { SaveAndClose(); });
  CancelButton->setToolTip("ЗАКРЫТЬ документ");
  for (QPushButton* button : {RUNButton, CancelButton}) button->setMinimumSize(130, 32);
  return row;
}

// Called by windows whose lines the user edits by hand. The commands are wrapped so that the
// derived window supplies only the change itself, and the grid is refreshed here after an addition
// or a deletion.
void DocForm::MakeEditable(Receiver add, std::function<void(db::Row line)> change) {
  const auto addLine = [this, add = std::move(add)](const PickedGoods& goods) {
    add(goods);
    ShowLines();
    // Lines are shown by ascending ID, so the one just added is the last.
    DataGrid7->MoveLast();
  };
  const auto onCurrentLine = [this](std::function<void(db::Row)> command) {
    return [this, command = std::move(command)] {
      const std::optional<db::Row> line = DataGrid7->CurrentRecord();
      // Double click and Enter reach the command through the grid, which is not disabled on
      // posting, so the posted state is tested here as well as on the buttons. An empty grid has
      // no current record and nothing happens.
      if (line && !Doc().Entry().DocRun) command(*line);
    };
  };
  const auto changeLine = onCurrentLine(std::move(change));
  const auto deleteLine = onCurrentLine([this](db::Row line) {
    Doc().DeleteLine(IdOf(line));
    ShowLines();
  });

  auto* CmdPlus = Make<QPushButton>("CmdPlus", "...");
  CmdPlus->setToolTip("Изменить дату документа");
  CmdPlus->setFixedWidth(kEllipsisButtonWidth);
  // The calendar starts at the document's date, or today while none is set.
  OnClick(CmdPlus, [=, this] { Month0->Open((DocDate.isValid() ? DocDate : Now()).date(), CmdPlus); });
  headRow_->insertWidget(headRow_->indexOf(LblData) + 1, CmdPlus);
  // For other kinds TextKlient stays null, which the rest of the window tests before using it.
  if (kind_.hasClient) TextKlient = AddText("Label3", "Клиент", "TextKlient");
  TextPrim = AddText("Label4", "Примечание", "TextPrim");

  // Elements in braces are evaluated from left to right, so the buttons stand in their row in this
  // order.
  whileUnposted_.insert(
      whileUnposted_.end(),
      {CmdPlus,
       AddButton(commandRow_, "CmdTov", "Подбор", [=, this] { pickers_.ShowPicker(Request(addLine)); }),
       AddButton(commandRow_, "CmdBar", "Подбор по ШК", [=, this] { AddByBarcode(addLine); }),
       AddButton(commandRow_, "CmdVar", "Изменить", changeLine),
       AddButton(commandRow_, "CmdDel", "Удалить строку", deleteLine)});
  commandRow_->addStretch();
  On(DataGrid7, &QTableView::doubleClicked, changeLine);
  OnEnter(DataGrid7, changeLine);
}

// Must match the columns that Document::Lines selects. With two own columns the code is 0, the
// name 1, the own ones 2 and 3, and the ID 4. IdOf reads the last column, so nothing may follow
// the ID.
void DocForm::FormatGrid(int codeWidth, std::vector<forms::GridColumn> own) {
  own.insert(own.begin(), {{"Cod", codeWidth}, {.caption = "Name", .stretch = true}});
  own.push_back({"ID", 0});
  DataGrid7->SetColumns(std::move(own));
}

QPushButton* DocForm::AddButton(QBoxLayout* row, const QString& name, const QString& caption,
                                forms::Handler click) {
  QPushButton* button = MakeButton(name, caption, std::move(click));
  row->addWidget(button);
  return button;
}

QLabel* DocForm::AddCaption(QBoxLayout* row, const QString& name, const QString& text) {
  auto* label = Make<QLabel>(name, text);
  row->addWidget(label);
  return label;
}

QLabel* DocForm::AddValue(QBoxLayout* row, const QString& name, const QString& widest) {
  QLabel* label = MakeValueLabel(*this, name, widest);
  row->addWidget(label);
  return label;
}

// The leading stretch pushes the sum to the right; a window that adds other sums to this row
// before the call has them on the left.
QLabel* DocForm::AddTotal() {
  sumRow_->addStretch();
  AddCaption(sumRow_, "LblSumCaption", "Сумма");
  return AddValue(sumRow_, "LblSum", "-0 000 000 000,00");
}

QLineEdit* DocForm::AddText(const QString& label, const QString& caption, const QString& name) {
  AddCaption(textRow_, label, caption);
  auto* box = Make<QLineEdit>(name);
  // Equal stretch makes the client and note boxes share the width evenly.
  textRow_->addWidget(box, 1);
  // The box registers itself here, so callers must not add it to the list again.
  whileUnposted_.push_back(box);
  return box;
}

}  // namespace backoffice
