// DataGrid, the read-only table with a current row that every list of both programs is shown in.
#pragma once

#include <QTableView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/forms/twips.h"

namespace forms {

enum class Align { Default, Left, Right, Centre };

struct GridColumn {
  QString caption;
  /// Twips; 0 hides the column. A column grows when its caption or a cell on the screen would be clipped.
  int width = 1000;
  /// By default a Recordset's numbers stand right and everything else left.
  Align align = Align::Default;
  /// Of a Recordset's numbers; without it they show the decimals that they have.
  std::optional<int> decimals;
  /// This column takes whatever width the others leave.
  bool stretch = false;
  /// Follows each of a Recordset's numbers, like "%".
  QString suffix;
};

/// A cell of a column of that kind as a grid shows it.
QString FormatField(db::Field field, db::Recordset::Kind kind, std::optional<int> decimals);

/// Only the cells on the screen are ever formatted, so the number of rows costs next to nothing.
class DataGrid : public QTableView, public Scalable {
  Q_OBJECT

 public:
  using CellText = std::function<QString(int row, int column)>;

  explicit DataGrid(QWidget* parent = nullptr);

  /// The columns stay when other rows are bound.
  void SetColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& Columns() const { return columns_; }
  void SetRowHeight(int twips);
  /// Whether the current row is marked strongly or faintly.
  void SetHighlight(bool strong);

  /// Each of these shows new rows from the top, with the first one current.
  void Bind(db::Recordset rows) { Bind(std::make_shared<const db::Recordset>(std::move(rows))); }
  void Bind(std::shared_ptr<const db::Recordset> rows);
  /// `columns` tells how the cells align where a column's look does not say.
  void Bind(int rowCount, CellText text, std::vector<db::Recordset::Column> columns = {});
  /// Repaints after the texts behind the same rows have changed.
  void RowsChanged();
  /// Shows rows from a CellText again, the first `rowCount` of them, which may differ anywhere from those
  /// shown, with the current row and the place kept. Only the cells on the screen whose texts changed are
  /// drawn again: drawing a cell's text is most of what a grid costs.
  void Update(int rowCount, CellText text);

  /// The bound Recordset; empty when the rows come from a CellText.
  const db::Recordset& Rows() const { return *rows_; }
  std::optional<db::Row> CurrentRecord() const;
  int RowCount() const { return rowCount_; }
  QString Text(int row, int column) const { return text_(row, column); }

  /// -1 when there are no rows, or after LeaveRows.
  int CurrentRow() const { return currentIndex().row(); }
  /// Leaves the list with no current row, as when it has been moved past either end.
  void LeaveRows();
  /// Makes the nearest existing row current and scrolls it into view.
  void SetCurrentRow(int row);
  /// The same, scrolled so that it is `screenRow` rows below the top where the list allows.
  void SetCurrentRow(int row, int screenRow);
  void MoveLast() { SetCurrentRow(rowCount_ - 1); }
  /// Moves the current row one up (-1) or down (1). From either end the list moves past it, where it has no
  /// current row, and from there back onto the end that it left.
  void StepRow(int step) { StepRow(step, leftBy_); }
  /// The same, with the end that the list was left by kept where several views of one list share it.
  void StepRow(int step, int& leftBy);
  /// Makes the first record with that number in `column` current. Nothing moves when there is none.
  void MoveTo(int column, int number);
  int TopRow() const;
  int ScreenRow() const { return CurrentRow() - TopRow(); }
  /// How many rows there is room for.
  int ScreenRows() const;

  void SetScale(double scale) override;
  void keyboardSearch(const QString&) override {}
  void doItemsLayout() override;

 signals:
  void CurrentRowChanged();
  void ColumnsResized();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  class Model;

  void Reset(std::shared_ptr<const db::Recordset> rows, int rowCount, CellText text);
  QString RecordText(int row, int column) const;
  Qt::Alignment AlignmentOf(int column) const;
  int NeededWidth(int column) const;
  void FitColumns();
  /// Whether the focus changes nothing that the grid shows.
  bool LooksAlikeFocused() const;

  Model* model_;
  std::vector<GridColumn> columns_;
  std::vector<int> neededWidths_;  // pixels; they only grow, so that columns keep still while scrolling
  std::shared_ptr<const db::Recordset> rows_ = std::make_shared<const db::Recordset>();
  int rowCount_ = 0;
  // While no row is current: -1 when the list was left before its first row, 1 after its last.
  int leftBy_ = 0;
  CellText text_;
  int rowHeight_ = 300;
  double scale_ = 1;
  bool updatingRows_ = false;  // laying out the rows of an Update, which draws what it needs itself
};

}  // namespace forms
