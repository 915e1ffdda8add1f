// The panel editor's controls: where each stands and what it sets off.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/catalog/goods_list.h"
#include "backoffice/catalog/panel_editor_page.h"
#include "backoffice/catalog/touch_menus.h"
#include "backoffice/catalog/trigger_button.h"
#include "common/key_block.h"
#include "common/panel_choice.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

constexpr int kLongestName = 50;

CmdKeyTrigg::Properties MenuSwitchLook() {
  const QPixmap red = CmdKeyTrigg::Lamp(QColor(0xD8, 0x30, 0x30));
  const QPixmap green = CmdKeyTrigg::Lamp(QColor(0x20, 0xB0, 0x40));
  return {.SizeHeigth = 8,
          .Image_1Red = red,
          .Image_1Green = green,
          .Image_2Red = red,
          .Image_2Green = green,
          .ImgTop = 60,
          .Img1Left = 30,
          .Img2Left = 1400};
}

}  // namespace

QLayout* FrameSensor::BuildPanelColumn() {
  auto* column = new QVBoxLayout;
  column->addLayout(BuildMenuRow());
  column->addWidget(BuildChoiceFrame());
  column->addWidget(BuildKeysFrame(), 1);

  auto* buttons = new QHBoxLayout;
  column->addLayout(buttons);
  QPushButton* const CmdCopyAll =
      MakeButton("CmdCopyAll", "дублировать панели", [this] { OpenCopyWindow(); });
  CmdCopyAll->setVisible(place_.MenuNo != kOnlyMenu);
  buttons->addWidget(CmdCopyAll);
  buttons->addWidget(MakeButton("CmdClrAll", "очистить все панели", [this] { AskToClearAll(); }));
  return column;
}

QLayout* FrameSensor::BuildMenuRow() {
  CmdMenu = Make<CmdKeyTrigg>("CmdMenu", MenuSwitchLook());
  CmdMenu->setVisible(place_.MenuNo != kOnlyMenu);
  On(CmdMenu, &CmdKeyTrigg::Click, [this](int state) { ChooseMenu(state); });
  auto* row = new QHBoxLayout;
  row->addWidget(CmdMenu);
  for (QLabel* label :
       {Label1 = Make<QLabel>("Label1"), Label5 = Make<QLabel>("Label5"), Label2 = Make<QLabel>("Label2")}) {
    forms::MakeBold(label);
    row->addWidget(label, 1, Qt::AlignCenter);
  }
  return row;
}

QWidget* FrameSensor::BuildChoiceFrame() {
  auto* frame = Make<QGroupBox>("FrameP", "выбор панели");
  auto* layout = new QVBoxLayout(frame);

  auto* panels = new QGridLayout;
  layout->addLayout(panels);
  Option1 = common::AddPanelOptions(*this, panels);
  On(Option1, &QButtonGroup::idClicked, [this](int panel) { ChoosePanel(panel); });

  auto* levels = new QHBoxLayout;
  layout->addLayout(levels);
  levels->addWidget(Make<QLabel>("Label3", "Уровень:"));
  Option2 = common::AddLevelOptions(*this, levels, 12);
  On(Option2, &QButtonGroup::idClicked, [this](int level) { ChooseLevel(level); });
  levels->addStretch();

  layout->addLayout(BuildNameRows());
  return frame;
}

QLayout* FrameSensor::BuildNameRows() {
  TextMenu = Make<QLineEdit>("TextMenu");
  TextMenu->setEnabled(place_.MenuNo != kOnlyMenu);
  TextName = Make<QLineEdit>("TextName");
  for (QLineEdit* box : {TextMenu, TextName}) box->setMaxLength(kLongestName);
  auto* rows = new QGridLayout;
  rows->addWidget(Make<QLabel>("Label20", "имя меню"), 0, 0);
  rows->addWidget(TextMenu, 0, 1);
  rows->addWidget(Make<QLabel>("Label4", "имя панели"), 1, 0);
  rows->addWidget(TextName, 1, 1);
  rows->addWidget(MakeButton("CmdName", "Записать", [this] { SaveTypedNames(); }), 1, 2);
  return rows;
}

QWidget* FrameSensor::BuildKeysFrame() {
  keys_ = new common::KeyBlock(prompts_,
                               {"нормально", "товар дублирован", "цена равна нулю", "нет в справочнике"});
  On(keys_, &common::KeyBlock::KeyClicked, [this](int key) { SelectKey(key); });
  On(keys_, &common::KeyBlock::KeyDropped, [this](int source, int target) { AskToMoveKey(source, target); });
  auto* frame = Make<QGroupBox>("FrameK", "Раскладка сенсорной панели");
  (new QVBoxLayout(frame))->addWidget(keys_);
  return frame;
}

QLayout* FrameSensor::BuildKeyListColumn() {
  using forms::Align;
  keyListCaption_ = Make<QLabel>("DataGrid12Caption");
  DataGrid12 = Make<forms::DataGrid>("DataGrid12");
  DataGrid12->SetColumns({{"id", 0},
                          {"N", 300},
                          {"cod", 500, Align::Right},
                          {.caption = "name", .width = 2900, .stretch = true},
                          {"price", 600, Align::Right, 2},
                          {"part", 600, Align::Right}});
  DataGrid12->SetRowHeight(285);  // so that all thirty keys are on view
  OnEnter(DataGrid12, [this] { OpenCodeBox({}); });
  On(DataGrid12, &forms::DataGrid::doubleClicked, [this] { OpenCodeBox({}); });

  Text6 = Make<QLineEdit>("Text6");
  Text6->setAlignment(Qt::AlignRight);
  EnableCodeBox(false);
  OnEnter(Text6, [this] {
    if (WriteTypedCode()) DataGrid12->setFocus();
  });
  CmdOk1 = MakeButton("CmdOk1", "ЗАПИСАТЬ", [this] {
    if (WriteTypedCode()) CloseCodeBox();
  });
  CmdClr = MakeButton("CmdClr", "очистить", [this] {
    if (WriteCode(0)) CloseCodeBox();
  });
  EnableWriting(false);

  auto* entry = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{Text6, CmdOk1, CmdClr})
    entry->addWidget(control, 1);
  auto* column = new QVBoxLayout;
  column->addWidget(keyListCaption_);
  column->addWidget(DataGrid12, 1);
  column->addLayout(entry);
  return column;
}

QLayout* FrameSensor::BuildGoodsColumn(Catalog& catalog) {
  goods_ = new GoodsList(prompts_, catalog, GoodsList::View::CodeNamePrice);
  On(goods_, &GoodsList::Chosen, [this](int code) {
    goods_->TextFind->clear();
    OpenCodeBox(QString::number(code));
  });
  auto* column = new QVBoxLayout;
  column->addWidget(goods_, 1);

  auto* search = new QHBoxLayout;
  column->addLayout(search);
  search->addWidget(Make<QLabel>("Label14", "Поиск по имени"));
  search->addWidget(goods_->TextFind);

  auto* FrameI = Make<QGroupBox>("FrameI", "инструкция");
  column->addWidget(FrameI);
  auto* steps = new QVBoxLayout(FrameI);
  for (const char* step : {"Выбрать на панели кнопку. Найти  в справочнике товар.",
                           "Выбрать найденный товар (ENTER).  Записать (ENTER)"}) {
    steps->addWidget(Make<QLabel>("Step", step));
  }
  column->addWidget(MakeButton("CmdReqr", "обновить справочник Меню", [&catalog] { catalog.Requery(); }));
  return column;
}

}  // namespace backoffice
