/*
 * Lays out the columns of the journal's five grids, and lets a panel act on the row that the user
 * chooses in one. Columns are known by their position: the accessor given to a handler takes a
 * column number, so inserting or moving a column here changes what a given number reads. In each
 * layout one column stretches.
 */
#include "backoffice/journal/journal_grids.h"

#include <utility>

namespace backoffice {

using enum forms::Align;

void FormatGridProd(forms::DataGrid* grid) {
  grid->SetColumns({
      {"Cod", 700, Right},
      {.caption = "Name", .width = 4650, .stretch = true},
      {"Value", 800, Right, 3},
      {"Price", 800, Right, 2},
      {"Dscnt", 800, Right, 3},
      {"Summ", 800, Right, 3},
      {"Pers", 400, Centre},
      {"DateTime", 1600, Centre},
      {"Ter", 400, Centre},
      {"Num", 800, Centre},
      {"Card", 700, Centre},
      {"fisk", 400, Centre},
      {"Status", 1100},
  });
}

void FormatGridSpion(forms::DataGrid* grid) {
  grid->SetColumns({
      {"Cod", 800, Right},
      {.caption = "Name", .width = 7100, .stretch = true},
      {"Value", 800, Right},
      {"Price", 800, Right, 2},
      {"DateTime", 1850, Centre},
      {"Ter", 400, Centre},
      {"Num", 600, Right},
      {"Person", 1600, Right},
  });
}

void FormatGridKassa(forms::DataGrid* grid) {
  grid->SetColumns({
      {"Ter", 400, Centre},
      {"Num", 650, Right},
      {"Stl", 450, Centre},
      {"cod", 400, Right},
      {.caption = "Operation", .width = 1400, .stretch = true},
      {"Summ", 850, Right, 2},
      {"Dscnt", 850, Right, 3},
      {"Pay", 850, Right, 2},
      {"Card", 700, Centre},
      {"StartOrder", 1700, Centre},
      {"EndOrder", 1700, Centre},
      {"Complete", 2300},
      {"OrderPaid", 1700, Centre},
  });
}

void FormatGridItog(forms::DataGrid* grid) {
  grid->SetColumns({
      {"Summ", 700, Right, 2},
      {"Dscnt", 700, Right, 3},
      {"Pay", 700, Right, 2},
      {"cod", 350, Right},
      {.caption = "Operation", .width = 1350, .stretch = true},
      {"DateTime", 1450},
      {"Ter", 400, Centre},
      {"Num", 650, Right},
      {"Status", 1100},
  });
}

// FrameKassaPlim copies Ter, Person and Card from a chosen row by the numbers in cash_operation.
// Those columns must stay where these numbers point.
void FormatGridKassaPlim(forms::DataGrid* grid) {
  grid->SetColumns({
      {.caption = "Operation", .width = 4800, .stretch = true},
      {"Summ", 800, Right, 2},
      {"Dscnt", 800, Right, 2},
      {"Cash", 800, Right, 2},
      {"DateTime", 2000, Right},
      {"Person", 800, Centre},
      {"Ter", 800, Centre},
      {"Num", 800, Centre},
      {"Card", 800, Centre},
      {"Fiscal", 800, Centre},
      {"Status", 800, Centre},
  });
}

void OnRowChosen(forms::Panel& panel, forms::DataGrid* grid, std::function<void(const RowCells&)> handler) {
  // One closure serves both the double click and Enter, so the two cannot drift apart. It asks for
  // the current row when the event comes, and a negative one, meaning no row, calls nothing.
  const auto choose = [grid, handler = std::move(handler)] {
    const int row = grid->CurrentRow();
    // The row number is fixed here, but the text is read from the grid at each call. A handler
    // that refills the grid must take its cells first.
    if (row >= 0) handler([grid, row](int column) { return grid->Text(row, column); });
  };
  panel.On(grid, &forms::DataGrid::doubleClicked, choose);
  panel.OnEnter(grid, choose);
}

}  // namespace backoffice
