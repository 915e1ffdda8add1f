// Checking what a settings window's boxes hold before anything is saved, so that no stored value can keep the
// cash desk from starting.
#pragma once

#include <QString>

#include "platform/values/amounts.h"
#include "platform/values/error.h"

namespace pos {

/// A box whose text cannot be saved. `control` is the box's objectName, so that the window can select it.
class Refusal : public Error {
 public:
  Refusal(QString box, const QString& text) : Error(text), control(std::move(box)) {}

  QString control;
};

/// A whole number from `lowest` to `highest`. Throws a Refusal naming `box` otherwise.
int WholeIn(const QString& text, int lowest, int highest, const QString& box);
/// An amount of money from 0 up, with at most two decimals.
Money AmountIn(const QString& text, const QString& box);
/// Text that fits `length` characters and holds no control characters.
QString TextUpTo(const QString& text, int length, const QString& box);

}  // namespace pos
