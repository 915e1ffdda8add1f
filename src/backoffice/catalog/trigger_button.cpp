#include "backoffice/catalog/trigger_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace backoffice {
namespace {

using forms::Pixels;

constexpr int kWidthStep = 120;
constexpr int kHeightStep = 60;
constexpr std::uint32_t kRimColour = 0x8000000E;
constexpr QRect kPressAreas[] = {{24, 36, 828, 420}, {840, 30, 840, 420}};
constexpr QRect kBulb(4, 4, 16, 16);  // within a lamp's picture

QRect InPixels(const QRect& twips) {
  return {Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height())};
}

}  // namespace

void CmdKeyTrigg::Set(Properties properties) {
  properties_ = std::move(properties);
  setFixedSize(Pixels(kWidthStep * properties_.SizeWidth + 15),
               Pixels(kHeightStep * properties_.SizeHeigth + 15));
  update();
}

void CmdKeyTrigg::SetTrigger(int state) {
  properties_.Trigger = state;
  update();
}

QPixmap CmdKeyTrigg::Lamp(const QColor& colour) {
  QPixmap lamp(32, 32);
  lamp.fill(Qt::transparent);
  QRadialGradient glow(kBulb.center() - QPoint(2, 2), kBulb.width() / 2.0);
  glow.setColorAt(0, colour.lighter(170));
  glow.setColorAt(1, colour);
  QPainter painter(&lamp);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colour.darker(140));
  painter.setBrush(glow);
  painter.drawEllipse(kBulb);
  return lamp;
}

void CmdKeyTrigg::paintEvent(QPaintEvent*) {
  const int width = kWidthStep * properties_.SizeWidth;
  const int height = kHeightStep * properties_.SizeHeigth;
  QPainter painter(this);
  painter.fillRect(rect(), forms::Colour(properties_.GrndColor));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(QPalette::Mid));
  painter.setBrush(forms::Colour(kRimColour));
  painter.drawRoundedRect(QRectF(InPixels({0, 0, width + 10, height + 10})).adjusted(0.5, 0.5, -0.5, -0.5), 4,
                          4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(forms::Colour(properties_.BackColor));
  painter.drawRoundedRect(InPixels({25, 25, width - 30, height - 30}).adjusted(0, 0, -1, -1), 3, 3);
  for (const int side : {1, 2}) painter.drawPixmap(LampPlace(side), LampPicture(side));

  QFont caption("Arial");
  caption.setPixelSize(forms::FontPixels(properties_.SizeFont));
  painter.setFont(caption);
  painter.setPen(forms::Colour(properties_.ForeColor));
  const QRect line = InPixels({60, 20 * properties_.SizeHeigth - 60, width - 120, 240});
  const int room = line.width() - (LampPicture(1).isNull() ? 0 : 2 * kBulb.right());
  painter.drawText(line, Qt::AlignCenter, painter.fontMetrics().elidedText(Caption(), Qt::ElideRight, room));
}

// Qt hands the second press of a double click here too.
void CmdKeyTrigg::mousePressEvent(QMouseEvent* event) {
  for (const int side : {2, 1}) {
    if (!InPixels(kPressAreas[side - 1]).contains(event->pos()) && !LampPlace(side).contains(event->pos()))
      continue;
    SetTrigger(side);
    emit Click(side);
    return;
  }
}

const QPixmap& CmdKeyTrigg::LampPicture(int side) const {
  if (side == 1) return IsFirst() ? properties_.Image_1Green : properties_.Image_1Red;
  return IsFirst() ? properties_.Image_2Red : properties_.Image_2Green;
}

QRect CmdKeyTrigg::LampPlace(int side) const {
  const int left = side == 1 ? properties_.Img1Left : properties_.Img2Left;
  return {QPoint(Pixels(left), Pixels(properties_.ImgTop)), LampPicture(side).size()};
}

}  // namespace backoffice
