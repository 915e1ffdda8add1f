// CmdKeyMax, the large goods tile of the touch sale screen, with its small key for a typed quantity.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "pos/touch/touch_controls.h"

namespace pos {

/// A tile is pressed the moment the pointer goes down on it, so that a busy waiter's taps are never lost: its
/// Click comes then, and once more for the second tap of a double tap.
class CmdKeyMax : public QWidget, public forms::Scalable {
  Q_OBJECT

 public:
  /// The tile's size in twips, whatever SizeWidth and SizeHeigth say.
  static constexpr QSize kTwips{2410, 1335};

  CmdKeyMax();

  QString LabelName, LabelPrs, LabelKol, LabelPorz, LabelCod;
  std::uint32_t BackColor1 = 0x8000000E;
  std::uint32_t ForeColor1 = 0x00C00000;
  std::uint32_t ForeColor2 = 0x80000012;
  std::uint32_t ForeColor3 = 0x000000FF;
  std::uint32_t GrndColor = 0x8000000F;
  int SizeFont = 12;

  /// Repaints after the members above were changed.
  void Refresh() { update(); }
  /// Shows the small key, or in its place the word that marks weighed goods.
  void SetCmdKeyVis(bool visible);
  bool CmdKeyVis() const { return cmdKeyVis_; }
  /// A tile that is not Enabled looks grey and raises nothing.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  CmdKey* InnerKey() const { return CmdKey_; }

  /// Plays a press half a second from now, and its release a fifth of a second after that.
  void CmdDownUp();

  void SetScale(double scale) override;
  QSize sizeHint() const override;

 signals:
  void Click();
  void ClickKey();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CmdDown();
  void CmdUp();
  void PlaceInnerKey();
  QRectF Twips(int left, int top, int width, int height) const;

  CmdKey* CmdKey_;
  QTimer TimerDown, TimerUp;
  bool cmdKeyVis_ = true;
  bool enabled_ = true;
  bool pressed_ = false;
  double scale_ = 1;
};

}  // namespace pos
