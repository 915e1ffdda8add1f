// Finding goods in a list by the first letters of their name.
#pragma once

#include <memory>

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

namespace common {

/// Makes the first row from the top whose name begins with `text`, in either case, the current one. Nothing
/// moves when there is no such row or no text.
void FindTovByName(forms::DataGrid& list, int nameColumn, const QString& text);

/// Takes out of `box` what no stored name can hold, which a search would take for "?". False when it had to.
bool KeepStorable(QLineEdit* box);

/// Which end a list was moved past while it has no current row: -1 before its first row, 1 after its last.
/// Views of one list share it.
using LeftEnd = std::shared_ptr<int>;

/// Makes `box` the search box of `list`: each change of its text searches, and an arrow key moves through the
/// list and ends the search. Text that no name can hold is refused. An arrow moves the list past its end,
/// where it has no current row; from there only the other arrow leads back onto it.
void SearchAsTyped(forms::Panel& panel, QLineEdit* box, forms::DataGrid* list, int nameColumn,
                   LeftEnd leftBy = std::make_shared<int>(0));

/// Characters typed in `list` go on in its search box.
void TypeIntoSearchBox(forms::Panel& panel, forms::DataGrid* list, QLineEdit* box);

}  // namespace common
