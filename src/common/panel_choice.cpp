#include "common/panel_choice.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "common/key_block.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

namespace common {
namespace {

constexpr int kPanelsPerColumn = 4;

}  // namespace

QButtonGroup* AddPanelOptions(forms::Panel& owner, QGridLayout* panels) {
  auto* group = new QButtonGroup(&owner);
  for (int panel = 1; panel <= kPanelsPerMenu; ++panel) {
    auto* option = owner.Make<QRadioButton>(QString("Option1(%1)").arg(panel));
    option->setSizePolicy(QSizePolicy::Ignored,
                          QSizePolicy::Fixed);  // a long name must not push the rest aside
    group->addButton(option, panel);
    panels->addWidget(option, (panel - 1) % kPanelsPerColumn, (panel - 1) / kPanelsPerColumn);
  }
  return group;
}

QButtonGroup* AddLevelOptions(forms::Panel& owner, QBoxLayout* row, int spacing) {
  auto* group = new QButtonGroup(&owner);
  for (int level = 1; level <= kPanelLevels; ++level) {
    auto* option = owner.Make<QRadioButton>(QString("Option2(%1)").arg(level), QString::number(level));
    group->addButton(option, level);
    row->addSpacing(spacing);
    row->addWidget(option);
  }
  return group;
}

void ShowPanelKeys(db::Connection& db, PanelLevel keys, forms::DataGrid& list, KeyBlock& block, int keyRow) {
  const int top = list.TopRow();
  list.Bind(ReadPanelKeys(db, keys));
  list.SetCurrentRow(keyRow, keyRow - top);
  block.Paint(list.Rows());
}

bool WriteSelectedKey(db::Connection& db, const forms::DataGrid& list, const KeyBlock& block, int code) {
  const std::optional<db::Row> key = list.CurrentRecord();
  if (!key || !block.IsSelected(list.CurrentRow() + 1)) return false;
  SetKeyCode(db, (*key)[kKeyId].Int(), code);
  return true;
}

}  // namespace common
