/*
 * Shows the goods list as grid rows and keeps the cashier's place while the list changes under it.
 * Loading, sweeping, sorting and re-reading all run inside KeepingPlace, which notes the current
 * goods and their screen row, makes the change and rebinds if rows moved. Cell text is read from
 * the list on demand, so the bound row count must match the list.
 */
#include "pos/salewindow/goods_grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

#include "platform/values/number_text.h"

namespace pos {

GoodsGrid::GoodsGrid(Desk& desk) : desk_(desk) {
  horizontalHeader()->hide();  // the sort buttons stand in its place
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetHighlight(false);
}

void GoodsGrid::Reload() {
  KeepingPlace([this] {
    list_.Load(desk_.db);
    return true;
  });
}

void GoodsGrid::Refresh() {
  KeepingPlace([this] { return list_.Sweep(desk_.db); });
  // Collected after the sweep, which may have moved rows. One row is added for a partly visible
  // last one: top row 20 with 15 screen rows gives rows 20 to 35.
  std::vector<int> onScreen;
  const int end = std::min(list_.Count(), TopRow() + ScreenRows() + 1);
  for (int row = TopRow(); row < end; ++row) onScreen.push_back(list_[row].code);
  KeepingPlace([&] { return list_.Reread(desk_.db, onScreen); });
}

void GoodsGrid::SortBy(GoodsList::Order order) {
  KeepingPlace([&] {
    list_.Sort(order);
    return true;
  });
}

std::optional<int> GoodsGrid::CurrentCode() const {
  return CurrentRow() < 0 ? std::nullopt : std::optional(list_[CurrentRow()].code);
}

bool GoodsGrid::MoveToCode(int code) {
  KeepingPlace([&] { return list_.Reread(desk_.db, {code}); });
  const std::optional<int> row = list_.RowOf(code);
  if (row) MoveToFound(*row);
  return row.has_value();
}

void GoodsGrid::MoveToFound(int row) {
  const bool onScreen = row >= TopRow() && row < TopRow() + ScreenRows();
  // Goods found off the screen land a third of the way down, at 5 when 15 rows fit.
  onScreen ? SetCurrentRow(row) : SetCurrentRow(row, ScreenRows() / 3);
}

void GoodsGrid::KeepingPlace(const std::function<bool()>& change) {
  const std::optional<int> code = CurrentCode();
  const int row = CurrentRow();
  const int screenRow = ScreenRow();
  const int top = TopRow();
  const bool pastAnEnd = !code && RowCount() > 0;
  if (!change()) return RowsChanged();
  Bind(list_.Count(), [this](int listRow, int column) { return CellText(listRow, column); });
  // Goods now missing give way to the old row number. Goods moved by a sort from row 40 to row 12
  // stay current, at the same screen row.
  if (!pastAnEnd) return SetCurrentRow(code ? list_.RowOf(*code).value_or(row) : 0, screenRow);
  // There are rows but none is current, so the scroll position is the place to keep.
  LeaveRows();
  verticalScrollBar()->setValue(top);
}

QString GoodsGrid::CellText(int row, int column) const {
  const GoodsList::Item& item = list_[row];
  switch (column) {
    case kCode: return QString::number(item.code);
    case kName: return item.name;
    case kStock: return FormatFixed(item.stock, desk_.config.QuantityDecimals());
    case kPrice: return FormatFixed(item.retail, 2);
    case kBarcode: return item.barcode;
    default: return FormatFixed(item.wholesale, 3);
  }
}

}  // namespace pos
