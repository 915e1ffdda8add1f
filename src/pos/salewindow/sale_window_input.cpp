// How keys, clicks in the grids and scans reach the sale window's operations.

#include <QMouseEvent>

#include "pos/receipt/discount_cards.h"
#include "pos/receipt/goods_entry.h"
#include "pos/receipt/weighed_goods.h"
#include "pos/salewindow/sale_window.h"

namespace pos {

void Form1::ConnectKeys() {
  // These controls have no use of their own for digits and the space bar, so those keys act from
  // here as they do in the goods grid.
  QList<QWidget*> dispatching = {c_.CmdChek, c_.CmdDel, c_.CmdOPT, c_.CmdEnter, c_.ListFind, c_.DataGrid2};
  dispatching << QList<QWidget*>(c_.sortButtons.begin(), c_.sortButtons.end())
              << QList<QWidget*>(c_.scrollButtons.begin(), c_.scrollButtons.end());
  for (QWidget* control : dispatching)
    OnKey(control, [this](const forms::Key& key) { return SaleKeyDown(key); });

  OnKey(c_.TxtSkaner, [this](const forms::Key& key) {
    const bool ended = key.IsEnter() || key.IsCtrl('A');
    // text() returns a copy, which matters because RouteScan empties this very box before it uses
    // the scan.
    if (ended) RouteScan(c_.TxtSkaner->text());
    return ended;
  });
  OnEscape(c_.TxtSkaner, [this] {
    c_.TxtSkaner->clear();
    FocusGoods();
  });

  // A scanner that types like a keyboard sends Ctrl+B first, wherever the focus is.
  for (QWidget* control : c_.canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    OnKey(control, [this](const forms::Key& key) {
      if (key.IsCtrl('B')) BeginScan();
      return key.IsCtrl('B');
    });
  }
}

void Form1::ConnectGrids() {
  GoodsGrid* const goods = c_.DataGrid1;
  OnKey(goods, [this](const forms::Key& key) { return GoodsGridKey(key); });
  On(goods, &GoodsGrid::ColumnsResized, [this] { AlignSortButtons(c_); });
  On(goods, &GoodsGrid::doubleClicked, [this, goods] {
    const std::optional<int> code = goods->CurrentCode();
    // In touch mode a double click sells one unit straight away; otherwise it only fills the entry
    // boxes.
    if (!desk_.settings.TouchMode || !code) return SelectGoodsFromGrid();
    AddItemByCode(till_, *code, 1);
  });

  using enum GoodsList::Order;
  // The orders are matched to the sort buttons by position, so both lists must change together.
  for (size_t i = 0; const GoodsList::Order order : {Code, Name, Stock, Price, Barcode, Wholesale}) {
    QPushButton* const button = c_.sortButtons[i++];
    button->setFocusPolicy(Qt::TabFocus);  // a click must not close an open search
    OnClick(button, [this, order] {
      c_.DataGrid1->SortBy(order);
      // Sorting by name keeps an open search box focused, so the cashier can go on typing.
      if (order != Name || c_.TextFind->isHidden()) FocusGoods();
    });
  }
  for (size_t i = 0; const int step : {-24, -6, 6, 24}) {
    OnClick(c_.scrollButtons[i++], [this, goods, step] {
      const int row = goods->CurrentRow() + step;
      // A step past either end is ignored, not shortened: from row 10, -24 gives -14 and the grid
      // stays put.
      if (row >= 0 && row < goods->RowCount()) goods->SetCurrentRow(row);
      FocusGoods();
    });
  }

  forms::DataGrid* const receipt = c_.DataGrid2;
  OnFocusIn(receipt, [receipt] { receipt->SetHighlight(true); });
  OnFocusOut(receipt, [receipt] { receipt->SetHighlight(false); });
  OnEnter(receipt, [this] { AnnulCurrentLine(false); });
  OnEscape(receipt, [this] { AskToClear(WhenEmpty::Nothing); });
  On(receipt, &forms::DataGrid::doubleClicked, [this] { AnnulCurrentLine(true); });
  OnEvent(receipt->viewport(), QEvent::MouseMove, [this](QEvent& event) {
    // Mouse moves keep arriving while the question is on the screen, and without the Busy check
    // each would ask again.
    const bool swipe = static_cast<QMouseEvent&>(event).buttons() == Qt::RightButton;
    if (swipe && !prompts_.Busy()) AskToClear(WhenEmpty::PriceMode);
    return swipe;
  });
}

// Returns false for keys it doesn't use, so that the control can handle them itself. A digit's
// meaning depends on where it was pressed: the top row picks hot key goods, while the number pad
// starts a code, with the first digit put in here and the rest typed into the focused box.
bool Form1::SaleKeyDown(const forms::Key& key) {
  if (key.Is(Qt::Key_Space)) {
    OpenSearch({});
  } else if (const std::optional<int> hotKey = key.TopRowDigit()) {
    HotKeyCod(*hotKey);
  } else if (const std::optional<int> digit = key.PadDigit()) {
    forms::Focus(c_.txtKod);
    c_.txtKod->setText(QString::number(*digit));
  } else {
    return false;
  }
  return true;
}

bool Form1::GoodsGridKey(const forms::Key& key) {
  // A key without a character becomes the null character, which lies outside the letter range
  // tested below.
  const QChar letter = key.Character().value_or(QChar());
  // The pad's plus selects goods only when no scale is set up.
  if (key.IsEnter() || (key.Is(Qt::Key_Plus) && key.OnNumericPad() && desk_.settings.ScaleType == 0)) {
    SelectGoodsFromGrid();
  } else if (key.IsEscape()) {
    AskToClear(WhenEmpty::PriceModeAndClient);
  } else if ((key.Is(Qt::Key_Up) || key.Is(Qt::Key_Down)) && c_.DataGrid1->CurrentRow() < 0) {
    c_.DataGrid1->StepRow(key.Is(Qt::Key_Up) ? -1 : 1);  // from where a search left the list
  } else if (letter >= u'а' && letter <= u'я') {
    OpenSearch(letter);
  } else {
    return SaleKeyDown(key);
  }
  return true;
}

void Form1::BeginScan() {
  forms::Focus(c_.TxtSkaner);
  c_.TxtSkaner->clear();
}

// Takes scans from the serial port and from the scanner box alike. The first matching prefix
// decides, so the order settles which wins if two are set the same, and whatever matches none is
// taken as a goods barcode.
void Form1::RouteScan(const QString& scan) {
  const auto startsWith = [&](const QString& prefix) {
    // Only prefixes of exactly two characters count. A setting of 5 becomes "5" and matches
    // nothing, so those scans go on to the later cases.
    return prefix.size() == 2 && scan.startsWith(prefix);
  };
  FocusEntry();
  ClearItemEntry();
  c_.DataGrid1->SetHighlight(false);
  const auto number = [](int prefix) { return QString::number(prefix); };
  if (startsWith(number(desk_.settings.VesPrefix))) {
    AddWeighedItemByBarcode(till_, scan);
  } else if (startsWith(desk_.config.Text(ResourceConfig::PasswordCardPrefix))) {
    // While an inventory is being counted, a password card is ignored and the user stays logged
    // in.
    if (!desk_.RevisMode) emit LoginRequested(scan);
  } else if (startsWith(number(desk_.settings.DkPrefix))) {
    ApplyDiscountCard(till_, scan);
  } else {
    AddItemByBarcode(till_, scan);
  }
}

}  // namespace pos
