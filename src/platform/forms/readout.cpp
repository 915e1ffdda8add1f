#include "platform/forms/readout.h"

#include <QPainter>

namespace forms {

QFont FittedFont(QFont font, const QString& text, QSize room, int flags) {
  constexpr int kSmallestPixels = 7;
  for (int pixels = QFontInfo(font).pixelSize(); pixels >= kSmallestPixels; pixels -= 1 + pixels / 24) {
    font.setPixelSize(pixels);
    const QSize needed = QFontMetrics(font).boundingRect(QRect({}, room), flags, text).size();
    if (needed.width() <= room.width() && needed.height() <= room.height()) break;
  }
  return font;
}

Readout::Readout(const QString& text, Qt::Alignment alignment) : QLabel(text) { setAlignment(alignment); }

void Readout::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect room = contentsRect().adjusted(2, 0, -2, 0);
  const int flags = static_cast<int>(alignment().toInt()) | Qt::TextSingleLine;
  painter.setFont(FittedFont(font(), text(), room.size(), flags));
  painter.drawText(room, flags, text());
}

}  // namespace forms
