// The columns of the sales journal's grids, and showing a view in one.
#pragma once

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/paged_grid.h"

namespace backoffice {

inline constexpr const char* kCopiesRowHint =
    "\"двойной клик\" или \"ENTER\" на выбранной строке считывают данные этой строки в поля отбора";
inline constexpr const char* kFindsOrderHint =
    "\"двойной клик\" или \"ENTER\" на выбранном заказе находит заказ в таблице продаж";

void FormatGridProd(forms::DataGrid* grid);
void FormatGridSpion(forms::DataGrid* grid);
void FormatGridKassa(forms::DataGrid* grid);
void FormatGridItog(forms::DataGrid* grid);
void FormatGridKassaPlim(forms::DataGrid* grid);

/// Gives the text of a column of the chosen row.
using RowCells = std::function<QString(int column)>;
/// A double click or Enter on a row.
void OnRowChosen(forms::Panel& panel, forms::DataGrid* grid, std::function<void(const RowCells&)> handler);

}  // namespace backoffice
