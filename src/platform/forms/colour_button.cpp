/*
 * Paints a flat button in its palette's colour, darker while pressed and with a border that shows
 * the focus, and makes small colour samples.
 */
#include "platform/forms/colour_button.h"

#include <QPainter>

#include "platform/forms/twips.h"

namespace forms {

void ColourButton::paintEvent(QPaintEvent*) {
  constexpr int kDarkestUnderBlack = 80;
  const QColor face = palette().color(QPalette::Button);
  QPainter painter(this);
  painter.setBrush(isDown() ? face.darker(120) : face);
  painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Judged by the face's grey value: pure blue gives 39 and a white caption, pure red 87 and a
  // black one.
  painter.setPen(qGray(face.rgb()) < kDarkestUnderBlack ? Qt::white : Qt::black);
  painter.drawText(rect(), Qt::AlignCenter, text());
}

QLabel* MakeSwatch(Panel& panel, const QString& name, std::uint32_t colour) {
  auto* swatch = panel.Make<QLabel>(name);
  swatch->setFixedSize(22, 14);
  swatch->setFrameShape(QFrame::StyledPanel);
  SetBackColour(swatch, colour);
  return swatch;
}

}  // namespace forms
