// The goods that a touch panel offers at one level, and what each of its tiles shows.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "common/panel_keys.h"
#include "pos/core/receipt.h"

namespace pos {

/// One tile with goods on it. Goods that lie on several keys of the level get the tile of the first of them.
struct TileGoods {
  int key = 0;  ///< 1 to 30
  int code = 0;
  QString name;  ///< at most 50 characters
  Money price;
  bool weighed = false;  ///< goods with a label-scale number, sold by a typed or weighed quantity
  int portion = 0;       ///< thousandths of the sale unit

  /// "x 0,25" for a portion of a quarter; nothing for none or a whole unit.
  QString PortionCaption() const;
};

/// The names of the first menu's panels, the first first.
std::array<QString, common::kPanelsPerMenu> ReadPanelNames(db::Connection& db);

/// The keys whose goods are on sale: in the catalog, with a retail price and not withdrawn.
std::vector<TileGoods> ReadTiles(db::Connection& db, common::PanelLevel keys);

/// How much of these goods the receipt holds, as a tile shows it: "1,5", "3", or nothing for none.
QString TileQuantity(const Lines& lines, int code);

}  // namespace pos
