// A button whose colour carries a meaning, and the sample of that colour in a legend.
#pragma once

#include <QAbstractButton>

#include <cstdint>

#include "platform/forms/form.h"

namespace forms {

/// Shows the colour given by SetBackColour as it is, where a push button would shade it, with a caption that
/// can be read on it.
class ColourButton : public QAbstractButton {
 protected:
  void paintEvent(QPaintEvent* event) override;
};

QLabel* MakeSwatch(Panel& panel, const QString& name, std::uint32_t colour);

}  // namespace forms
