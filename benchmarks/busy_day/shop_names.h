// What the busy day's processes agree on about its shop.
#pragma once

#include <QString>

namespace busy {

inline QString GoodsBarcode(int code) { return QString("482%1").arg(code, 10, 10, QChar('0')); }
inline QString CardBarcode(int number) { return QString("20%1").arg(number, 11, 10, QChar('0')); }
inline QString CashierName(int terminal) { return QString("Кассир %1").arg(terminal); }
inline constexpr const char* kPassword = "1";

/// Terminals 1, 3, 5 and so on; each desk's reserve receipt takes the next number.
inline int TerminalOf(int desk) { return 2 * desk + 1; }

}  // namespace busy
