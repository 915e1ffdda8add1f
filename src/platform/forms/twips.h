// Lengths in twips, colours as blue-green-red values and bold type, and a surface that scales what is placed
// on it.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <map>

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

inline int Pixels(int twips, double scale = 1) { return qRound(twips * scale / kTwipsPerPixel); }
/// The pixel size of a font of `points`.
inline int FontPixels(double points, double scale = 1) { return qMax(1, qRound(points * scale * 4 / 3)); }

/// Makes `control` a child of `parent` at that place. For a window too small ever to need a Canvas.
void Place(QWidget* control, QWidget* parent, QRect twips);

/// 0x00BBGGRR, or 0x800000nn for the system colour with index nn.
QColor Colour(std::uint32_t value);
inline constexpr std::uint32_t kWindowColour = 0x80000005;
inline constexpr std::uint32_t kWindowText = 0x80000008;
inline constexpr std::uint32_t kInactiveBorder = 0x8000000B;
inline constexpr std::uint32_t kHighlightText = 0x8000000E;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kGreyText = 0x80000011;

void SetTextColour(QWidget* widget, std::uint32_t colour);
void SetBackColour(QWidget* widget, std::uint32_t colour);
/// Sets the control's own font in bold, whatever its size.
void MakeBold(QWidget* control);
/// Lays `content` alone over the whole of `window`, which takes the content's size and keeps it.
void FillWith(QWidget* window, QWidget* content);

/// A control with lengths of its own inside, which follow the Canvas that it stands on.
class Scalable {
 public:
  virtual ~Scalable() = default;
  virtual void SetScale(double scale) = 0;
};

/// A surface of a given size in twips. Whatever size it really gets, it scales its controls and their fonts
/// by one factor so that they all fit.
class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent = nullptr) : QWidget(parent) {}

  void SetDesignSize(QSize twips);
  QSize DesignSize() const { return design_; }
  /// Makes `control` a child at that place, or moves it there. It must live as long as the canvas.
  void Place(QWidget* control, QRect twips);
  void SetFontSize(QWidget* control, double points, bool bold = false);
  QRect PlaceOf(QWidget* control) const { return places_.at(control).twips; }
  double Scale() const { return scale_; }

  /// The design size, or less if the screen is smaller.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placement {
    QRect twips;
    double points = 9;
    bool bold = false;
  };

  void Rescale();
  void Apply(QWidget* control, const Placement& placement) const;

  QSize design_{1, 1};
  double scale_ = 1;
  std::map<QWidget*, Placement> places_;
};

}  // namespace forms
