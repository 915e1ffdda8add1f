#include "pos/touch/touch_controls.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "platform/forms/readout.h"

namespace pos {
namespace {

constexpr std::uint32_t kInactiveBorder = 0x8000000B;
constexpr std::uint32_t kGreyText = 0x80000011;
constexpr double kCornerPixels = 6;

}  // namespace

CmdKey::CmdKey(const QString& caption, const TouchLook& look) : look_(look) {
  setText(caption);
  setFocusPolicy(Qt::NoFocus);
}

CmdKeyFocus::CmdKeyFocus(const QString& caption, const TouchLook& look) : CmdKey(caption, look) {
  setFocusPolicy(Qt::StrongFocus);
}

void CmdKey::SetLook(const TouchLook& look) {
  look_ = look;
  updateGeometry();
  update();
}

void CmdKey::Place(forms::Canvas& canvas, QPoint twips, int sizeWidth, int sizeHeigth) {
  look_.SizeWidth = sizeWidth;
  look_.SizeHeigth = sizeHeigth;
  canvas.Place(this, {twips, look_.Twips()});
}

void CmdKey::SetImage(const QPixmap& image, QPoint twips) {
  image_ = image;
  imagePlace_ = twips;
  update();
}

// A caption that gained a mnemonic ("&" from a translation or a panel name) would otherwise let Alt and a
// letter press a key that is not Enabled.
bool CmdKey::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && !enabled_) return true;
  return QAbstractButton::event(event);
}

void CmdKey::SetEnabled(bool enabled) {
  enabled_ = enabled;
  update();
}

QSize CmdKey::sizeHint() const {
  return {forms::Pixels(look_.Twips().width(), scale_), forms::Pixels(look_.Twips().height(), scale_)};
}

void CmdKey::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (look_.GrndColor != forms::kButtonFace) painter.fillRect(rect(), forms::Colour(look_.GrndColor));

  // The face rests on its back shape, and moves up and to the left while it is pressed.
  const QColor fill = forms::Colour(enabled_ ? look_.BackColor : forms::kButtonFace);
  const QColor border = enabled_ ? fill.darker(170) : forms::Colour(kInactiveBorder);
  const double corner = kCornerPixels * scale_;
  const QRectF back = QRectF(rect()).adjusted(1.5, 1.5, -0.5, -0.5);
  const QRectF face = isDown() ? back.translated(-1, -1) : back;
  painter.setPen(border);
  painter.setBrush(border);
  painter.drawRoundedRect(back, corner, corner);
  painter.setBrush(isDown() ? fill.darker(115) : fill);
  painter.drawRoundedRect(face, corner, corner);

  const QColor ink = forms::Colour(enabled_ ? look_.ForeColor : kGreyText);
  if (enabled_ && hasFocus()) {
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawRoundedRect(face.adjusted(3, 3, -3, -3), corner / 2, corner / 2);
  }
  if (!image_.isNull()) {
    const QPointF place = face.topLeft() + QPointF(imagePlace_) * scale_ / forms::kTwipsPerPixel;
    painter.drawPixmap(QRectF(place, image_.deviceIndependentSize() * scale_), image_, image_.rect());
  }

  const int margin = std::clamp(static_cast<int>(face.width()) / 16, 1, 4);  // narrow keys need every pixel
  const QRect room = face.toRect().adjusted(margin, 1, -margin, -1);
  const int flags = static_cast<int>((look_.Alignment | Qt::AlignVCenter).toInt()) | Qt::TextWordWrap;
  QFont caption = font();
  caption.setPixelSize(forms::FontPixels(look_.SizeFont, scale_));
  painter.setFont(forms::FittedFont(caption, text(), room.size(), flags));
  painter.setPen(ink);
  painter.drawText(room, flags, text());
}

}  // namespace pos
