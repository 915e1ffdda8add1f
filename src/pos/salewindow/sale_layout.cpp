// The sale window's geometry: five monitor types as rows of one table. All lengths are twips.

#include <algorithm>

#include "pos/core/commands.h"
#include "pos/salewindow/sale_controls.h"

namespace pos {
namespace {

/// The receipt grid's fixed columns; the name takes what is left.
struct Columns {
  int code;
  int amount;  ///< each of quantity, price and sum
  int split;   ///< the excise kind, when receipts are split
};

/// What differs between keyboard and touch mode.
struct Widths {
  int goods;  ///< the receipt side starts right of it
  int receipt;
  int total;
  int codeBox;
  int amountBox;
  int button;
  Columns columns;
  Columns denseColumns;  ///< on a high-density screen, where the receipt grid has large rows
};

/// The touch keys stand in one column right of the receipt.
struct KeyColumn {
  int left;
  int firstTop;
  int step;
  int sizeWidth;
  int sizeHeigth;
  int clearTop;
  int cardTop;
  int cashTop;
};

struct Monitor {
  int right;
  int headerTop;
  int drawerTop;
  int drawerLeft;  ///< right of the receipt side's left edge
  Widths keyboard;
  Widths touch;
  KeyColumn keys;
};

// clang-format off
constexpr Monitor kMonitors[] = {
    // 800 x 600; its touch keys lie under the receipt instead
    {12150,  7977,  7977,   0, { 6758,  5300,  5300, 1100, 1200,  790, {600,  700, 150}, {}},
                               { 6758,  5300,  5300, 1100, 1200,  790, {600,  700, 150}, {}}, {}},
    // 1024 x 768
    {17340, 14970, 14930,   0, { 9200,  8050,  8050, 1850, 1700, 1290, {800,  800, 150}, {1700, 1800, 400}},
                               { 7700,  7550,  9550, 1850, 1700, 1040, {800,  800, 150}, {1700, 1800, 400}},
                               {15400, 1850, 900, 14, 9, 12700, 13400, 14100}},
    // 1440 x 900
    {19740, 13970, 13930,   0, { 9200, 10450, 10450, 2650, 2500, 1290, {900,  900, 200}, {2000, 2000, 450}},
                               { 9200,  8050, 10450, 1850, 1700, 1290, {800,  800, 150}, {1700, 1800, 450}},
                               {17500, 1900, 800, 16, 9, 11600, 12400, 13100}},
    // 1280 x 720
    {16840, 11970, 11970, 500, { 7700,  9050,  9050, 2050, 2100, 1290, {900, 1000, 150}, {1700, 1800, 400}},
                               { 7700,  7050,  7050, 1450, 1400, 1290, {800,  800, 150}, {1700, 1800, 400}},
                               {14900,    0, 800, 14, 8,  9700, 10400, 11100}},
    // 1680 x 1050
    {22240, 15970, 15970,   0, {11700, 10450, 10450, 2650, 2500, 1290, {900,  900, 200}, {2000, 2000, 450}},
                               {11700,  8050, 10450, 1850, 1700, 1290, {800,  800, 150}, {1800, 1900, 450}},
                               {20000, 1900, 966, 16, 9, 13500, 14320, 15100}},
};
// clang-format on

/// The heights and fonts of the receipt side.
struct Rows {
  int totalHeight;
  int nameTop;
  int entryTop;
  int receiptTop;
  int gridRow;
  double gridPoints;
  double boxPoints;
};
constexpr Rows kSmallRows{1173, 1200, 1599, 2040, 260, 8.5, 11};
constexpr Rows kLargeRows{1800, 1850, 2460, 3084, 420, 12, 16};

constexpr int kSortRowHeight = 440;
constexpr int kDiscountHeight = 1860;
constexpr int kHeaderHeight = 340;
/// On a high-density screen the goods keep only a strip this high, as a discount that starts or ends leaves
/// it. The layouts end it a little higher instead, at the same place with a discount or without, except
/// that of 1280 x 720, which keeps the strip's height.
constexpr int kDenseGoodsHeight = 2600;
constexpr int kDenseLaidOutBottom = kSortRowHeight + 2584;
constexpr int kKeepsDenseHeight = 3;  // 1280 x 720

bool HasLayout(const Settings& settings) {
  return settings.MonType >= 0 && settings.MonType < std::ssize(kMonitors);
}

/// The table's row for the desk, and what follows from it.
struct Plan {
  explicit Plan(const Settings& settings) : Plan(settings, HasLayout(settings) ? settings.MonType : 0) {}
  Plan(const Settings& settings, int monitorType)
      : type(monitorType),
        touch(settings.TouchMode),
        dense(settings.HiDensity && type != 0),
        monitor(kMonitors[type]),
        widths(touch ? monitor.touch : monitor.keyboard),
        rows(type == 0 ? kSmallRows : kLargeRows) {}

  int ReceiptLeft() const { return widths.goods + 90; }
  const Columns& ReceiptColumns() const { return dense ? widths.denseColumns : widths.columns; }
  int Bottom() const { return monitor.headerTop - 46; }
  bool NarrowGoods() const { return widths.goods < 9200; }

  int type;
  bool touch;
  bool dense;
  const Monitor& monitor;
  const Widths& widths;
  const Rows& rows;
};

void Put(SaleControls& c, QWidget* control, QRect twips, double points, bool bold = false) {
  c.canvas->Place(control, twips);
  c.canvas->SetFontSize(control, points, bold);
}

/// Who places the goods side: a layout, or the discount as it starts or ends.
enum class GoodsPlacer { Layout, Discount };

void PlaceGoodsSide(SaleControls& c, const Plan& plan, bool discount, GoodsPlacer placer) {
  const int width = plan.widths.goods;
  Put(c, c.discountPanel, {0, 0, width, kDiscountHeight - 60}, 9);
  Put(c, c.TextSkid, {width * 2 / 5, 60, width * 3 / 5 - 120, 1680}, 66, true);
  Put(c, c.TextPrSk, {120, 200, width * 2 / 5 - 160, 700}, 22, true);
  Put(c, c.TextDiscount, {120, 1000, width * 2 / 5 - 160, 560}, 14);
  for (QWidget* part :
       std::initializer_list<QWidget*>{c.discountPanel, c.TextSkid, c.TextPrSk, c.TextDiscount}) {
    part->setVisible(discount);
  }

  const int top = kSortRowHeight + (discount ? kDiscountHeight : 0);
  int bottom = plan.Bottom();
  if (plan.dense && placer == GoodsPlacer::Discount) bottom = kSortRowHeight + kDenseGoodsHeight;
  if (plan.dense && placer == GoodsPlacer::Layout)
    bottom = plan.type == kKeepsDenseHeight ? top + kDenseGoodsHeight : kDenseLaidOutBottom;
  c.DataGrid1->SetRowHeight(plan.rows.gridRow);
  const double points =
      std::min(plan.rows.gridPoints, plan.NarrowGoods() ? 10.5 : 11.5);  // leaves room for names
  Put(c, c.DataGrid1, {0, top, width, bottom - top}, points);
  for (QPushButton* button : c.sortButtons) c.canvas->SetFontSize(button, points);
  AlignSortButtons(c);

  constexpr int kAboveBottom[] = {4184, 3284, 2024, 1124};
  for (size_t i = 0; i < c.scrollButtons.size(); ++i)
    Put(c, c.scrollButtons[i], {width - 1500, plan.Bottom() - kAboveBottom[i], 1100, 840}, 18);

  const int findHeight = plan.rows.entryTop - plan.rows.nameTop;
  Put(c, c.TextFind, {0, plan.Bottom() - findHeight, width, findHeight}, plan.rows.boxPoints);
  constexpr double kListTwipsPerPoint = 760;  // a line of the list with its margins and the scroll bar
  Put(c, c.ListFind, {0, top, width, plan.Bottom() - top}, width / kListTwipsPerPoint);
}

void PlaceTotals(SaleControls& c, const Plan& plan, bool split) {
  const QRect panel(plan.ReceiptLeft(), 0, plan.widths.total, plan.rows.totalHeight);
  Put(c, c.totalPanel, panel, 9);
  const int row = (panel.height() - 80) / 4;
  const int sideWidth = panel.width() * 27 / 100;
  const std::array<QWidget*, 4> side = {c.TextOpt, c.TextRezerv, c.TextSumK, c.TxtSkaner};
  for (int i = 0; QWidget * control : side) {
    Put(c, control, {panel.x() + 70, 30 + row * i++, sideWidth, row}, plan.rows.gridPoints,
        control != c.TxtSkaner);
  }
  const int partsWidth = split ? 1390 : 0;
  const int partsLeft = panel.x() + panel.width() - partsWidth - 70;
  Put(c, c.TextSum1, {partsLeft, row, partsWidth, row}, plan.rows.boxPoints);
  Put(c, c.TextSum2, {partsLeft, 2 * row, partsWidth, row}, plan.rows.boxPoints);
  const int left = panel.x() + sideWidth + 140;
  Put(c, c.TextSumma, {left, 30, partsLeft - left, panel.height() - 60}, 72, true);
}

/// With `priceSwitch` the name box makes room for the price switch.
void PlaceEntry(SaleControls& c, const Plan& plan, bool priceSwitch) {
  const Widths& widths = plan.widths;
  const int height = plan.rows.entryTop - plan.rows.nameTop - 40;
  int left = plan.ReceiptLeft();
  const auto next = [&](QWidget* control, int width, int gap, double points) {
    Put(c, control, {left, plan.rows.entryTop, width, height}, points);
    left += width + gap;
  };
  next(c.txtKod, widths.codeBox, 60, plan.rows.boxPoints);
  next(c.txtPrise, widths.amountBox, 50, plan.rows.boxPoints);
  next(c.txtValue, widths.amountBox, 50, plan.rows.boxPoints);
  const QRect switchPlace(left, plan.rows.nameTop, 2 * widths.button + 60, height);
  next(c.CmdChek, widths.button, 60, plan.rows.gridPoints);
  next(c.CmdDel, widths.button, 0, plan.rows.gridPoints);

  Put(c, c.CmdOPT, switchPlace, plan.rows.gridPoints);
  const int nameWidth = priceSwitch ? switchPlace.x() - 60 - plan.ReceiptLeft() : widths.receipt;
  Put(c, c.txtName, {plan.ReceiptLeft(), plan.rows.nameTop, nameWidth, height}, plan.rows.boxPoints);
}

constexpr int kSmallKeysTop = 6120;

void PlaceReceipt(SaleControls& c, const Plan& plan) {
  const int left = plan.dense ? 0 : plan.ReceiptLeft();
  const int bottom = plan.type == 0 && plan.touch ? kSmallKeysTop - 60 : plan.Bottom();
  c.DataGrid2->SetRowHeight(plan.dense ? 720 : plan.rows.gridRow);
  Put(c, c.DataGrid2,
      {left, plan.rows.receiptTop, plan.ReceiptLeft() + plan.widths.receipt - left,
       bottom - plan.rows.receiptTop},
      plan.dense ? 24 : plan.rows.gridPoints);
}

void PlaceHeader(SaleControls& c, const Plan& plan) {
  const int middle = plan.ReceiptLeft();
  const int right = plan.monitor.right;
  const int drawerLeft = middle + plan.monitor.drawerLeft;
  const int timeLabel = right - 4270;
  const std::pair<QWidget*, int> lefts[] = {
      {c.Label2, 0},
      {c.TxtTerm, 1050},
      {c.Label3, 1450},
      {c.TxtKassir, 2250},
      {c.TxtKassName, 2750},
      {c.Label4, middle - 2320},
      {c.TxtDate, middle - 1640},
      {c.TxtXGT, drawerLeft},
      {nullptr, std::min(drawerLeft + 2400, timeLabel)},
      {c.Label5, timeLabel},
      {c.TxtTime, right - 3175},
      {c.Label6, right - 1945},
      {c.TxtNChek, right - 1110},
      {nullptr, right + 30},
  };
  for (const auto* cell = lefts; cell + 1 != std::end(lefts); ++cell) {
    if (!cell->first) continue;
    const int top = cell->first == c.TxtXGT ? plan.monitor.drawerTop : plan.monitor.headerTop;
    Put(c, cell->first, {cell->second, top, cell[1].second - cell->second - 30, kHeaderHeight}, 12);
  }
  for (QWidget* label : {c.Label2, c.Label3, c.Label4, c.Label5, c.Label6}) c.canvas->SetFontSize(label, 9);
}

void PlaceTouchKeys(SaleControls& c, const Plan& plan) {
  forms::Canvas& canvas = *c.canvas;
  if (plan.type == 0) {
    for (int i = 0; CmdKey * key : c.CmdG) {
      key->Place(canvas, {6960 + 840 * (i % 4), kSmallKeysTop + 600 * (i / 4)}, 6, 8);
      ++i;
    }
    c.CmdEsc->Place(canvas, {10320, kSmallKeysTop}, 7, 8);
    c.CmdRez->Place(canvas, {11280, kSmallKeysTop}, 6, 8);
    c.CmdEnterTerm->Place(canvas, {10320, 6720}, 14, 8);
    c.CmdEnter->Place(canvas, {10320, 7320}, 14, 8);
    return;
  }
  const KeyColumn& keys = plan.monitor.keys;
  for (int i = 0; CmdKey * key : c.CmdG) {
    key->Place(canvas, {keys.left, keys.firstTop + keys.step * i++}, keys.sizeWidth, keys.sizeHeigth);
  }
  const int lowKey = keys.sizeWidth == 14 ? 7 : 9;
  c.CmdEsc->Place(canvas, {keys.left, keys.clearTop}, 8, lowKey);
  c.CmdRez->Place(canvas, {keys.left + 1200, keys.clearTop}, keys.sizeWidth - 9, lowKey);
  c.CmdEnterTerm->Place(canvas, {keys.left, keys.cardTop}, keys.sizeWidth, 9);
  c.CmdEnter->Place(canvas, {keys.left, keys.cashTop}, keys.sizeWidth, 13);
}

void Lay(SaleControls& controls, const Desk& desk, const Plan& plan) {
  controls.canvas->SetDesignSize({plan.monitor.right, plan.monitor.headerTop + kHeaderHeight + 30});
  PlaceGoodsSide(controls, plan, desk.receipt.SkidOn(), GoodsPlacer::Layout);
  PlaceTotals(controls, plan, desk.settings.ChekSplit);
  PlaceEntry(controls, plan, desk.settings.OptAccess && !plan.touch);
  // The wider layouts have room for the whole caption of the price switch.
  if (plan.type != 0 && desk.settings.OptAccess && !plan.touch)
    controls.CmdOPT->setText(desk.Translate("Переключить цену"));
  PlaceReceipt(controls, plan);
  PlaceHeader(controls, plan);
  PlaceTouchKeys(controls, plan);
  controls.CmdRez->setText(desk.Translate(plan.monitor.keys.sizeWidth > 14 ? "резерв" : "рез"));
}

}  // namespace

void PlaceDesigned(SaleControls& controls, const Desk& desk) { Lay(controls, desk, Plan(desk.settings, 0)); }

void LayoutMainWindow(SaleControls& controls, const Desk& desk) {
  if (HasLayout(desk.settings)) Lay(controls, desk, Plan(desk.settings));
}

void LayoutDiscount(SaleControls& controls, const Desk& desk) {
  PlaceGoodsSide(controls, Plan(desk.settings), desk.receipt.SkidOn(), GoodsPlacer::Discount);
}

void ShowInputMode(SaleControls& controls, const Desk& desk) {
  const Settings& settings = desk.settings;
  for (size_t i = 0; i < controls.CmdG.size(); ++i) {
    controls.CmdG[i]->setText(settings.panelNames[i]);
    controls.CmdG[i]->setVisible(settings.touchKeys);
  }
  for (CmdKey* key : {controls.CmdEnter, controls.CmdEsc, controls.CmdRez})
    key->setVisible(settings.touchKeys);
  controls.CmdEnterTerm->setVisible(settings.touchKeys && IsOffered(desk, Command::mnuEnterTerm));
  // A high-density screen goes without the scroll keys whatever its monitor type; the type only says where
  // the other controls stand.
  for (QPushButton* button : controls.scrollButtons)
    button->setVisible(settings.touchKeys && !settings.HiDensity);
  controls.CmdOPT->setVisible(settings.OptAccess && !settings.TouchMode);
}

void FormatSaleGrids(SaleControls& controls, const Desk& desk) {
  using enum forms::Align;
  const Settings& settings = desk.settings;
  const Plan plan(settings);
  const auto column = [&](const char* caption, int width, forms::Align align) {
    return forms::GridColumn{desk.Translate(caption), width, align};
  };
  const forms::GridColumn name{.caption = desk.Translate("Наименование"), .stretch = true};

  const bool narrow = plan.NarrowGoods();
  const bool wholesale = settings.OptAccess && !(plan.type == 1 && plan.touch);
  const int stock = (narrow ? 830 : 1030) - (wholesale ? 200 : 0);
  controls.DataGrid1->SetColumns(
      {column("Код", narrow ? 570 : 770, Right), name,
       column("Кол-во", desk.RevisMode || settings.OstHide ? 0 : stock, Right), column("Цена", stock, Right),
       column("Штрихкод", narrow ? 1540 : 1650, Right), column("Опт", wholesale ? stock : 0, Right)});

  const Columns& receipt = plan.ReceiptColumns();
  controls.DataGrid2->SetColumns(
      {column("Код", receipt.code, Right),
       name,
       column("Кол-во", receipt.amount, Right),
       column("Цена", receipt.amount, Right),
       column("Сумма", receipt.amount, Right),
       {"", settings.ChekSplit && HasLayout(settings) ? receipt.split : 0, Centre}});
}

void AlignSortButtons(SaleControls& controls) {
  forms::Canvas& canvas = *controls.canvas;
  const GoodsGrid& grid = *controls.DataGrid1;
  const QRect place = canvas.PlaceOf(controls.DataGrid1);
  const auto twips = [&](int pixels) { return qRound(pixels * forms::kTwipsPerPixel / canvas.Scale()); };
  int right = place.width();  // the last button also covers the scroll bar
  for (int column = static_cast<int>(grid.Columns().size()) - 1; column >= 0; --column) {
    QPushButton* const button = controls.sortButtons.at(static_cast<size_t>(column));
    button->setVisible(!grid.isColumnHidden(column));
    if (grid.isColumnHidden(column)) continue;
    const int left = twips(grid.columnViewportPosition(column));
    canvas.Place(button, {left, place.y() - kSortRowHeight, right - left, kSortRowHeight});
    right = left;
  }
}

}  // namespace pos
