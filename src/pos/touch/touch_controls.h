// The controls that touch screens are built from: the keys CmdKey and CmdKeyFocus, and the field TxtBox.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <cstdint>

#include "platform/forms/twips.h"

namespace pos {

/// How a touch control looks. Colours are as for forms::Colour.
struct TouchLook {
  std::uint32_t BackColor = 0x8000000E;
  std::uint32_t ForeColor = 0x80000012;
  std::uint32_t GrndColor = 0x8000000F;  ///< outside the rounded corners
  int SizeWidth = 14;                    ///< steps of 120 twips
  int SizeHeigth = 8;                    ///< steps of 60 twips
  int SizeFont = 14;                     ///< points; less where the caption would not fit
  Qt::Alignment Alignment = Qt::AlignHCenter;

  QSize Twips() const { return {120 * SizeWidth + 15, 60 * SizeHeigth + 15}; }
};

/// A rounded key that never takes the focus. Its caption is its text.
class CmdKey : public QAbstractButton, public forms::Scalable {
 public:
  explicit CmdKey(const QString& caption = {}, const TouchLook& look = {});

  const TouchLook& Look() const { return look_; }
  void SetLook(const TouchLook& look);
  /// Paints the face in `colour` at once, also on a key that is not Enabled: that one looks grey again at
  /// its next press, or when it next gains or loses the focus.
  void SetBackColor(std::uint32_t colour);
  /// Puts the key on `canvas` with that top left corner and that many steps in size.
  void Place(forms::Canvas& canvas, QPoint twips, int sizeWidth, int sizeHeigth);
  void SetImage(const QPixmap& image, QPoint twips = {20, 20});

  /// A key that is not Enabled looks grey and cannot be pressed, but unlike a disabled widget keeps the
  /// focus. A CmdKeyFocus made Enabled shows its focus frame, with the focus or without, until it loses the
  /// focus.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  void SetScale(double scale) override { scale_ = scale; }
  QSize sizeHint() const override;

 protected:
  /// For CmdKeyFocus, whose frame shows where the focus can go.
  CmdKey(const QString& caption, const TouchLook& look, bool hasFocusFrame);

  bool hitButton(const QPoint& point) const override { return enabled_ && rect().contains(point); }
  bool event(QEvent* event) override;
  // Past QAbstractButton on purpose, which would press the key on Space and move the focus on the arrows:
  // the keyboard's keys go on to the window.
  void keyPressEvent(QKeyEvent* event) override {
    QWidget::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  }
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  /// What the key is painted in, as forms::Colour takes them.
  struct Paint {
    std::uint32_t face;
    std::uint32_t back;    ///< the shape that the face rests on
    std::uint32_t border;  ///< of both
  };

  /// The colours that go with Enabled and BackColor.
  void ShowColours();
  /// Those colours, and on a CmdKeyFocus the focus frame shown when it is Enabled and hidden when not: what
  /// each press and each change of the focus begins with.
  void ShowEnabled();

  TouchLook look_;
  Paint paint_{};
  bool framed_ = false;  ///< the focus frame is shown
  QPixmap image_;
  QPoint imagePlace_;
  bool enabled_ = true;
  double scale_ = 1;
  bool hasFocusFrame_ = false;
};

/// A key that takes the focus, so that key strokes and scans have somewhere to go on a touch screen.
class CmdKeyFocus : public CmdKey {
 public:
  explicit CmdKeyFocus(const QString& caption = {}, const TouchLook& look = {});
};

/// A field in the keys' style that only shows its text.
class TxtBox : public CmdKey {
 public:
  using CmdKey::CmdKey;

 protected:
  bool hitButton(const QPoint&) const override { return false; }
};

}  // namespace pos
