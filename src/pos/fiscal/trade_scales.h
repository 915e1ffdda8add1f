// The scales at the till, whichever of the five models they are.
#pragma once

#include <memory>
#include <optional>

#include "pos/core/desk.h"

namespace pos {

class TradeScales {
 public:
  explicit TradeScales(Desk& desk) : desk_(desk) {}

  /// Starts the driver and reports a failure; only the first call of a run with scales does anything.
  void OpenScales();
  void Close();

  /// Whether these scales must be told the price before they weigh.
  bool NeedPrice() const;
  /// Nothing when the scales could not be read. Only what the driver itself reports has then been shown.
  std::optional<Quantity> ReadWeight(std::optional<Money> unitPrice);

 private:
  Desk& desk_;
  std::unique_ptr<devices::Component> ScaleObj;
  int startedType_ = 0;
  bool ScaleOpened = false;
};

}  // namespace pos
