/*
 * Turns a press of a button, or Enter in a box, into a SalesFilter and hands it to apply_. The
 * buttons made here and the Enter handlers meet in Run, which chooses by key the controls that the
 * filter reads. A number is checked before anything is applied, so a refused box ends the run with
 * the journal untouched. Once apply_ has returned, the boxes that had no part in the filter are
 * emptied, so that what stays on view belongs to the filter just applied.
 */
#include "backoffice/journal/filter_frame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include "platform/values/number_text.h"

namespace backoffice {
namespace {

constexpr int kBoxWidth = 80;
constexpr int kColumnGap = 12;

void Refuse(QLineEdit* box, forms::Prompts& prompts, const QString& refusal) {
  prompts.Alert(refusal);
  box->clear();
  forms::Focus(box);
}

}  // namespace

std::optional<int> ReadWholeNumber(QLineEdit* box, forms::Prompts& prompts, const QString& refusal) {
  const std::optional<int> number = ParseInteger(box->text());
  if (!number) Refuse(box, prompts, refusal);
  return number;
}

FrameF::FrameF(forms::Prompts& prompts, std::function<void(SalesFilter)> apply)
    : Panel(prompts, "FrameF"), apply_(std::move(apply)) {
  auto* frame = Make<QGroupBox>("Selection", "отбор");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins({});
  outer->addWidget(frame);

  auto* grid = new QGridLayout(frame);
  int row = 0;
  // Box and button share a row: `row` moves on only after the button is placed. The five calls
  // therefore fill rows 0 to 4 in the order they are written, and a call moved up or down moves
  // the pair. The controls placed below by fixed row numbers do not follow.
  const auto addBox = [&](const char* name, GridKey key, const char* button, const char* caption) {
    auto* box = Make<QLineEdit>(name);
    box->setFixedWidth(kBoxWidth);
    grid->addWidget(box, row, 1);
    grid->addWidget(AddButton(key, button, caption), row++, 2);
    return box;
  };
  grid->addWidget(Make<QLabel>("Label19", "№тер"), 0, 0);
  Text7 = addBox("Text7", GridKey::Term, "CmdTerm", "по номеру терминала");
  Text2 = addBox("Text2", GridKey::Chek, "CmdFilCheck", "по № чека/заказа");
  Text1 = addBox("Text1", GridKey::Kod, "CmdFiltr", "по коду товара");
  Text3 = addBox("Text3", GridKey::Ofc, "CmdOfc", "по кассиру");
  Text5 = addBox("Text5", GridKey::DKart, "CmdDKart", "по диск.карте");
  // `row` is 5 by now, the first row without a control. It takes the spare height and keeps the
  // others together at the top.
  grid->setRowStretch(row, 1);

  grid->setColumnMinimumWidth(3, kColumnGap);
  grid->addWidget(AddButton(GridKey::NeOpl, "CmdNOpl", "не закрытые"), 0, 4);
  grid->addWidget(AddButton(GridKey::Fisk, "CmdFisk", "фискальные"), 2, 4);
  ButtonOf(GridKey::NeOpl)->setToolTip("не закрытые заказы за выбранный период");
  ButtonOf(GridKey::Fisk)->setToolTip("оплаченные чеки через фискальный регистратор за выбранный период");
  auto* Frame6 = Make<QFrame>("Frame6");
  Frame6->setFrameShape(QFrame::StyledPanel);
  grid->addWidget(Frame6, 3, 4, 2, 1);
  auto* registers = new QVBoxLayout(Frame6);
  registers->setContentsMargins(6, 2, 6, 2);
  registers->setSpacing(2);
  registers->addWidget(CheckFP1 = Make<QCheckBox>("CheckFP1", "Акцизный "));
  registers->addWidget(CheckFP2 = Make<QCheckBox>("CheckFP2", "ЕдНалог"));
  // One register is chosen from the start, because RunByRegister refuses to run with none.
  CheckFP1->setChecked(true);

  OnEnter(Text1, [this] { Run(GridKey::Kod); });
  OnEnter(Text2, [this] { Run(GridKey::Chek); });
  OnEnter(Text3, [this] { Run(GridKey::Ofc); });
}

// The map holds one button for a key. A second button with the same key would replace the first
// there, and Disable and ButtonOf would no longer reach the first.
QPushButton* FrameF::AddButton(GridKey key, const QString& name, const QString& caption) {
  return buttons_[key] = MakeButton(name, caption, [this, key] { Run(key); });
}

// Sets each button anew, so the list replaces that of the call before: after {Chek} and then
// {Kod}, only Kod is disabled. An empty list enables them all.
void FrameF::Disable(std::initializer_list<GridKey> keys) {
  for (const auto& [key, button] : buttons_) button->setEnabled(std::ranges::count(keys, key) == 0);
}

void FrameF::Run(GridKey key) {
  switch (key) {
    case GridKey::Term: return RunByNumber(key, Text7);
    case GridKey::Kod: return RunByNumber(key, Text1);
    case GridKey::Ofc: return RunByNumber(key, Text3);
    case GridKey::DKart: return RunByNumber(key, Text5);
    case GridKey::Chek: return RunByReceipt();
    case GridKey::Fisk: return RunByRegister();
    // Filters without a box or register of their own, such as NeOpl, carry the key alone. The
    // goods code and the terminal stay in their boxes, though the filter does not use them.
    default: return ApplyAndKeep({key}, {Text1, Text7});
  }
}

void FrameF::RunByNumber(GridKey key, QLineEdit* box) {
  if (const std::optional<int> number = ReadWholeNumber(box, prompts_))
    ApplyAndKeep({.key = key, .number = *number}, {box});
}

void FrameF::RunByReceipt() {
  const std::optional<int> number = ReadWholeNumber(Text2, prompts_, "Введите номер заказа!");
  if (!number) return;
  // An unreadable terminal becomes -1, so the next test refuses it together with negative numbers.
  // Zero passes. The receipt number was checked first, so when both boxes are wrong the user hears
  // of that one only.
  const int terminal = ParseInteger(Text7->text()).value_or(-1);
  if (terminal < 0) return Refuse(Text7, prompts_, "Введите номер терминала!");
  // Only the last two digits name the terminal: 105 is terminal 5.
  ApplyAndKeep({.key = GridKey::Chek, .number = *number, .terminal = terminal % 100}, {Text2, Text7});
}

void FrameF::RunByRegister() {
  const bool first = CheckFP1->isChecked();
  const bool second = CheckFP2->isChecked();
  if (!first && !second) return prompts_.Alert("Выберите фискальный регистратор!", "ZENTOR");
  ApplyAndKeep({.key = GridKey::Fisk,
                .number = first && second ? kAnyRegister
                          : first         ? 1
                                          : 2},
               {Text1, Text7});
}

// Clears after apply_, so that if it throws, the boxes still hold what was entered. After a
// receipt filter Text2 and Text7 stay, and Text1, Text3 and Text5 are emptied.
void FrameF::ApplyAndKeep(const SalesFilter& filter, std::initializer_list<QLineEdit*> kept) {
  apply_(filter);
  for (QLineEdit* box : {Text1, Text2, Text3, Text5, Text7}) {
    if (std::ranges::count(kept, box) == 0) box->clear();
  }
}

}  // namespace backoffice
