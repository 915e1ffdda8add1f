// Showing rows that are read a page at a time in a DataGrid.
#pragma once

#include <memory>

#include "platform/db/paged_rows.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/prompts.h"

namespace forms {

/// `prompts` tells, once, of a page that cannot be read when the user scrolls to it.
void BindRows(DataGrid* grid, const std::shared_ptr<db::PagedRows>& rows, Prompts& prompts);

}  // namespace forms
