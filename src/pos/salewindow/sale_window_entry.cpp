// Finding goods in the sale window, and entering them through its entry boxes.

#include "common/name_search.h"
#include "platform/values/code_pages.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"
#include "pos/receipt/goods_entry.h"
#include "pos/receipt/weighing.h"
#include "pos/salewindow/sale_window.h"

namespace pos {

// The boxes depend on each other through their focus events: the code box empties itself when it
// loses the focus, the name box when it gains it. Code that fills them has to move the focus first
// and set the texts afterwards.
void Form1::ConnectEntryBoxes() {
  for (QLineEdit* box : {c_.txtKod, c_.txtName, c_.txtPrise, c_.txtValue, c_.TxtSkaner}) {
    for (const auto& [event, colour] :
         {std::pair{QEvent::FocusIn, forms::kWindowColour}, {QEvent::FocusOut, forms::kButtonFace}}) {
      OnEvent(box, event, [box, back = colour](QEvent&) {
        forms::SetBackColour(box, back);
        // Returning false lets the box handle the focus event itself as well.
        return false;
      });
    }
  }

  OnFocusIn(c_.txtKod, [this] { forms::SetTextColour(c_.txtKod, kBlack); });
  OnFocusOut(c_.txtKod, [this] { c_.txtKod->clear(); });
  OnFocusIn(c_.txtName, [this] {
    forms::SetTextColour(c_.txtName, kBlack);
    c_.txtName->clear();
  });
  OnEnter(c_.txtKod, [this] { FindTypedCode(); });
  OnEnter(c_.txtName, [this] { FindGoodsByName(); });
  for (QLineEdit* box : {c_.txtKod, c_.txtName}) {
    OnEscape(box, [this, box] {
      box->clear();
      FocusGoods();
    });
  }

  // With "1" proposed, typing 5 gives "5" and not "15"; a following 0 is added to it and gives
  // "50". FillEntry and EnterTypedItem reset ValueTyped, so the rule starts afresh for the next
  // goods and after a refused entry.
  OnKey(c_.txtValue, [this](const forms::Key& key) {
    // The first key replaces the proposed quantity.
    if ((key.Character() || key.Is(Qt::Key_Backspace)) && !std::exchange(ValueTyped, true))
      c_.txtValue->clear();
    return false;
  });
  // Plus starts weighing only when a scale is set up, and is then kept out of the box. Without a
  // scale it passes on like any other key.
  OnKey(c_.txtValue, [this](const forms::Key& key) {
    const bool weigh = key.Character() == '+' && desk_.settings.ScaleType > 0;
    if (weigh) EnterWeighedItem();
    return weigh;
  });
  const auto dismiss = [this] {
    FocusGoods();
    ClearItemEntry();
  };
  for (QLineEdit* box : {c_.txtPrise, c_.txtValue}) {
    OnEnter(box, [this] { EnterTypedItem(); });
    OnEscape(box, dismiss);
  }
  OnClick(c_.CmdChek, [this] { EnterTypedItem(); });
  OnClick(c_.CmdDel, dismiss);
}

// The grid supplies only the code; the goods are read again from the database, so the boxes show
// its present price and name rather than the grid's. Nothing is sold yet: the entry waits for
// EnterTypedItem.
void Form1::SelectGoodsFromGrid() {
  const std::optional<int> code = c_.DataGrid1->CurrentCode();
  if (!code) return;
  const std::optional<Goods> goods = FindGoods(desk_.db, *code);
  if (!goods) return ReportUnknownCode(till_);
  const Money listed = goods->Price(desk_.receipt.OptMode);
  const std::optional<Decimal> price =
      NeedsPackPrice(desk_, *goods) ? AskPackPrice(desk_, *goods, listed) : listed.Exact();
  // No price came back from the pack price question, so the boxes keep what they held.
  if (!price) return FocusGoods();
  FillEntry(*goods, *price, Quantity::FromUnits(1), kDarkBlue);
  c_.TxtSkaner->setText(goods->barcode);
  c_.DataGrid1->SetHighlight(false);
}

// Puts the annulled line back into the entry boxes with its own price and quantity. As FillEntry
// also makes it the selected goods, Enter can put it on the receipt again.
void Form1::ShowAnnulled(const ReceiptLine& line) {
  FillEntry(line, line.price, line.quantity, kRed);
  c_.TxtSkaner->clear();
}

void Form1::FillEntry(const Article& goods, const Decimal& price, Quantity quantity, std::uint32_t colour) {
  forms::Focus(c_.txtValue);  // first, because the code box empties itself when it loses the focus
  // selected_ is a copy, so it outlives the caller's goods or line. EnterTypedItem compares the
  // code box with it before selling.
  selected_ = goods;
  ValueTyped = false;
  c_.txtKod->setText(QString::number(goods.code));
  c_.txtName->setText(goods.name);
  // Setting the text leaves the cursor at the end, which would show only the tail of a long name.
  c_.txtName->setCursorPosition(0);
  c_.txtPrise->setText(FormatNumber(price, desk_.settings.PriceDecimals()));
  c_.txtValue->setText(FormatGeneral(quantity));
  c_.txtValue->selectAll();
  for (QLineEdit* box : {c_.txtKod, c_.txtName, c_.txtPrise, c_.txtValue, c_.TxtSkaner})
    forms::SetTextColour(box, colour);
  c_.CmdChek->setEnabled(true);
  c_.CmdDel->setEnabled(true);
}

void Form1::ClearItemEntry() {
  selected_.reset();
  for (QLineEdit* box : {c_.txtKod, c_.txtName, c_.txtPrise, c_.txtValue, c_.TxtSkaner}) box->clear();
  c_.CmdChek->setEnabled(false);
  c_.CmdDel->setEnabled(false);
}

// Checks the selection, the quantity and the price in that order and stops at the first that
// fails, leaving the cashier in the window to correct it. The boxes are cleared only after
// AddEnteredItem has accepted the goods.
void Form1::EnterTypedItem() {
  constexpr const char* kNotANumber = "Введите числовое значение!";
  BeginEntry();
  ValueTyped = false;
  // Visiting the code box empties it, and text that is no integer never equals a code, so goods
  // whose code is no longer on show can't be sold by mistake.
  if (!selected_ || ParseInteger(c_.txtKod->text()) != selected_->code) {
    desk_.Alert("Не выбран товар!");
    c_.txtValue->clear();
    return FocusGoods();
  }
  const std::optional<Decimal> quantity = ParseNumber(c_.txtValue->text());
  if (!quantity) {
    till_.fiscal.SoundFisk();
    desk_.Warn(kNotANumber);
    c_.txtValue->clear();
    return forms::Focus(c_.txtValue);
  }
  if (IsTooLittle(desk_, *quantity) || IsTooMuch(*quantity)) {
    desk_.Alert(kNotANumber);
    // Too small a quantity is replaced by 1; too large a one stays in the box, selected, so that
    // the next key overwrites it.
    if (!IsTooMuch(*quantity)) c_.txtValue->setText("1");
    return forms::FocusAndSelect(c_.txtValue);
  }
  const std::optional<Decimal> price = ParseNumber(c_.txtPrise->text());
  if (!price) {
    till_.fiscal.SoundFisk();
    desk_.Alert(kNotANumber);
    return c_.txtPrise->clear();
  }

  // The name as edited in the box goes onto the receipt through this copy, while selected_ keeps
  // the original. An emptied name box falls back to the goods' own name.
  Article goods = *selected_;
  if (!c_.txtName->text().isEmpty()) goods.name = c_.txtName->text();
  if (!AddEnteredItem(till_, goods, *quantity, *price)) return;
  FocusGoods();
  ClearItemEntry();
}

void Form1::EnterWeighedItem() {
  c_.txtValue->setText(kWeighingPlaceholder);
  // Draws the placeholder right now; an ordinary update would wait until the weighing is over and
  // control returns to the event loop.
  c_.txtValue->repaint();
  // A price that can't be read counts as 0 for the weighing only. EnterTypedItem parses the box
  // again and refuses the sale.
  const Decimal price = ParseNumber(c_.txtPrise->text()).value_or(0);
  const Weighing weighing = ReadWeightToEntry(till_, Money::Round(price, 3, Rounding::HalfAway));
  c_.txtValue->clear();
  // A weight goes through EnterTypedItem, so it meets the same limits as a typed quantity. Zero
  // keeps the goods selected for another try, and any other outcome gives up the entry.
  if (weighing.outcome == Weighing::Outcome::Weighed) {
    c_.txtValue->setText(FormatGeneral(weighing.weight));
    EnterTypedItem();
  } else if (weighing.outcome == Weighing::Outcome::Zero) {
    forms::Focus(c_.txtValue);
  } else {
    FocusGoods();
    ClearItemEntry();
  }
}

void Form1::HotKeyCod(int digit) {
  const int code = HotKeyGoods(desk_.db, digit);
  if (code == 0) desk_.Warn("Клавиша не используется!");
  // Code 0 means the digit has no goods, and the search is then skipped. A code that the grid
  // doesn't hold is reported by FindGoodsByCode itself.
  code != 0 && FindGoodsByCode(code) ? SelectGoodsFromGrid() : FocusGoods();
}

// Only moves the grid to the goods and focuses it. Filling the entry boxes is a separate step,
// which HotKeyCod takes at once and the other searches leave to the cashier.
bool Form1::FindGoodsByCode(int code) {
  if (!c_.DataGrid1->MoveToCode(code)) {
    ReportUnknownCode(till_);
    return false;
  }
  c_.txtKod->clear();
  c_.DataGrid1->SetHighlight(true);
  FocusGoods();
  return true;
}

// Text such as "abc" is refused as no number, while "12.5" is a number but no possible code and is
// reported as unknown. Each failure, including a code the grid lacks, ends at the last line with
// the cashier back in the box.
void Form1::FindTypedCode() {
  const QString typed = c_.txtKod->text();
  if (!ParseNumber(typed)) {
    till_.fiscal.SoundFisk();
    desk_.Warn("Введите числовое значение!");
    c_.txtKod->clear();
  } else if (const std::optional<int> code = ParseInteger(typed); !code) {
    ReportUnknownCode(till_);
  } else if (FindGoodsByCode(*code)) {
    return;
  }
  forms::FocusAndSelect(c_.txtKod);
}

void Form1::FindGoodsByName() {
  if (!common::KeepStorable(c_.txtName)) {
    desk_.Warn(UnstorableText().Text());
    return forms::FocusAndSelect(c_.txtName);
  }
  const QString text = c_.txtName->text();
  if (text.isEmpty()) return FocusGoods();
  const GoodsList& list = c_.DataGrid1->List();
  const std::optional<int> row = list.FirstNameContaining(text);
  // Names in the loaded list come first; the database is asked for a part of a barcode only when
  // no name contains the text.
  const std::optional<int> code = row ? list[*row].code : FindCodeByBarcodePart(desk_.db, text);
  if (!code) {
    prompts_.Warn(desk_.Translate("Товар не найден") + "!\n\r'" + text + '\'');
    return forms::FocusAndSelect(c_.txtName);
  }
  if (FindGoodsByCode(*code)) c_.txtName->clear();
}

void Form1::ConnectSearch() {
  GoodsGrid* const goods = c_.DataGrid1;
  On(c_.TextFind, &QLineEdit::textChanged, [this, goods](const QString& text) {
    if (!common::KeepStorable(c_.TextFind)) return desk_.Warn(UnstorableText().Text());
    // Clearing the box also fires this signal. Empty text, like text that no name starts with,
    // leaves the grid where it is.
    const std::optional<int> row = text.isEmpty() ? std::nullopt : goods->List().FirstNameStartingWith(text);
    if (row) goods->MoveToFound(*row);
  });
  OnEnter(c_.TextFind, [this] { FillFindList(); });
  // An arrow moves the list past its end too, where Enter selects nothing.
  OnKey(c_.TextFind, [this, goods](const forms::Key& key) {
    const int step = key.Is(Qt::Key_Up) ? -1 : key.Is(Qt::Key_Down) ? 1 : 0;
    if (step == 0 && !key.IsEscape()) return false;
    if (step != 0) goods->StepRow(step);
    c_.TextFind->clear();
    FocusGoods();
    return true;
  });
  OnFocusOut(c_.TextFind, [this] { c_.TextFind->hide(); });

  QListWidget* const list = c_.ListFind;
  // Selecting a line, by mouse or by key, takes it at once.
  On(list, &QListWidget::itemSelectionChanged, [this, list] {
    // Refilling the list can fire this signal too, so only a real selection in a visible list
    // counts.
    if (list->isHidden() || list->selectedItems().isEmpty()) return;
    FocusGoods();
    FindGoodsByCode(list->selectedItems().first()->data(Qt::UserRole).toInt());
  });
  OnKey(list, [list](const forms::Key& key) {
    const bool arrow = key.Is(Qt::Key_Down) || key.Is(Qt::Key_Up);
    // Item 0 exists whenever the list has the focus, because FillFindList shows the list only
    // after finding something.
    if (arrow) list->item(0)->setSelected(true);  // nothing is selected yet, so the next line is the first
    return arrow;
  });
  OnEscape(list, [this] { FocusGoods(); });
  OnFocusOut(list, [list] { list->hide(); });
}

// The box must be visible before it can take the focus. The text is set last, so that its change
// signal moves the grid at once and the next key is added after it.
void Form1::OpenSearch(const QString& text) {
  c_.DataGrid1->SetHighlight(true);
  c_.TextFind->clear();
  c_.TextFind->show();
  forms::Focus(c_.TextFind);
  c_.TextFind->setText(text);
}

void Form1::FillFindList() {
  constexpr int kCodeDigits = 6;
  const QString text = c_.TextFind->text();
  const std::vector<NamedCode> found = FindNamesContaining(desk_.db, text);
  if (found.empty()) {
    prompts_.Warn(desk_.Translate("Наименование НЕ найдено!") + "\n\r'" + text + '\'');
    return FocusGoods();
  }
  c_.ListFind->clear();
  for (const auto& [name, code] : found) {
    // The code is padded to six digits for display, so 42 reads "000042", and a longer code keeps
    // all its digits. Selection reads the code from UserRole and doesn't depend on this text.
    auto* item = new QListWidgetItem(PadRight(name.left(common::kNameLength).trimmed(), common::kNameLength) +
                                     QString::number(code).rightJustified(kCodeDigits, '0'));
    item->setData(Qt::UserRole, code);
    c_.ListFind->addItem(item);
  }
  c_.ListFind->show();
  forms::Focus(c_.ListFind);
}

}  // namespace pos
