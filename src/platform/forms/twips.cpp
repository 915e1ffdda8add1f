#include "platform/forms/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScreen>

#include <algorithm>

namespace forms {
namespace {

constexpr std::uint32_t kSystemColourMark = 0x80000000;
// Room left on the screen for a window's frame, title and menu bar.
constexpr QSize kWindowTrim(8, 60);

QColor SystemColour(std::uint32_t index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case 0x05: return palette.color(QPalette::Base);
    case 0x08: return palette.color(QPalette::Text);
    case 0x0B:
    case 0x10: return palette.color(QPalette::Mid);
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x18: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
  }
}

void SetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, std::uint32_t colour) {
  QPalette palette = widget->palette();
  for (const QPalette::ColorRole role : roles) {
    palette.setColor(QPalette::Active, role, Colour(colour));
    palette.setColor(QPalette::Inactive, role, Colour(colour));
  }
  widget->setPalette(palette);
}

double FitFactor(QSize design, QSize room) {
  return kTwipsPerPixel *
         std::min(1.0 * room.width() / design.width(), 1.0 * room.height() / design.height());
}

}  // namespace

void Place(QWidget* control, QWidget* parent, QRect twips) {
  if (control->parentWidget() != parent) control->setParent(parent);
  control->setGeometry(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height()));
}

QColor Colour(std::uint32_t value) {
  if (value & kSystemColourMark) return SystemColour(value & 0xFF);
  const auto byte = [value](int shift) { return static_cast<int>((value >> shift) & 0xFF); };
  return {byte(0), byte(8), byte(16)};
}

void SetTextColour(QWidget* widget, std::uint32_t colour) {
  SetColour(widget, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, colour);
}

void SetBackColour(QWidget* widget, std::uint32_t colour) {
  SetColour(widget, {QPalette::Base, QPalette::Window, QPalette::Button}, colour);
  widget->setAutoFillBackground(true);
}

void MakeBold(QWidget* control) {
  QFont font = control->font();
  font.setBold(true);
  control->setFont(font);
}

void FillWith(QWidget* window, QWidget* content) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins({});
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(content);
}

void Canvas::SetDesignSize(QSize twips) {
  design_ = twips;
  updateGeometry();
  Rescale();
}

void Canvas::Place(QWidget* control, QRect twips) {
  if (control->parentWidget() != this) control->setParent(this);
  Placement& placement = places_[control];
  placement.twips = twips;
  Apply(control, placement);
}

void Canvas::SetFontSize(QWidget* control, double points, bool bold) {
  Placement& placement = places_[control];
  placement.points = points;
  placement.bold = bold;
  Apply(control, placement);
}

QSize Canvas::sizeHint() const {
  const double scale = std::min(1.0, FitFactor(design_, screen()->availableSize() - kWindowTrim));
  return {Pixels(design_.width(), scale), Pixels(design_.height(), scale)};
}

void Canvas::resizeEvent(QResizeEvent*) { Rescale(); }

void Canvas::Rescale() {
  scale_ = FitFactor(design_, size());
  for (const auto& [control, placement] : places_) Apply(control, placement);
}

void Canvas::Apply(QWidget* control, const Placement& placement) const {
  QFont font = control->font();
  font.setPixelSize(FontPixels(placement.points, scale_));
  font.setBold(placement.bold);
  control->setFont(font);
  if (auto* scalable = dynamic_cast<Scalable*>(control)) scalable->SetScale(scale_);

  // Edges are rounded rather than sizes, so that neighbours stay flush.
  const QRect& twips = placement.twips;
  const int margin = (width() - Pixels(design_.width(), scale_)) / 2;
  const int left = Pixels(twips.x(), scale_);
  const int top = Pixels(twips.y(), scale_);
  control->setGeometry(margin + left, top, Pixels(twips.x() + twips.width(), scale_) - left,
                       Pixels(twips.y() + twips.height(), scale_) - top);
}

}  // namespace forms
