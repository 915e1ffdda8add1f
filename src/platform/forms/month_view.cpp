#include "platform/forms/month_view.h"

#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

#include "platform/values/dates.h"

namespace forms {
namespace {

constexpr QSize kLeastSize(250, 200);

}  // namespace

MonthView::MonthView(QWidget* parent) : QCalendarWidget(parent) {
  setFirstDayOfWeek(Qt::Monday);
  setVerticalHeaderFormat(NoVerticalHeader);
  setGridVisible(true);
  // Left to itself it pages on into years that no database column can hold.
  setDateRange(FirstStoredDay(), LastStoredDay());
  // A pop-up has no frame of its own: the background shows round the edge as one.
  setContentsMargins(1, 1, 1, 1);
  setBackgroundRole(QPalette::Highlight);
  hide();
  connect(this, &QCalendarWidget::clicked, this, &MonthView::Choose);
  connect(this, &QCalendarWidget::activated, this, &MonthView::Choose);
}

void MonthView::Open(QDate date, const QWidget* anchor) {
  // Set here rather than once, because giving a widget a parent takes its window flags away.
  setWindowFlags(Qt::Popup);
  setSelectedDate(date);
  showSelectedDate();
  resize(sizeHint().expandedTo(kLeastSize));
  const QRect room = anchor->screen()->availableGeometry();
  QPoint corner = anchor->mapToGlobal(QPoint(0, anchor->height()));
  if (corner.y() + height() > room.bottom()) corner.ry() -= height() + anchor->height();
  move(std::min(corner.x(), room.right() - width()), corner.y());
  show();
  setFocus(Qt::PopupFocusReason);
}

void MonthView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
  } else {
    QCalendarWidget::keyPressEvent(event);
  }
}

void MonthView::mousePressEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) {
    QCalendarWidget::mousePressEvent(event);
  } else {
    hide();
  }
}

void MonthView::Choose(QDate date) {
  // Some styles send both of the calendar's signals for one click.
  if (isHidden()) return;
  hide();
  emit DateClick(date);
}

}  // namespace forms
