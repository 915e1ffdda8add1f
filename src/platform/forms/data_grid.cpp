#include "platform/forms/data_grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/values/dates.h"
#include "platform/values/number_text.h"

namespace forms {
namespace {

constexpr int kCellPadding = 10;
constexpr int kNarrowestStretch = 80;

/// The whole row is current, so no single cell gets a focus frame.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
  }
};

}  // namespace

QString FormatField(db::Field field, db::Recordset::Kind kind, std::optional<int> decimals) {
  if (field.IsNull()) return {};
  switch (kind) {
    case db::Recordset::Kind::Number: {
      const std::optional<Decimal> number = Decimal::FromChars(field.Text().toStdString());
      if (!number) break;
      return decimals ? FormatFixed(*number, *decimals) : FormatGeneral(*number);
    }
    case db::Recordset::Kind::Date: return FormatDate(field.DateTime().date());
    case db::Recordset::Kind::DateTime: return FormatDateTime(field.DateTime());
    case db::Recordset::Kind::Text: break;
  }
  return field.Text();
}

class DataGrid::Model : public QAbstractTableModel {
 public:
  explicit Model(DataGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }

  /// Rows added or taken away at the end.
  void Resize(int rowCount) {
    const int before = grid_.rowCount_;
    if (rowCount > before) {
      beginInsertRows({}, before, rowCount - 1);
      grid_.rowCount_ = rowCount;
      endInsertRows();
    } else if (rowCount < before) {
      beginRemoveRows({}, rowCount, before - 1);
      grid_.rowCount_ = rowCount;
      endRemoveRows();
    }
  }

  int rowCount(const QModelIndex&) const override { return grid_.rowCount_; }
  int columnCount(const QModelIndex&) const override { return static_cast<int>(grid_.columns_.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return grid_.Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return (grid_.AlignmentOf(index.column()) | Qt::AlignVCenter).toInt();
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount({})) return {};
    return grid_.columns_[static_cast<size_t>(section)].caption;
  }

 private:
  DataGrid& grid_;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new Model(*this)) {
  setModel(model_);
  setItemDelegate(new RowDelegate(this));
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  setAlternatingRowColors(true);
  setWordWrap(false);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  SetRowHeight(rowHeight_);
}

void DataGrid::SetColumns(std::vector<GridColumn> columns) {
  const int row = CurrentRow();
  const int screenRow = ScreenRow();
  model_->Reset([&] {
    columns_ = std::move(columns);
    neededWidths_.assign(columns_.size(), 0);
  });
  FitColumns();
  SetCurrentRow(row, screenRow);
}

void DataGrid::SetRowHeight(int twips) {
  rowHeight_ = twips;
  verticalHeader()->setDefaultSectionSize(Pixels(rowHeight_, scale_));
}

void DataGrid::SetHighlight(bool strong) {
  const QPalette usual = QApplication::palette();
  const QColor mark = usual.color(QPalette::Active, QPalette::Highlight);
  QPalette colours = palette();
  colours.setColor(QPalette::Highlight,
                   strong ? mark : QColor::fromHsl(mark.hslHue(), mark.hslSaturation(), 220));
  colours.setColor(QPalette::HighlightedText,
                   usual.color(strong ? QPalette::HighlightedText : QPalette::Text));
  if (colours != palette()) setPalette(colours);
}

void DataGrid::Bind(std::shared_ptr<const db::Recordset> rows) {
  const int count = rows->Count();
  Reset(std::move(rows), count, [this](int row, int column) { return RecordText(row, column); });
}

void DataGrid::Bind(int rowCount, CellText text, std::vector<db::Recordset::Column> columns) {
  Reset(std::make_shared<const db::Recordset>(std::move(columns)), rowCount, std::move(text));
}

void DataGrid::Reset(std::shared_ptr<const db::Recordset> rows, int rowCount, CellText text) {
  model_->Reset([&] {
    rows_ = std::move(rows);
    rowCount_ = rowCount;
    text_ = std::move(text);
  });
  SetCurrentRow(0, 0);
  FitColumns();
  if (rowCount == 0) emit CurrentRowChanged();
}

void DataGrid::RowsChanged() {
  FitColumns();
  viewport()->update();
}

void DataGrid::Update(int rowCount, CellText text) {
  if (!text_ || rows_->Count() > 0) return Bind(rowCount, std::move(text), rows_->Columns());
  executeDelayedItemsLayout();  // a layout still to come for something else draws everything
  const CellText before = text_;
  const int kept = std::min(rowCount_, rowCount);
  // The view may ask for any row it has while rows come or go: rows taken away go with the texts that they
  // had, rows added come with their own.
  if (rowCount > rowCount_) text_ = text;
  if (rowCount < rowCount_) {
    // The current row may go with them, and the view then moves it and scrolls: all is drawn again.
    model_->Resize(rowCount);
    viewport()->update();
  } else if (rowCount > rowCount_) {
    // The view lays its rows out again for another count, and then draws every one of them; only those
    // added need it. Laying them out may move the rows, as the view keeps its last row at the bottom, and
    // they are then moved on the screen as a scroll moves them.
    const int firstAdded = kept == 0 ? 0 : rowViewportPosition(kept - 1) + rowHeight(kept - 1);
    const int offset = verticalHeader()->offset();
    model_->Resize(rowCount);
    updatingRows_ = true;
    executeDelayedItemsLayout();
    updatingRows_ = false;
    const int moved = offset - verticalHeader()->offset();
    viewport()->scroll(0, moved);
    const int top = std::max(0, firstAdded + moved);
    viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
  }
  text_ = std::move(text);
  // The top row may be partly on the screen, below the one that the scroll bar names.
  const int last = rowAt(viewport()->height() - 1);
  const int end = std::min(kept, last < 0 ? rowCount_ : last + 1);
  for (int row = std::max(0, rowAt(0)); row < end; ++row) {
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
      if (!isColumnHidden(column) && before(row, column) != text_(row, column))
        update(model_->index(row, column));
    }
  }
  FitColumns();
}

void DataGrid::doItemsLayout() {
  if (!updatingRows_) return QTableView::doItemsLayout();
  updateGeometries();
}

std::optional<db::Row> DataGrid::CurrentRecord() const {
  const int row = CurrentRow();
  return row >= 0 && row < rows_->Count() ? std::optional((*rows_)[row]) : std::nullopt;
}

void DataGrid::SetCurrentRow(int row) {
  const auto shown =
      std::ranges::find_if(columns_, [](const GridColumn& column) { return column.width > 0; });
  if (rowCount_ == 0 || shown == columns_.end()) return;
  const QModelIndex index =
      model_->index(std::clamp(row, 0, rowCount_ - 1), static_cast<int>(shown - columns_.begin()));
  executeDelayedItemsLayout();  // the scroll range is stale after new rows until then
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
}

void DataGrid::LeaveRows() { selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear); }

void DataGrid::StepRow(int step, int& leftBy) {
  const int row = CurrentRow();
  if (row >= 0 && (row + step < 0 || row + step >= rowCount_)) {
    leftBy = step;
    LeaveRows();
  } else if (row >= 0) {
    SetCurrentRow(row + step);
  } else if (step != leftBy) {
    SetCurrentRow(step > 0 ? 0 : rowCount_ - 1);
  }
}

void DataGrid::SetCurrentRow(int row, int screenRow) {
  SetCurrentRow(row);
  const int lowest = std::max(0, ScreenRows() - 1);
  verticalScrollBar()->setValue(CurrentRow() - std::clamp(screenRow, 0, lowest));
}

void DataGrid::MoveTo(int column, int number) {
  const auto found = std::ranges::find(*rows_, number, [column](db::Row row) { return row[column].Int64(); });
  if (found != rows_->end()) SetCurrentRow(static_cast<int>(found - rows_->begin()));
}

int DataGrid::TopRow() const { return verticalScrollBar()->value(); }

int DataGrid::ScreenRows() const { return viewport()->height() / verticalHeader()->defaultSectionSize(); }

void DataGrid::SetScale(double scale) {
  scale_ = scale;
  SetRowHeight(rowHeight_);
  horizontalHeader()->setFont(font());
  std::ranges::fill(neededWidths_, 0);
  FitColumns();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home) return SetCurrentRow(0);
  if (event->key() == Qt::Key_End) return MoveLast();
  QTableView::keyPressEvent(event);
}

// Also called when a scroll bar comes or goes, as the horizontal one does once the rows on screen need wider
// columns: a current row that was on screen then stays there whole. Only the rows move, since the current
// index lies in the first column shown, which a list scrolled to the right would otherwise jump back to.
void DataGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitColumns();
  const int top = CurrentRow() >= 0 ? rowViewportPosition(CurrentRow()) : -1;
  if (top >= 0 && top < event->oldSize().height()) {
    const int across = horizontalScrollBar()->value();
    scrollTo(currentIndex());
    horizontalScrollBar()->setValue(across);
  }
}

void DataGrid::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  // It may have been scrolled to while the grid had no size yet.
  if (CurrentRow() >= 0) SetCurrentRow(CurrentRow());
}

// The view repaints itself whole when it gains or loses the focus. A grid marks its current row alike either
// way where its palette's inactive colours are its active ones, and on a list that fills the screen that
// repaint is a good part of a key that moves the focus between the goods and a box.
bool DataGrid::LooksAlikeFocused() const { return palette().isEqual(QPalette::Active, QPalette::Inactive); }

void DataGrid::focusInEvent(QFocusEvent* event) {
  // The current row looks the same, and no cell is edited in place.
  if (CurrentRow() >= 0 && LooksAlikeFocused()) return setAttribute(Qt::WA_InputMethodEnabled, false);
  // The view would make its first row current, where a list moved past its end has none.
  if (CurrentRow() >= 0 || rowCount_ == 0) return QTableView::focusInEvent(event);
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
  if (!LooksAlikeFocused()) QTableView::focusOutEvent(event);
}

bool DataGrid::viewportEvent(QEvent* event) {
  // The view also repaints itself whole when its window is activated or deactivated, as the sale window is
  // each time the payment's dialog closes.
  const bool activation =
      event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
  if (activation && LooksAlikeFocused()) return QAbstractScrollArea::viewportEvent(event);
  return QTableView::viewportEvent(event);
}

void DataGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  if (dy != 0) FitColumns();
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.row() != previous.row()) emit CurrentRowChanged();
}

QString DataGrid::RecordText(int row, int column) const {
  const auto index = static_cast<size_t>(column);
  if (index >= rows_->Columns().size()) return {};
  const db::Field field = (*rows_)[row][column];
  const db::Recordset::Kind kind = rows_->Columns()[index].kind;
  const GridColumn look = index < columns_.size() ? columns_[index] : GridColumn();
  const QString text = FormatField(field, kind, look.decimals);
  return kind == db::Recordset::Kind::Number && !field.IsNull() ? text + look.suffix : text;
}

Qt::Alignment DataGrid::AlignmentOf(int column) const {
  const auto index = static_cast<size_t>(column);
  switch (columns_[index].align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Default: break;
  }
  const bool number =
      index < rows_->Columns().size() && rows_->Columns()[index].kind == db::Recordset::Kind::Number;
  return number ? Qt::AlignRight : Qt::AlignLeft;
}

int DataGrid::NeededWidth(int column) const {
  QString longest;
  const int end = std::min(rowCount_, TopRow() + ScreenRows() + 1);
  for (int row = TopRow(); row < end; ++row) {
    if (QString text = Text(row, column); text.size() > longest.size()) longest = std::move(text);
  }
  const QString& caption = columns_[static_cast<size_t>(column)].caption;
  return kCellPadding +
         std::max(fontMetrics().horizontalAdvance(longest), fontMetrics().horizontalAdvance(caption));
}

void DataGrid::FitColumns() {
  std::vector<int> widths(columns_.size());
  int spare = viewport()->width();
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].width == 0 || columns_[i].stretch) continue;
    neededWidths_[i] = std::max(neededWidths_[i], NeededWidth(static_cast<int>(i)));
    widths[i] = std::max(neededWidths_[i], Pixels(columns_[i].width, scale_));
    spare -= widths[i];
  }
  bool resized = false;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const int column = static_cast<int>(i);
    if (columns_[i].width > 0 && columns_[i].stretch) widths[i] = std::max(spare, kNarrowestStretch);
    resized = resized || columnWidth(column) != widths[i];
    setColumnHidden(column, widths[i] == 0);
    if (widths[i] > 0) setColumnWidth(column, widths[i]);
  }
  if (resized) emit ColumnsResized();
}

}  // namespace forms
