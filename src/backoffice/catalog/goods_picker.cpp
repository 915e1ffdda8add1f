/*
 * Lets the user choose an item from the catalog and sends it, with what was entered for it, to the
 * window that asked. Open stores the request, Pick puts an item into the entry line, and
 * confirming that line makes SendDataToForm broadcast the goods with the request. Items reach Pick
 * from the grid, from the name search or from a barcode. The list is read by name on activation
 * and again after an item is saved from here or a deletion is asked for, and the entry is cleared
 * on deactivation.
 */
#include "backoffice/catalog/goods_picker.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScreen>

#include "backoffice/catalog/catalog.h"
#include "backoffice/catalog/quantity_entry.h"
#include "backoffice/stock/balances.h"
#include "backoffice/stock/value_label.h"
#include "common/name_search.h"

namespace backoffice {
namespace {

constexpr QSize kUsualSize{720, 600};

// A PickerColumn's value is also its position in the grid and in the row of sort buttons, so the
// enumeration, the columns and the buttons must keep one order.
constexpr int At(PickerColumn column) { return static_cast<int>(column); }

}  // namespace

frmPLUpodb::frmPLUpodb(Office& office, Catalog& catalog)
    : Form(office.prompts, "frmPLUpodb", "ПОДБОР ТОВАРА"),
      office_(office),
      catalog_(catalog),
      entry_(new QuantityEntry(office.prompts, "Entry")),
      DataGrid01(Make<forms::DataGrid>("DataGrid01")) {
  // The captions are the list's columns as the statement names them; the sort buttons stand above them.
  DataGrid01->SetColumns({{"COD", 600, forms::Align::Right},
                          {.caption = "NAME", .width = 3400, .stretch = true},
                          {"BARCODE", 1200, forms::Align::Right},
                          {"ROUND(PRISE/100,2)", 850, forms::Align::Right, 2},
                          {"ROUND((OST-KOL)/1000,3)", 800, forms::Align::Right, 3},
                          {"N5/1000", 450, forms::Align::Right}});
  auto* list = new QVBoxLayout;
  // No gap, so that the sort buttons sit directly on the grid as its headings.
  list->setSpacing(0);
  list->addWidget(BuildSortButtons());
  list->addWidget(DataGrid01, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(entry_);
  layout->addLayout(list, 1);
  layout->addLayout(BuildSearchRow());
  layout->addLayout(BuildCardButtons());
  // At the screen's edge, so that the lines can be seen arriving in the document.
  const QRect room = screen()->availableGeometry();
  // On a screen smaller than 720 by 600 the window shrinks to the available area.
  resize(kUsualSize.boundedTo(room.size()));
  move(room.right() - width(), room.center().y() - height() / 2);

  On(entry_, &QuantityEntry::Confirmed, [this] { SendDataToForm(); });
  On(entry_, &QuantityEntry::Escaped, [this] { ClearForm(true); });
  On(DataGrid01, &QTableView::doubleClicked, [this] { Pick(Current()); });
  OnEnter(DataGrid01, [this] { Pick(Current()); });
  OnEscape(DataGrid01, [this] { hide(); });
  // The catalog's cards are opened from other windows too; only a card called from the picker may
  // move its list. The list is read again first, since a new name is not in the old rows.
  On(&catalog, &Catalog::GoodsSaved, [this](CardCaller caller, const QString& name) {
    if (caller != CardCaller::Picker) return;
    SortBy(order_);
    common::FindTovByName(*DataGrid01, At(PickerColumn::Name), name);
  });
}

QWidget* frmPLUpodb::BuildSortButtons() {
  const std::pair<const char*, const char*> buttons[] = {
      {"CmdCod", "Код"},    {"CmdName", "Наименование"}, {"CmdBar", "Штрихкод"},
      {"CmdPrice", "Цена"}, {"CmdKol", "Остат"},         {"CmdVid", "Дробн"},
  };
  auto* strip = Make<QWidget>("SortButtons");
  auto* row = new QHBoxLayout(strip);
  // The grid's columns begin inside its frame, so the strip is indented by the same width.
  row->setContentsMargins(DataGrid01->frameWidth(), 0, 0, 0);
  row->setSpacing(0);
  for (int column = 0; column < std::ssize(buttons); ++column) {
    QAbstractButton* button = MakeButton(buttons[column].first, buttons[column].second,
                                         [=, this] { SortBy(static_cast<PickerColumn>(column)); });
    row->addWidget(button);
    // Each button takes the width of its column every time the columns change, which keeps it
    // above that column.
    On(DataGrid01, &forms::DataGrid::ColumnsResized,
       [=, this] { button->setFixedWidth(DataGrid01->columnWidth(column)); });
  }
  row->addStretch();
  // The buttons have fixed widths; ignoring the strip's width hint lets the window become narrower
  // than their sum.
  strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return strip;
}

QBoxLayout* frmPLUpodb::BuildSearchRow() {
  auto* TextFind = Make<QLineEdit>("TextFind");
  common::SearchAsTyped(*this, TextFind, DataGrid01, At(PickerColumn::Name));
  OnEnter(TextFind, [this] { Pick(Current()); });
  QAbstractButton* CmdClearFind = MakeButton("CmdClearFind", "X", [=] { TextFind->clear(); });
  CmdClearFind->setFixedWidth(kEllipsisButtonWidth);

  auto* row = new QHBoxLayout;
  row->addWidget(Make<QLabel>("Label3", "Поиск по ИМЕНИ"));
  row->addWidget(TextFind, 1);
  row->addWidget(CmdClearFind);
  // A barcode question that gives no item ends in Pick, which then changes nothing.
  row->addWidget(
      MakeButton("CmnFindBar", "Поиск по ШТРИХКОДУ", [this] { Pick(AskForBarcode(office_.db, prompts_)); }));
  return row;
}

QBoxLayout* frmPLUpodb::BuildCardButtons() {
  auto* row = new QHBoxLayout;
  row->addWidget(MakeButton("CmdNewPLU", "Новый", [this] { catalog_.NewTovCard(CardCaller::Picker); }));
  row->addWidget(MakeButton("CmdCopyPLU", "Копировать", [this] {
    if (const auto item = Current()) catalog_.CopyTovCard(item->code, CardCaller::Picker);
  }));
  row->addWidget(MakeButton("CmdShowPLU", "Изменить", [this] {
    if (const auto item = Current()) catalog_.ShowTovCard(item->code, CardCaller::Picker);
  }));
  row->addWidget(MakeButton("CmdDelPLU", "Удалить", [this] {
    if (const auto item = Current()) {
      catalog_.AskToDeleteTov(item->code, item->name);
      // The list is read again whatever the answer was; SortBy copes with a current item that has
      // gone.
      SortBy(order_);
    }
  }));
  return row;
}

// The request is stored before the window shows. The entry is cleared so that nothing typed for an
// earlier request can go to the new one.
void frmPLUpodb::Open(GoodsRequest request) {
  request_ = std::move(request);
  ClearForm(false);
  Show();
}

// The item is remembered by code because its row changes with the order. If code 57 stood in row
// 10 and now stands in row 3, the grid goes to row 10, then finds 57 in row 3, then shows that row
// at the old height on the screen.
void frmPLUpodb::SortBy(PickerColumn column) {
  const std::optional<CatalogItem> current = Current();
  const int row = DataGrid01->CurrentRow();
  const int screenRow = DataGrid01->ScreenRow();
  DataGrid01->Bind(ReadPickerList(office_.db, column));
  // Set only after the read, so a read that throws leaves the order that the grid still shows.
  order_ = column;
  if (current) {
    DataGrid01->SetCurrentRow(row);  // in case the item is gone
    DataGrid01->MoveTo(At(PickerColumn::Code), current->code);
    DataGrid01->SetCurrentRow(DataGrid01->CurrentRow(), screenRow);
  }
  DataGrid01->setFocus();
}

// Built from the grid's own row without asking the database, so it is as recent as the last
// SortBy.
std::optional<CatalogItem> frmPLUpodb::Current() const {
  const std::optional<db::Row> row = DataGrid01->CurrentRecord();
  if (!row) return std::nullopt;
  const auto cell = [&](PickerColumn column) { return (*row)[At(column)]; };
  return CatalogItem{cell(PickerColumn::Code).Int(), cell(PickerColumn::Name).Text(),
                     cell(PickerColumn::Barcode).Text(), cell(PickerColumn::Price).Units<Money>()};
}

// The target decides the price offered: zero where only the item is wanted, the last purchase
// price rounded to the kopeck for a purchase invoice, and the catalog price for the rest.
void frmPLUpodb::Pick(const std::optional<CatalogItem>& item) {
  if (!item) return;
  const Target target = request_.TargetCode;
  Money price = WantsItemOnly(target) ? Money() : item->price;
  if (target == Target::PurchaseInvoice) price = RoundToKopeck(GetLastPurchasePrice(office_.db, item->code));
  // The catalog stores "0" for an item without a barcode.
  entry_->Show(target,
               {item->code, {}, price, item->name, item->barcode.size() > 1 ? item->barcode : QString()});
  // Confirming the entry reads this code and not the grid's current row, so moving through the
  // list meanwhile does not change the item being sent.
  picked_ = item->code;
}

void frmPLUpodb::SendDataToForm() {
  if (!picked_) return DataGrid01->setFocus();
  const std::optional<PickedGoods> goods = entry_->Read(*picked_);
  // The entry gave no goods: it is not cleared, and nothing is sent.
  if (!goods) return;
  BroadcastTov(*goods, request_);
  ClearForm(true);
  // A target that wants only an item is finished after one; for the others the window stays open
  // for the next line.
  if (WantsItemOnly(request_.TargetCode)) hide();
}

void frmPLUpodb::ClearForm(bool focusList) {
  entry_->ClearLine();
  entry_->ClearBoxes();
  if (focusList) DataGrid01->setFocus();
}

}  // namespace backoffice
