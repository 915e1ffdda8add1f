// What both touch panel editors share: the choice of a panel and a level, and the chosen level's keys on
// view.
#pragma once

#include "common/panel_keys.h"
#include "platform/db/connection.h"

class QBoxLayout;
class QButtonGroup;
class QGridLayout;

namespace forms {
class DataGrid;
class Panel;
}  // namespace forms

namespace common {

class KeyBlock;

/// The radio buttons Option1 of a menu's twelve panels, four to a column in `panels`. A button's ID is its
/// panel.
QButtonGroup* AddPanelOptions(forms::Panel& owner, QGridLayout* panels);
/// The radio buttons Option2 of the levels in `row`, each after `spacing` pixels. A button's ID is its level.
QButtonGroup* AddLevelOptions(forms::Panel& owner, QBoxLayout* row, int spacing);

/// Reads the keys into `list` and `block`, with `list` on row `keyRow` at the screen row it had before, and
/// no key selected. The shown keys stay if they cannot be read.
void ShowPanelKeys(db::Connection& db, PanelLevel keys, forms::DataGrid& list, KeyBlock& block, int keyRow);

/// Puts `code` on the key on which `list` stands, provided `block` has it selected; 0 empties it. False when
/// no key is selected, and then nothing is written.
bool WriteSelectedKey(db::Connection& db, const forms::DataGrid& list, const KeyBlock& block, int code);

}  // namespace common
