// CmdKeyTrigg, a switch with two states: a press on its left or right half lights that side's lamp green.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>

#include "platform/forms/twips.h"

namespace backoffice {

class CmdKeyTrigg : public QWidget {
  Q_OBJECT

 public:
  /// All that a window has to keep to make the same switch again. Positions are twips.
  struct Properties {
    QString Caption_1;
    QString Caption_2;
    std::uint32_t BackColor = 0x8000000E;  ///< of the face
    std::uint32_t ForeColor = 0x80000012;
    std::uint32_t GrndColor = forms::kButtonFace;
    int SizeWidth = 15;  ///< in steps of 120 twips
    int SizeHeigth = 9;  ///< in steps of 60 twips
    int SizeFont = 10;
    int Trigger = 1;  ///< any other value shows as state 2
    QPixmap Image_1Red;
    QPixmap Image_1Green;
    QPixmap Image_2Red;
    QPixmap Image_2Green;
    int ImgTop = 20;
    int Img1Left = 60;
    int Img2Left = 1380;
  };

  explicit CmdKeyTrigg(Properties properties) { Set(std::move(properties)); }

  const Properties& Get() const { return properties_; }
  /// Neither of these raises Click.
  void Set(Properties properties);
  void SetTrigger(int state);
  /// The caption of the current state.
  const QString& Caption() const { return IsFirst() ? properties_.Caption_1 : properties_.Caption_2; }

  /// A 32 × 32 picture of a lamp of that colour.
  static QPixmap Lamp(const QColor& colour);

 signals:
  /// Every press on a half, also on the one that is already lit.
  void Click(int state);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool IsFirst() const { return properties_.Trigger == 1; }
  const QPixmap& LampPicture(int side) const;
  QRect LampPlace(int side) const;

  Properties properties_;
};

}  // namespace backoffice
