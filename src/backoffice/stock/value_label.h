// The framed labels in which the stock windows show a number, a date or a name that cannot be typed.
#pragma once

#include <QLabel>

#include "common/period_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/twips.h"

namespace backoffice {

/// Of the "..." button that changes such a value.
inline constexpr int kEllipsisButtonWidth = 32;

/// It has room for `widest` at least, so that its neighbours keep still when the value changes.
inline QLabel* MakeValueLabel(forms::Panel& panel, const QString& name, const QString& widest) {
  constexpr int kPadding = 3;
  auto* label = panel.Make<QLabel>(name);
  common::ShowAsBox(label);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMargin(kPadding);
  label->setIndent(kPadding);
  forms::MakeBold(label);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 6 * kPadding);
  return label;
}

}  // namespace backoffice
