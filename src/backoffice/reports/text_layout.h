// The columns of the fixed-width text reports. A field is never cut: one that is too long lengthens its line.
#pragma once

#include <QStringList>

#include <optional>

#include "common/sales_sum.h"
#include "common/shift_period.h"

namespace backoffice {

inline constexpr int kLineWidth = 42;
/// The label in front of an amount pair.
inline constexpr int kLabelWidth = 21;

/// The wide layout has this many more columns between a line's label and its figures.
enum class LineWidth { Standard = 0, Wide = 26 };
constexpr int ExtraColumns(LineWidth width) { return static_cast<int>(width); }

inline constexpr const char* kExciseLabel = "в т.ч. алк. + сиг.";

/// Opens and closes a report.
QString DoubleRule(LineWidth width = LineWidth::Standard);
/// Closes a heading or a group.
QString Rule(LineWidth width = LineWidth::Standard);

/// "с 01.03.2024 по 31.03.2024": the first and the last business day.
QString DaysText(const common::ShiftPeriod& period);

/// Two decimals, right-aligned in `width`.
QString MoneyField(const Decimal& amount, int width);
/// 11 columns, or none when there is no amount.
QString AmountField(const std::optional<Decimal>& amount);
/// 5 columns.
QString CountField(int count);

/// A label with the net and the gross sum; without a sum, the label alone.
QString PairLine(const QString& label, const std::optional<common::SalesSum>& sum,
                 LineWidth width = LineWidth::Standard);
/// Adds that line only when there is a sum.
void AddPairLine(QStringList& lines, const QString& label, const std::optional<common::SalesSum>& sum);
/// The heading over such lines.
QString PairHeading(const QString& label, LineWidth width = LineWidth::Standard);

}  // namespace backoffice
