// Text that is made smaller rather than clipped.
#pragma once

#include <QLabel>

namespace forms {

/// `font`, or the largest smaller one in which `text`, drawn with these Qt text flags, fits `room`.
QFont FittedFont(QFont font, const QString& text, QSize room, int flags);

/// A box that only shows a text, and never takes the focus.
class Readout : public QLabel {
 public:
  explicit Readout(const QString& text = {}, Qt::Alignment alignment = Qt::AlignCenter);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms
