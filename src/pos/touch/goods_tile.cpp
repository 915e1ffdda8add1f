/*
 * Draws a goods tile and turns presses on it into Click, with a child key that raises ClickKey for
 * its own taps. Mouse events and the timers behind CmdDownUp share CmdDown and CmdUp, which switch
 * pressed_, move the child key and ask for a repaint. Positions are written in twips of a 2410 by
 * 1335 tile and converted by Twips to the widget's present size. Labels and colours are read at
 * painting time, so a change to them shows after Refresh.
 */
#include "pos/touch/goods_tile.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/readout.h"

namespace pos {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
constexpr double kCornerPixels = 8;

/// The small key's picture: a page of figures with a pen on it.
QPixmap EditPicture() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(3.5, 2.5, 20, 27));
  QFont figures("DejaVu Sans");
  figures.setPixelSize(8);
  figures.setBold(true);
  painter.setFont(figures);
  painter.setPen(QColor(0x20, 0x40, 0xA0));
  painter.drawText(QRectF(4, 4, 19, 10), Qt::AlignCenter, "1 2 3");
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  for (const double y : {17.5, 21.5, 25.5}) painter.drawLine(QPointF(7, y), QPointF(18, y));
  // The pen lies across the page's lower right corner.
  painter.translate(22, 20);
  // From here the pen is drawn upright in its own coordinates. Its tip at (0, 10) lands near (29,
  // 27) of the 32 by 32 picture.
  painter.rotate(-45);
  painter.setPen(QPen(QColor(0x60, 0x30, 0x00), 1));
  painter.setBrush(QColor(0xF0, 0xB0, 0x20));
  painter.drawRect(QRectF(-2.5, -11, 5, 16));
  painter.setBrush(QColor(0x30, 0x30, 0x30));
  painter.drawPolygon(QPolygonF({QPointF(-2.5, 5), QPointF(2.5, 5), QPointF(0, 10)}));
  return picture;
}

}  // namespace

CmdKeyMax::CmdKeyMax()
    : CmdKey_(new CmdKey(
          {}, TouchLook{.BackColor = kLightCyan, .SizeWidth = 4, .SizeHeigth = 8, .SizeFont = 12})) {
  // The tile becomes the Qt parent and thereby deletes the key, which is why a plain pointer is
  // enough.
  CmdKey_->setParent(this);
  CmdKey_->setObjectName("CmdKey");
  CmdKey_->SetImage(EditPicture(), {60, 60});
  connect(CmdKey_, &CmdKey::clicked, this, [this] {
    if (enabled_) emit ClickKey();
  });
  TimerDown.setSingleShot(true);
  TimerDown.setInterval(500ms);
  TimerUp.setSingleShot(true);
  TimerUp.setInterval(200ms);
  connect(&TimerDown, &QTimer::timeout, this, [this] {
    // Started before CmdDown, because slots connected directly to Click run inside that call; the
    // release is timed from the press and not from their end.
    TimerUp.start();
    CmdDown();
  });
  connect(&TimerUp, &QTimer::timeout, this, [this] { CmdUp(); });
  // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself,
  // which it does with GrndColor.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(sizeHint());
}

void CmdKeyMax::SetCmdKeyVis(bool visible) {
  cmdKeyVis_ = visible;
  CmdKey_->setVisible(visible);
  update();
}

void CmdKeyMax::SetEnabled(bool enabled) {
  enabled_ = enabled;
  CmdKey_->SetEnabled(enabled);
  update();
}

// Starting a running QTimer begins its wait again, so two calls within half a second play one
// press, not two.
void CmdKeyMax::CmdDownUp() { TimerDown.start(); }

void CmdKeyMax::SetScale(double scale) {
  scale_ = scale;
  CmdKey_->SetScale(scale);
  // sizeHint depends on scale_, and the layout asks for it again only when told.
  updateGeometry();
  PlaceInnerKey();
  update();
}

QSize CmdKeyMax::sizeHint() const {
  return {forms::Pixels(kTwips.width(), scale_), forms::Pixels(kTwips.height(), scale_)};
}

void CmdKeyMax::CmdDown() {
  if (!enabled_) return;
  pressed_ = true;
  PlaceInnerKey();
  // update() merely queues the repaint, so the pressed look appears once control is back in the
  // event loop, after directly connected slots of Click.
  update();
  emit Click();
}

void CmdKeyMax::CmdUp() {
  if (!enabled_) return;
  pressed_ = false;
  PlaceInnerKey();
  update();
}

void CmdKeyMax::mousePressEvent(QMouseEvent*) { CmdDown(); }
void CmdKeyMax::mouseReleaseEvent(QMouseEvent*) { CmdUp(); }

// For a double tap Qt sends press, release, double click and release. The second tap arrives here
// and not in mousePressEvent, and raises Click without the pressed look.
void CmdKeyMax::mouseDoubleClickEvent(QMouseEvent*) {
  if (enabled_) emit Click();
}

void CmdKeyMax::resizeEvent(QResizeEvent*) { PlaceInnerKey(); }

void CmdKeyMax::PlaceInnerKey() {
  // The same 20 twips as in paintEvent, so that key and texts move up and left together.
  const int shift = pressed_ ? 20 : 0;
  CmdKey_->setGeometry(Twips(100 - shift, 750 - shift, 495, 495).toRect());
}

QRectF CmdKeyMax::Twips(int left, int top, int width, int height) const {
  // The tile may be given a little more or less room than it asks for; its parts keep their proportions.
  const double x = static_cast<double>(this->width()) / kTwips.width();
  const double y = static_cast<double>(this->height()) / kTwips.height();
  return {left * x, top * y, width * x, height * y};
}

void CmdKeyMax::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), forms::Colour(GrndColor));

  const QColor fill = forms::Colour(enabled_ ? BackColor1 : forms::kButtonFace);
  const QColor border = forms::Colour(enabled_ ? forms::kWindowText : forms::kInactiveBorder);
  const double corner = kCornerPixels * scale_;
  const QRectF back = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
  painter.setPen(QPen(border, 1));
  painter.setBrush(forms::Colour(enabled_ ? forms::kHighlightText : forms::kButtonFace));
  painter.drawRoundedRect(back, corner, corner);
  // The face lies inside the back plate, with a wider margin at the top and left; a press moves it
  // one pixel that way.
  const QRectF face = back.adjusted(2, 2, -1, -1).translated(pressed_ ? QPointF(-1, -1) : QPointF());
  painter.setPen(QPen(border.lighter(enabled_ ? 160 : 100), 1));
  painter.setBrush(pressed_ ? fill.darker(112) : fill);
  painter.drawRoundedRect(face, corner * 0.8, corner * 0.8);

  const int shift = pressed_ ? -20 : 0;
  const auto text = [&](QRectF room, const QString& words, double points, std::uint32_t colour,
                        Qt::Alignment alignment, bool wrap = false) {
    if (words.isEmpty()) return;
    // room is a copy, so moving it leaves the caller's rectangle alone. The shift is in twips and
    // is scaled like the rest.
    room.translate(shift * width() / static_cast<double>(kTwips.width()),
                   shift * height() / static_cast<double>(kTwips.height()));
    const int flags = static_cast<int>(alignment.toInt()) | (wrap ? Qt::TextWordWrap : 0);
    QFont font("Arial");
    font.setPixelSize(forms::FontPixels(points, scale_));
    painter.setFont(forms::FittedFont(font, words, room.toRect().size(), flags));
    painter.setPen(forms::Colour(enabled_ ? colour : forms::kGreyText));
    painter.drawText(room, flags, words);
  };
  text(Twips(165, 105, 2100, 800), LabelName, SizeFont, ForeColor1, Qt::AlignRight | Qt::AlignTop, true);
  text(Twips(720, 720, 900, 255), LabelPorz, 8.25, ForeColor3, Qt::AlignLeft | Qt::AlignVCenter);
  text(Twips(720, 855, 1575, 390), LabelKol, 18, ForeColor3, Qt::AlignRight | Qt::AlignVCenter);
  // The small key covers 100 to 595 twips across, so the price starts at 720 beside it. Without
  // the key it starts at 120 and gets more width.
  text(Twips(cmdKeyVis_ ? 720 : 120, 880, cmdKeyVis_ ? 900 : 1200, 312), LabelPrs, 12, ForeColor2,
       Qt::AlignLeft | Qt::AlignVCenter);
  text(Twips(720, 1125, 1000, 150), LabelCod, 6.75, 0x80000012, Qt::AlignLeft | Qt::AlignVCenter);
  if (!cmdKeyVis_) text(Twips(120, 1110, 560, 150), "scale", 6.75, 0x000000FF, Qt::AlignCenter);
}

}  // namespace pos
