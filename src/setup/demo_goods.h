// The catalog of the demo shop, a grocery with a café corner. Everything in it is invented.
#pragma once

#include <QString>

#include <vector>

#include "common/schema.h"
#include "platform/values/amounts.h"

namespace setup {

struct DemoGoods {
  const char* name;
  int priceKopecks;
  bool weighed = false;
  int parts = 0;     ///< how many parts one unit is sold in
  int portion = 0;   ///< millilitres; the price is then that of a litre
  int barcodes = 1;  ///< weighed and portioned goods have none, whatever this says
  bool service = false;
  common::ExciseKind excise = common::ExciseKind::None;

  // Given by the shelf that the goods stand on.
  int code = 0;
  int shelf = 0;  ///< from 1; also the touch panel that shows the goods
  int category = 0;
  int localisation = 0;
  const char* ukt = "";
  Money wholesale;  ///< 0 when there is none

  Money Price() const { return Money::FromHundredths(priceKopecks); }
  /// The barcode of its catalog row `row`, counted from 1; "0" when it has none.
  QString Barcode(int row = 1) const;
};

/// In code order.
std::vector<DemoGoods> DemoCatalog();
QStringList DemoShelfNames();

/// Twelve digits and their check digit.
QString Ean13(const QString& digits);

}  // namespace setup
