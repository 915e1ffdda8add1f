/*
 * Shows the shared catalog list in a grid and keeps the grid's current row equal to the catalog's.
 * A row chosen in the grid is written to the catalog, and the catalog's signal moves the grid, so
 * several lists over one catalog follow each other. Sorting is asked of the catalog too, and the
 * grid is bound again when the catalog reports a list that has been read. The sort buttons are
 * children of the grid's header and have to be moved by hand whenever the columns change or
 * scroll.
 */
#include "backoffice/catalog/goods_list.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/name_search.h"

namespace backoffice {
namespace {

using forms::Align;

// Price is column 2 in both views, but column 11 exists only in the whole one, so its sort button
// is added only there.
constexpr int kPriceColumn = 2;
constexpr int kBarcodeColumn = 11;
constexpr QSize kSortButton(255, 200);

// Barcode and classification code are both in the list and one of them has width 0. Leaving a
// column out instead would shift the positions that the constants above rely on.
std::vector<forms::GridColumn> WholeColumns(bool ukt) {
  return {{"Cod", 600, Align::Right},
          {.caption = "Name", .width = 3250, .stretch = true},
          {"Price", 750, Align::Right, 2},
          {"Value", 750, Align::Right, 3},
          {"nds", 400, Align::Centre},
          {"akz", 400, Align::Centre},
          {"loc", 400, Align::Centre},
          {"kats", 400, Align::Centre},
          {"ves", 400, Align::Centre},
          {"drob", 400, Align::Centre},
          {"part", 550, Align::Right},
          {"Barcode", ukt ? 0 : 1300, Align::Right},
          {"UKTZED", ukt ? 1300 : 0, Align::Right}};
}

std::vector<forms::GridColumn> ShortColumns() {
  return {{"Cod", 500}, {.caption = "Name", .width = 3100, .stretch = true}, {"Price", 600, Align::Right, 2}};
}

}  // namespace

GoodsList::GoodsList(forms::Prompts& prompts, Catalog& catalog, View view)
    : Panel(prompts, "GoodsList"),
      DataGrid1(Make<forms::DataGrid>("DataGrid1")),
      TextFind(Make<QLineEdit>("TextFind")),
      catalog_(catalog),
      view_(view) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(DataGrid1);

  // The buttons come before the first FormatGridTov, which widens the columns according to the
  // buttons it finds.
  AddSortButton("CmdSortCod", kGoodsCodeColumn, GoodsOrder::Code);
  AddSortButton("CmdSortName", kGoodsNameColumn, GoodsOrder::Name);
  AddSortButton("CmdSortPrice", kPriceColumn, GoodsOrder::Price);
  if (view == View::Whole) AddSortButton("CmdSortBar", kBarcodeColumn, GoodsOrder::Barcode);
  DataGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  On(DataGrid1, &forms::DataGrid::ColumnsResized, [this] { PlaceSortButtons(); });
  On(DataGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, [this] { PlaceSortButtons(); });
  FormatGridTov();

  common::SearchAsTyped(*this, TextFind, DataGrid1, kGoodsNameColumn, catalog.LeftBy());
  common::TypeIntoSearchBox(*this, DataGrid1, TextFind);
  OnEnter(TextFind, [this] { Choose(); });
  OnEnter(DataGrid1, [this] { Choose(); });
  On(DataGrid1, &forms::DataGrid::doubleClicked, [this] { Choose(); });

  On(&catalog, &Catalog::ListRead, [this] { Rebind(); });
  // The other half of the link: a move made elsewhere arrives here, and a catalog without a
  // current item leaves the grid without a current row.
  On(&catalog, &Catalog::CurrentRowChanged, [this] {
    catalog_.Current() ? DataGrid1->SetCurrentRow(catalog_.CurrentRow()) : DataGrid1->LeaveRows();
  });
  // Moved past its end, the list has no current row, and neither has the other list of the catalog.
  On(DataGrid1, &forms::DataGrid::CurrentRowChanged, [this] {
    if (DataGrid1->RowCount() > 0) catalog_.SetCurrentRow(DataGrid1->CurrentRow());
  });
}

// Setting the columns again is enough, because both codes are already among them.
void GoodsList::ShowUkt(bool ukt) {
  ukt_ = ukt;
  FormatGridTov();
}

void GoodsList::AddSortButton(const QString& name, int column, GoodsOrder order) {
  auto* button = Make<QToolButton>(name);
  button->setParent(DataGrid1->horizontalHeader());
  button->setText("v");
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(forms::Pixels(kSortButton.width()), forms::Pixels(kSortButton.height()));
  QFont small = button->font();
  small.setPixelSize(forms::FontPixels(7));
  button->setFont(small);
  OnClick(button, [this, order] { catalog_.SortBy(order); });
  sortButtons_.push_back({button, column});
}

void GoodsList::PlaceSortButtons() {
  const QHeaderView& header = *DataGrid1->horizontalHeader();
  for (const auto& [button, column] : sortButtons_) {
    // The viewport position takes the horizontal scroll into account. A section at 100 that is 80
    // wide ends at 180, so a button 17 wide stands at 160, with 3 pixels left free.
    const int right = header.sectionViewportPosition(column) + header.sectionSize(column);
    button->move(right - button->width() - 3, (header.sizeHint().height() - button->height()) / 2);
    // The barcode's button disappears together with its column.
    button->setVisible(!header.isSectionHidden(column));
  }
}

void GoodsList::FormatGridTov() {
  constexpr int kCaptionMargins = 180;
  std::vector<forms::GridColumn> columns = view_ == View::Whole ? WholeColumns(ukt_) : ShortColumns();
  // A sort button must not cover its column's caption.
  for (const SortButton& sort : sortButtons_) {
    forms::GridColumn& column = columns[static_cast<size_t>(sort.column)];
    const int caption = fontMetrics().horizontalAdvance(column.caption) * forms::kTwipsPerPixel;
    // A column of width 0 must stay at 0, or the code that is switched off would show. For the
    // others, a caption of 300 twips needs 300 + 180 + 255 = 735: a column of 500 grows to that,
    // one of 750 stays.
    if (column.width > 0)
      column.width = std::max(column.width, caption + kCaptionMargins + kSortButton.width());
  }
  DataGrid1->SetColumns(std::move(columns));
  PlaceSortButtons();
}

void GoodsList::Rebind() {
  // Binding passes through the first row, which is nobody's choice.
  const QSignalBlocker quiet(DataGrid1);
  // Has to be read before Bind, while the grid still shows the old rows; it puts the current item
  // back at the same height on the screen.
  const int screenRow = DataGrid1->ScreenRow();
  DataGrid1->Bind(catalog_.RsTovar());
  DataGrid1->SetCurrentRow(catalog_.CurrentRow(), screenRow);
  // The grid's signals are blocked here, ColumnsResized among them, so the buttons are placed
  // directly.
  PlaceSortButtons();
}

// Takes the item from the catalog, not from the grid; when there is no current item nothing is
// emitted.
void GoodsList::Choose() {
  if (const std::optional<db::Row> goods = catalog_.Current()) emit Chosen((*goods)[kGoodsCodeColumn].Int());
}

}  // namespace backoffice
