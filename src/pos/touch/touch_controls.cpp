#include "pos/touch/touch_controls.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "platform/forms/readout.h"

namespace pos {
namespace {

constexpr double kCornerPixels = 6;

}  // namespace

CmdKey::CmdKey(const QString& caption, const TouchLook& look) : CmdKey(caption, look, false) {}

// A new key's focus frame is hidden until the key is first made Enabled, gains the focus or is pressed.
CmdKey::CmdKey(const QString& caption, const TouchLook& look, bool hasFocusFrame)
    : look_(look), hasFocusFrame_(hasFocusFrame) {
  setText(caption);
  setFocusPolicy(hasFocusFrame ? Qt::StrongFocus : Qt::NoFocus);
  ShowColours();
}

CmdKeyFocus::CmdKeyFocus(const QString& caption, const TouchLook& look) : CmdKey(caption, look, true) {}

void CmdKey::SetLook(const TouchLook& look) {
  look_ = look;
  ShowColours();
  updateGeometry();
}

void CmdKey::SetBackColor(std::uint32_t colour) {
  look_.BackColor = colour;
  paint_.face = colour;
  paint_.back = forms::kHighlightText;
  update();
}

void CmdKey::ShowColours() {
  paint_ = enabled_ ? Paint{look_.BackColor, forms::kHighlightText, forms::kWindowText}
                    : Paint{forms::kButtonFace, forms::kButtonFace, forms::kInactiveBorder};
  update();
}

void CmdKey::ShowEnabled() {
  ShowColours();
  framed_ = hasFocusFrame_ && enabled_;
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
  ShowEnabled();
}

void CmdKey::mousePressEvent(QMouseEvent* event) {
  ShowEnabled();
  QAbstractButton::mousePressEvent(event);
}

void CmdKey::focusInEvent(QFocusEvent* event) {
  ShowEnabled();
  QAbstractButton::focusInEvent(event);
}

void CmdKey::focusOutEvent(QFocusEvent* event) {
  ShowEnabled();
  framed_ = false;
  QAbstractButton::focusOutEvent(event);
}

QSize CmdKey::sizeHint() const {
  return {forms::Pixels(look_.Twips().width(), scale_), forms::Pixels(look_.Twips().height(), scale_)};
}

void CmdKey::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (look_.GrndColor != forms::kButtonFace) painter.fillRect(rect(), forms::Colour(look_.GrndColor));

  // The face rests on its back shape, 25 twips in from its top left corner, and moves 10 twips up and to
  // the left while it is pressed.
  const double twip = static_cast<double>(width()) / look_.Twips().width();
  const QColor fill = forms::Colour(paint_.face);
  const double corner = kCornerPixels * scale_;
  const QRectF back = QRectF(rect()).adjusted(0.5, 0.5, -0.5 - 5 * twip, -0.5 - 5 * twip);
  const double inset = (isDown() ? 15 : 25) * twip;
  const QRectF face = back.adjusted(inset, inset, inset - 40 * twip, inset - 40 * twip);
  painter.setPen(forms::Colour(paint_.border));
  painter.setBrush(forms::Colour(paint_.back));
  painter.drawRoundedRect(back, corner, corner);
  painter.setBrush(isDown() ? fill.darker(115) : fill);
  painter.drawRoundedRect(face, corner, corner);

  const QColor ink = forms::Colour(enabled_ ? look_.ForeColor : forms::kGreyText);
  if (framed_) {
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
