/*
 * Builds the lines of the text reports by padding labels on the right and figures on the left to
 * fixed widths. The extra columns of the wide layout all go to the label, so the figures keep
 * their form in both.
 */
#include "backoffice/reports/text_layout.h"

#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

constexpr int kAmountWidth = 11;
constexpr int kCountWidth = 5;

// The standard line is 21 + 21 = 42 columns, the wide one 47 + 21 = 68.
QString LabelAndPair(const QString& label, const QString& pair, LineWidth width) {
  return PadRight(label, kLabelWidth + ExtraColumns(width)) + PadLeft(pair, kLineWidth - kLabelWidth);
}

}  // namespace

QString DoubleRule(LineWidth width) { return QString(kLineWidth + ExtraColumns(width), '='); }

QString Rule(LineWidth width) { return QString(kLineWidth + ExtraColumns(width), '-'); }

QString DaysText(const common::ShiftPeriod& period) {
  return "с " + FormatDate(period.PeriodStart) + " по " + FormatDate(period.LastDay());
}

QString MoneyField(const Decimal& amount, int width) { return PadLeft(FormatNumber(amount), width); }

QString AmountField(const std::optional<Decimal>& amount) {
  return amount ? MoneyField(*amount, kAmountWidth) : QString();
}

QString CountField(int count) { return PadLeft(QString::number(count), kCountWidth); }

QString PairLine(const QString& label, const std::optional<common::SalesSum>& sum, LineWidth width) {
  if (!sum) return PadRight(label, kLabelWidth);
  // The gross sum fills the last 11 of the 21 columns, which leaves 10 for the net sum before the
  // line grows longer.
  return LabelAndPair(label, FormatNumber(sum->Net()) + AmountField(sum->gross), width);
}

void AddPairLine(QStringList& lines, const QString& label, const std::optional<common::SalesSum>& sum) {
  if (sum) lines << PairLine(label, sum);
}

QString PairHeading(const QString& label, LineWidth width) {
  return LabelAndPair(label, "со скидк. без скид.", width);
}

}  // namespace backoffice
