// The sale window's goods grid: the goods list on the screen, kept fresh without losing the cashier's place.
#pragma once

#include <optional>

#include "platform/forms/data_grid.h"
#include "pos/core/desk.h"
#include "pos/core/goods_list.h"

namespace pos {

class GoodsGrid : public forms::DataGrid {
 public:
  enum Column { kCode, kName, kStock, kPrice, kBarcode, kWholesale };

  explicit GoodsGrid(Desk& desk);

  /// These three keep the same goods current on the same row of the screen.
  void Reload();
  /// Re-reads the rows on the screen and one more slice of the catalog.
  void Refresh();
  void SortBy(GoodsList::Order order);

  const GoodsList& List() const { return list_; }
  std::optional<int> CurrentCode() const;
  /// Re-reads these goods and makes them current. False, with nothing moved, when the catalog lacks them.
  bool MoveToCode(int code);
  /// Makes a found row current, with the rows around it in view.
  void MoveToFound(int row);

 private:
  /// `change` returns whether it added, removed or moved rows.
  void KeepingPlace(const std::function<bool()>& change);
  QString CellText(int row, int column) const;

  Desk& desk_;
  GoodsList list_;
};

}  // namespace pos
