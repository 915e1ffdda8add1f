// What every operation of the cash desk works with.
#pragma once

#include "pos/core/desk.h"
#include "pos/core/sale_view.h"
#include "pos/fiscal/fiscal_printer.h"
#include "pos/fiscal/trade_scales.h"

namespace pos {

struct Till {
  Desk& desk;
  FiscalPrinter& fiscal;
  TradeScales& scales;
  SaleView& view;
};

}  // namespace pos
