// How values appear in a failed expectation, and short ways to write them in a test.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

#include "platform/values/amounts.h"
#include "platform/values/number_text.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << bytes.toPercentEncoding(" ,.:=").toStdString();
}
inline void PrintTo(const Decimal& number, std::ostream* out) { *out << number.ToChars(); }
template <class Kind>
void PrintTo(const Amount<Kind>& amount, std::ostream* out) {
  PrintTo(amount.Exact(), out);
}
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace support {

/// Number("12,50"), Sum("12,50"), Units("0,5")
inline Decimal Number(const QString& text) { return ParseNumber(text).value(); }
inline Money Sum(const QString& text) { return Money::Round(Number(text), 3, Rounding::HalfAway); }
inline Quantity Units(const QString& text) { return Quantity::Round(Number(text), 3, Rounding::HalfAway); }

}  // namespace support
