/*
 * Builds the window that assigns goods codes to touch panel keys, and carries out its edits in the
 * database. place_ holds the panel and level on view; ReqveryRS11f changes it and reloads the key
 * block and the key list together. An edit usually runs from SelectKey through a pick in the goods
 * list to OpenCodeBox, then WriteTypedCode and WriteCode. Key edits end in a reload, so the screen
 * shows what is stored. Panel names go their own way through SaveName and ShowPanelNames.
 */
#include "pos/touch/panel_editor.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QScopeGuard>

#include "common/key_block.h"
#include "common/name_search.h"
#include "common/panel_choice.h"
#include "common/passwords.h"
#include "common/shop_settings.h"
#include "platform/forms/twips.h"
#include "platform/values/code_pages.h"
#include "platform/values/number_text.h"
#include "pos/core/goods.h"
#include "pos/receipt/touch_tiles.h"

namespace pos {
namespace {

constexpr int kLongestName = 50;
// Nine digits make at most 999999999, which still fits a 32-bit int.
constexpr int kLongestCode = 9;
constexpr std::uint32_t kOnColour = 0xFF0000;
constexpr std::uint32_t kOffColour = 0x0000FF;

}  // namespace

Form6::Form6(Desk& desk)
    : Form(desk.prompts, "Form6", desk.Translate("Настройка сенсорной клавиатуры")), desk_(desk) {
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(8);

  auto* left = new QVBoxLayout;
  layout->addLayout(left, 5);
  left->addWidget(BuildChoice());
  keys_ = new common::KeyBlock(prompts_, {desk.Translate("нормально"), desk.Translate("товар дублирован"),
                                          desk.Translate("цена = 0"), desk.Translate("нет в справочнике")});
  On(keys_, &common::KeyBlock::KeyClicked, [this](int key) { SelectKey(key); });
  On(keys_, &common::KeyBlock::KeyDropped, [this](int source, int target) { AskToMove(source, target); });
  auto* FrameK = Make<QGroupBox>("FrameK", desk.Translate("Раскладка кнопок"));
  (new QVBoxLayout(FrameK))->addWidget(keys_);
  left->addWidget(FrameK, 1);
  auto* bottom = new QHBoxLayout;
  left->addLayout(bottom);
  Check1 = Make<QCheckBox>("Check1");
  // clicked comes from the user and not from setChecked, so ShowTouchMode can set the box without
  // announcing a new choice.
  On(Check1, &QCheckBox::clicked, [this](bool on) {
    emit TouchModeChosen(on ? 1 : 0);
    hide();
  });
  bottom->addWidget(Check1, 1);
  bottom->addWidget(
      MakeButton("CmdClrAll", desk.Translate("очистить все панели"), [this] { AskToClearAll(); }));

  auto* middle = new QVBoxLayout;
  layout->addLayout(middle, 4);
  DataGrid11 = Make<forms::DataGrid>("DataGrid11");
  DataGrid11->SetColumns({{"id", 0},
                          {"N", 300, forms::Align::Right},
                          {"cod", 500, forms::Align::Right},
                          {.caption = "name", .width = 2750, .stretch = true},
                          {"price", 600, forms::Align::Right, 2},
                          {"part", 0}});
  DataGrid11->SetRowHeight(285);  // so that all thirty keys are on view
  // Opened from the key list, the code box starts empty, and an empty box written as it stands
  // clears the key.
  OnEnter(DataGrid11, [this] { OpenCodeBox({}); });
  On(DataGrid11, &forms::DataGrid::doubleClicked, [this] { OpenCodeBox({}); });
  middle->addWidget(DataGrid11, 1);
  middle->addLayout(BuildEntry());

  layout->addWidget(BuildGoods(), 4);

  // These calls come last because they reach into the widgets built above: the option groups, the
  // name box, the key block and the key list.
  ShowPanelNames();
  ShowPlace();
  ReqveryRS11f(place_, 0);
  ShowTouchMode(desk.settings.TouchMode);
  setMinimumSize(1120, 640);
}

QWidget* Form6::BuildChoice() {
  auto* FrameP = Make<QGroupBox>("FrameP", desk_.Translate("Выбор панели"));
  auto* layout = new QVBoxLayout(FrameP);
  auto* panels = new QGridLayout;
  layout->addLayout(panels);
  Option1 = common::AddPanelOptions(*this, panels);
  // idClicked is raised by a click and not by setChecked, so ShowPlace can mark the current panel
  // without starting another load.
  On(Option1, &QButtonGroup::idClicked, [this](int panel) { ChoosePanel(panel); });

  auto* levels = new QHBoxLayout;
  layout->addLayout(levels);
  levels->addWidget(Make<QLabel>("Label3", desk_.Translate("уровень")));
  Option2 = common::AddLevelOptions(*this, levels, 10);
  On(Option2, &QButtonGroup::idClicked, [this](int level) { ChooseLevel(level); });
  levels->addStretch();
  // The labels are created inside the list itself, and its order puts the panel label before the
  // level label.
  for (QLabel* label : {Label5 = Make<QLabel>("Label5"), Label2 = Make<QLabel>("Label2")}) {
    forms::MakeBold(label);
    levels->addWidget(label);
    levels->addSpacing(10);
  }

  auto* name = new QHBoxLayout;
  layout->addLayout(name);
  name->addWidget(Make<QLabel>("Label4", desk_.Translate("имя панели")));
  TextName = Make<QLineEdit>("TextName");
  TextName->setMaxLength(kLongestName);
  name->addWidget(TextName, 1);
  name->addWidget(MakeButton("CmdName", desk_.Translate("Сохранить"), [this] { SaveName(); }));
  return FrameP;
}

QLayout* Form6::BuildEntry() {
  Text6 = Make<QLineEdit>("Text6");
  Text6->setAlignment(Qt::AlignRight);
  Text6->setMaxLength(kLongestCode);
  // Enter leaves the box enabled and returns to the key list, ready for the next key. The button
  // below closes the box and goes to the goods list instead.
  OnEnter(Text6, [this] {
    if (WriteTypedCode()) forms::Focus(DataGrid11);
  });
  CmdOk1 = MakeButton("CmdOk1", desk_.Translate("ЗАПИСАТЬ"), [this] {
    if (WriteTypedCode()) CloseCodeBox();
  });
  CmdClr = MakeButton("CmdClr", desk_.Translate("Очистить"), [this] {
    // Code 0 stands for a key without goods.
    if (WriteCode(0)) CloseCodeBox();
  });
  // Nothing can be written until SelectKey or OpenCodeBox enables the box and the buttons.
  Text6->setEnabled(false);
  forms::SetBackColour(Text6, forms::kButtonFace);
  EnableWriting(false);
  auto* entry = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{Text6, CmdOk1, CmdClr})
    entry->addWidget(control, 1);
  return entry;
}

QWidget* Form6::BuildGoods() {
  auto* column = Make<QWidget>("goodsColumn");
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins({});
  layout->addWidget(Make<QLabel>("DataGrid1Caption", desk_.Translate("Справочник меню")));
  DataGrid1 = Make<forms::DataGrid>("DataGrid1");
  DataGrid1->SetColumns({{"cod", 500, forms::Align::Right},
                         {.caption = "name", .width = 3100, .stretch = true},
                         {"price", 600, forms::Align::Right, 2}});
  DataGrid1->Bind(ListPricedGoods(desk_.db));
  layout->addWidget(DataGrid1, 1);
  OnEnter(DataGrid1, [this] { PickGoods(); });
  On(DataGrid1, &forms::DataGrid::doubleClicked, [this] { PickGoods(); });
  // A printable character typed in the goods list moves to the search box and starts the search
  // with it, so the user need not go there first.
  OnKey(DataGrid1, [this](const forms::Key& key) {
    const std::optional<QChar> letter = key.Character();
    if (!letter || !letter->isPrint()) return false;
    forms::Focus(TextFind);
    TextFind->insert(*letter);
    FindTovPanel(TextFind->text());
    return true;
  });

  auto* search = new QHBoxLayout;
  layout->addLayout(search);
  search->addWidget(Make<QLabel>("Label14", desk_.Translate("Поиск по имени")));
  TextFind = Make<QLineEdit>("TextFind");
  search->addWidget(TextFind, 1);
  On(TextFind, &QLineEdit::textEdited, [this](const QString& text) {
    // When KeepStorable refuses the text, the user is warned and no search is made.
    if (!common::KeepStorable(TextFind)) return desk_.Warn(UnstorableText().Text());
    FindTovPanel(text);
  });
  OnEnter(TextFind, [this] {
    // Without a current row there is nothing to pick, and Enter has no effect.
    if (DataGrid1->CurrentRow() >= 0) PickGoods();
  });
  // An arrow steps from the row the search has reached and hands the focus to the list. The search
  // text is cleared, so the next search starts afresh.
  OnKey(TextFind, [this](const forms::Key& key) {
    const int step = key.Is(Qt::Key_Up) ? -1 : key.Is(Qt::Key_Down) ? 1 : 0;
    if (step == 0) return false;
    DataGrid1->SetCurrentRow(DataGrid1->CurrentRow() + step);
    forms::Focus(DataGrid1);
    TextFind->clear();
    return true;
  });

  auto* FrameI = Make<QGroupBox>("FrameI", desk_.Translate("Инструкция"));
  layout->addWidget(FrameI);
  auto* steps = new QVBoxLayout(FrameI);
  for (const char* step : {"Выбрать на панели кнопку.  Найти товар в Cправочнике меню.",
                           "Выбрать найденный товар (DblClick или Enter).  ЗАПИСАТЬ (Enter)"}) {
    QLabel* const label = Make<QLabel>("Step", desk_.Translate(step));
    label->setWordWrap(true);
    steps->addWidget(label);
  }
  return column;
}

void Form6::ShowTouchMode(bool on) {
  Check1->setChecked(on);
  Check1->setText(desk_.Translate("Сенсорный режим") + (on ? ": ON" : ": OFF"));
  forms::SetTextColour(Check1, on ? kOnColour : kOffColour);
}

// Both the choice of another panel or level and the refresh after an edit come through here.
// keyRow counts from 0 and names the row to make current in the key list.
void Form6::ReqveryRS11f(common::PanelLevel keys, int keyRow) {
  // If the keys cannot be read, the choice springs back to those that are still on view.
  const auto showPlace = qScopeGuard([this] { ShowPlace(); });
  common::ShowPanelKeys(desk_.db, keys, *DataGrid11, *keys_, keyRow);
  // Reached only if the keys could be read. The scope guard runs after it, so ShowPlace marks the
  // new place on success and the old one after an exception.
  place_ = keys;
}

void Form6::ShowPlace() {
  Option1->button(place_.panel)->setChecked(true);
  Option2->button(place_.level)->setChecked(true);
  Label5->setText(desk_.Translate("панель") + " № " + QString::number(place_.panel));
  Label2->setText(desk_.Translate("уровень") + ' ' + QString::number(place_.level));
}

void Form6::ShowPanelNames() {
  // Read anew: the back office may have renamed panels since the login, and a save passes them all on.
  desk_.settings.panelNames = ReadPanelNames(desk_.db);
  for (int panel = 1; panel <= common::kPanelsPerMenu; ++panel) {
    // Panels count from 1 and the stored names from 0. The name is copied, so doubling the
    // ampersands below does not touch the settings.
    QString name = desk_.settings.panelNames.at(static_cast<size_t>(panel - 1));
    // Qt takes a single & in a button's text as a shortcut mark, so "Tea & Cake" is set as "Tea &&
    // Cake" and shows one. An unnamed panel gets its number instead.
    Option1->button(panel)->setText(name.isEmpty()
                                        ? desk_.Translate("панель") + " № " + QString::number(panel)
                                        : name.replace('&', "&&"));
  }
  // The edit box gets the name as stored, without doubled ampersands, since SaveName writes its
  // text back unchanged.
  TextName->setText(desk_.settings.panelNames.at(static_cast<size_t>(place_.panel - 1)));
}

// A new panel opens at level 1. If its keys cannot be read, the exception skips the lines below,
// and the name box keeps the name of the panel still on view.
void Form6::ChoosePanel(int panel) {
  ReqveryRS11f({panel, 1}, 0);
  TextName->setText(common::ShopSettings(desk_.db).Text(common::setting::PanelName(panel)));
  Text6->clear();
}

// The panel stays the same, so its name need not be loaded again.
void Form6::ChooseLevel(int level) {
  ReqveryRS11f({place_.panel, level}, 0);
  Text6->clear();
}

void Form6::SaveName() {
  const QString name = TextName->text();
  // Checked before the write, so a name that code page 1251 cannot hold never reaches the
  // database; the text stays selected for correction.
  if (!FitsCp1251(name)) {
    desk_.Warn(UnstorableText().Text());
    return forms::FocusAndSelect(TextName);
  }
  common::WriteSetting(desk_.db, common::setting::PanelName(place_.panel), name);
  // Reads the names back before the signal goes out, so listeners find the new name in
  // desk_.settings already.
  ShowPanelNames();
  emit PanelNamesChanged();
}

void Form6::SelectKey(int key) {
  Text6->setEnabled(true);
  forms::SetBackColour(Text6, 0x8000000E);
  EnableWriting(true);
  // Keys count from 1 and rows from 0, so key 7 makes row 6 current. WriteCode later writes to the
  // selected key.
  ReqveryRS11f(place_, key - 1);
  keys_->Select(key);
  // The focus goes to the goods list, as the next step is to choose what the key should sell.
  forms::Focus(DataGrid1);
}

void Form6::OpenCodeBox(const QString& code) {
  Text6->setText(code);
  Text6->setEnabled(true);
  forms::SetBackColour(Text6, 0x8000000E);
  EnableWriting(true);
  forms::Focus(Text6);
}

void Form6::PickGoods() {
  // There is no record when no row is current, as in an empty list; the code box then stays as it
  // is.
  const std::optional<db::Row> goods = DataGrid1->CurrentRecord();
  if (!goods) return;
  TextFind->clear();
  // Column 0 is the goods code. It is only placed in the box here; nothing is written until the
  // user confirms.
  OpenCodeBox((*goods)[0].Text());
}

void Form6::EnableWriting(bool enabled) {
  CmdOk1->setEnabled(enabled);
  CmdClr->setEnabled(enabled);
}

bool Form6::WriteTypedCode() {
  // An empty box means 0 and clears the key, "12" gives 12, and a text that is no number gives no
  // value and leads to the message below, as does a negative one.
  const std::optional<int> code = Text6->text().isEmpty() ? 0 : ParseInteger(Text6->text());
  if (code && *code >= 0) return WriteCode(*code);
  desk_.Alert("Введите числовое значение!");
  forms::FocusAndSelect(Text6);
  return false;
}

// Returns false with the typed text kept when no key is selected, so the callers leave the code
// box open.
bool Form6::WriteCode(int code) {
  if (!common::WriteSelectedKey(desk_.db, *DataGrid11, *keys_, code)) {
    desk_.Alert("Не выбрана кнопка!");
    return false;
  }
  // The current row is taken before the reload and passed in, so the key just written stays
  // current.
  ReqveryRS11f(place_, DataGrid11->CurrentRow());
  Text6->clear();
  // The buttons are off until another key or goods item is chosen, which keeps a second press from
  // writing the now empty box as code 0.
  EnableWriting(false);
  return true;
}

void Form6::CloseCodeBox() {
  Text6->clear();
  Text6->setEnabled(false);
  forms::SetBackColour(Text6, forms::kButtonFace);
  EnableWriting(false);
  // Also serves after a move, where the selection that the box was opened for may no longer fit.
  forms::Focus(DataGrid1);
}

void Form6::AskToMove(int source, int target) {
  if (desk_.Confirm("Переместить кнопку на указанное место?"))
    common::MoveKey(desk_.db, place_, source, target);
  // Runs after a refusal too, and puts the stored layout on view with the first row current.
  ReqveryRS11f(place_, 0);
  CloseCodeBox();
}

void Form6::AskToClearAll() {
  const forms::Question password{.title = desk_.Translate("пароль системного администратора"),
                                 .position = kQuestionPlace};
  // Anything but a right password ends the attempt, a cancelled question included. The
  // confirmation comes after it and guards against a slip.
  if (common::AskAdminPassword(desk_.machine, password) != common::AdminAnswer::Right) return;
  if (!desk_.Confirm("Подтвердите очистку ВСЕХ панелей!")) return;
  common::ClearAllPanels(desk_.db);
  // The clearing covers every panel, but only the one on view has to be read again; the others are
  // read when they are chosen.
  ReqveryRS11f(place_, DataGrid11->CurrentRow());
}

void Form6::FindTovPanel(const QString& text) {
  // With the search text gone, the focus returns to the list and its current row is left alone.
  if (text.isEmpty()) return forms::Focus(DataGrid1);
  const db::Recordset& goods = DataGrid1->Rows();
  for (int row = 0; row < goods.Count(); ++row) {
    // The first name in list order that begins with the text wins, whatever its case: "co" finds
    // "Coffee" but not "Iced coffee". Without a match the current row stays, so Enter would still
    // pick that one.
    if (goods[row][1].Text().startsWith(text, Qt::CaseInsensitive)) return DataGrid1->SetCurrentRow(row);
  }
}

}  // namespace pos
