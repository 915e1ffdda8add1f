// MonthView, the calendar that drops down from a button.
#pragma once

#include <QCalendarWidget>

namespace forms {

/// Hidden until opened. It hides again when a day is chosen, on Esc, and on a click elsewhere.
class MonthView : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit MonthView(QWidget* parent = nullptr);

  /// Shows the calendar at `date`, next to `anchor` and wholly on the screen.
  void Open(QDate date, const QWidget* anchor);

 signals:
  /// A day was clicked, or chosen with Enter. The calendar is already hidden.
  void DateClick(QDate date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Choose(QDate date);
};

}  // namespace forms
