// Numbers as text, in the one regional format that the system uses whatever the host's locale.
#pragma once

#include <QString>

#include <optional>

#include "platform/values/decimal.h"

/// "1 234,50": grouped, for boxes, labels and documents. Like the others it rounds halves away from zero.
QString FormatNumber(const Decimal& value, int decimals = 2);
/// "1234,50": not grouped, for grid cells.
QString FormatFixed(const Decimal& value, int decimals);
/// "1234,5": only the decimals that the number has.
QString FormatGeneral(const Decimal& value);
/// "1234.50": for machines, such as a fiscal printer's text commands.
QString FormatNum(const Decimal& value, int decimals);

/// Reads what any of the formatters writes. Nothing for other text.
std::optional<Decimal> ParseNumber(const QString& text);
/// Reads a whole number that fits an int.
std::optional<int> ParseInteger(const QString& text);
