// Finding goods in a list by the first letters of their name.
#pragma once

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

namespace common {

/// Makes the first row from the top whose name begins with `text`, in either case, the current one. Nothing
/// moves when there is no such row or no text.
void FindTovByName(forms::DataGrid& list, int nameColumn, const QString& text);

/// Takes out of `box` what no stored name can hold, which a search would take for "?". False when it had to.
bool KeepStorable(QLineEdit* box);

/// Makes `box` the search box of `list`: each change of its text searches, and an arrow key moves through the
/// list and ends the search. Text that no name can hold is refused. An arrow moves the list past its end,
/// where it has no current row.
void SearchAsTyped(forms::Panel& panel, QLineEdit* box, forms::DataGrid* list, int nameColumn);

/// Characters typed in `list` go on in its search box.
void TypeIntoSearchBox(forms::Panel& panel, forms::DataGrid* list, QLineEdit* box);

}  // namespace common
