/*
 * Shows report lines in a fixed-width font, with every row sized for the longest line. SetLines
 * stores that length in the delegate before it fills the model, so the view measures with the new
 * value.
 */
#include "backoffice/reports/report_list.h"

#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/forms/twips.h"

namespace backoffice {

/// Gives every line the room of the longest, so that none has to be measured and none is cut short.
class ReportList::EvenLines : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    constexpr int kMarginPixels = 6;
    // The width of a row of zeros fits the text only because the font is monospaced: 40 characters
    // of 8 pixels give 326 with the margin.
    return {option.fontMetrics.horizontalAdvance(QString(longest, '0')) + kMarginPixels,
            option.fontMetrics.height()};
  }

  qsizetype longest = 0;
};

ReportList::ReportList(QWidget* parent) : QListView(parent), delegate_(new EvenLines(this)) {
  QFont monospaced("Courier New");
  monospaced.setStyleHint(QFont::TypeWriter);
  monospaced.setPixelSize(forms::FontPixels(9.75));
  setFont(monospaced);
  setModel(&lines_);
  setItemDelegate(delegate_);
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setEditTriggers(NoEditTriggers);
}

void ReportList::SetLines(const QStringList& lines) {
  // Starting from 0 lets the rows narrow again when the new lines are shorter.
  delegate_->longest = 0;
  for (const QString& line : lines) delegate_->longest = std::max(delegate_->longest, line.size());
  lines_.setStringList(lines);
}

}  // namespace backoffice
