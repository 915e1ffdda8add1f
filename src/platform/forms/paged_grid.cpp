#include "platform/forms/paged_grid.h"

#include <QTimer>

#include <utility>

namespace forms {

void BindRows(DataGrid* grid, const std::shared_ptr<db::PagedRows>& rows, Prompts& prompts) {
  grid->Bind(
      rows->Count(),
      [grid, rows, &prompts, told = false](int index, int column) mutable -> QString {
        try {
          const std::optional<db::Row> row = rows->At(index);
          if (!row) return {};
          return FormatField((*row)[column], rows->KindOf(column),
                             grid->Columns()[static_cast<size_t>(column)].decimals);
        } catch (const Error& error) {
          // No box may open in the middle of painting.
          if (!std::exchange(told, true))
            QTimer::singleShot(0, grid, [&prompts, error] { prompts.Alert(error.Text()); });
          return {};
        }
      },
      rows->Columns());
}

}  // namespace forms
