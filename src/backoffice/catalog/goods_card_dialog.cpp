/*
 * Builds the goods card dialog and moves one item between the catalog and its boxes. The
 * constructor lays the controls out in twips on a canvas of fixed size; most text boxes and lists
 * are tied to a field of GoodsTexts as they are made. Open turns the card's values into texts and
 * shows them. Save reads the texts back and passes them to SaveTovCard with the card as it was
 * opened, and the window closes only if they are accepted. The two check boxes stand outside that
 * binding, so both Open and Save handle them separately.
 */
#include "backoffice/catalog/goods_card_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "platform/db/structure.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

constexpr QSize kClientArea(7305, 4545);
constexpr int kLine = 345;  // the height of a box
// An item is divided into 2 to 12 parts; an undivided one has "0", which the list does not offer
// and the X button sets.
constexpr int kFewestParts = 2;
constexpr int kMostParts = 12;

}  // namespace

frmPLU::frmPLU(Office& office)
    : Form(office.prompts, "frmPLU", "Карточка товара"), office_(office), canvas_(new forms::Canvas(this)) {
  setWindowFlags(kFixedDialog);
  canvas_->SetDesignSize(kClientArea);
  setFixedSize(canvas_->sizeHint());
  canvas_->resize(size());
  BuildMainRows();
  BuildFiscalFrame();
  BuildScalesFrame();
  BuildRestaurantFrame();
  BuildButtons();
  BuildPartsList();
}

// Keeps the whole card, not just its texts, because Save needs the opened values to tell a changed
// box from an untouched one.
void frmPLU::Open(const GoodsCard& card) {
  card_ = card;
  const GoodsTexts texts = TextsOf(card.values);
  setWindowTitle("Карточка товара: " + (card.isNew ? "- НОВЫЙ" : texts.name));
  LabelCod->setNum(card.code);
  CheckUsl->setChecked(texts.service);
  CheckVes->setChecked(texts.weighed);
  boxes_.Show(texts);
  // The parts list may still be open from the previous card if that one was cancelled.
  ListKVP->hide();
  Show();
  // A new item starts at its name; for an existing one the cursor goes to the price.
  forms::FocusAndSelect(card.isNew ? TextName : TextPrise);
}

// Returns the control in its own type, so that making, placing and binding it can be written as
// one nested call.
template <class Control>
Control* frmPLU::Put(Control* control, QRect twips) {
  canvas_->Place(control, twips);
  return control;
}

// The member pointer decides which text the box shows and gives back. A box made without it would
// be left out of both Open and Save.
QLineEdit* frmPLU::PutBox(const QString& name, QString GoodsTexts::*field, QRect twips) {
  QLineEdit* const box = boxes_.Add(field, Put(Make<QLineEdit>(name), twips));
  box->setAlignment(Qt::AlignRight);
  return box;
}

QComboBox* frmPLU::PutCombo(const QString& name, QString GoodsTexts::*field, const QStringList& items,
                            QRect twips) {
  return boxes_.Add(field, Put(MakeCombo(*this, name, items), twips));
}

QLabel* frmPLU::PutLabel(const QString& name, const QString& text, QRect twips) {
  QLabel* const label = Put(Make<QLabel>(name, text), twips);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

void frmPLU::BuildMainRows() {
  LabelCod = Put(Make<QLabel>("LabelCod"), {120, 120, 900, kLine});
  canvas_->SetFontSize(LabelCod, 9, true);
  PutLabel("Label1", "Наименование", {1020, 120, 1335, kLine});
  TextName = PutBox("TextName", &GoodsTexts::name, {2430, 120, 4755, kLine});
  // Overrides the right alignment that PutBox gives to its boxes.
  TextName->setAlignment(Qt::AlignLeft);
  // The limit comes from the column itself, so a longer name cannot be typed and the form needs no
  // number of its own.
  TextName->setMaxLength(db::ColumnLength(office_.db, "TOVAR", "NAME"));

  Put(Make<QLabel>("Label7", "Категория Скидки"), {120, 600, 1620, kLine});
  PutCombo("Combo3", &GoodsTexts::category, NumberItems(0, 9), {1740, 600, 780, kLine});
  CheckUsl = Put(Make<QCheckBox>("CheckUsl", "Услуга"), {2760, 600, 1080, kLine});
  PutLabel("Label4", "Розничная Цена", {3900, 600, 1590, kLine});
  TextPrise = PutBox("TextPrise", &GoodsTexts::price, {5565, 600, 1620, kLine});
  // Enter saves and Escape closes from these two boxes only; the others get no such handlers here.
  for (QLineEdit* box : {TextName, TextPrise}) {
    OnEnter(box, [this] { Save(); });
    OnEscape(box, [this] { hide(); });
  }

  Put(Make<QLabel>("Label6", "ШтрихКод"), {120, 1080, 960, kLine});
  PutBox("TextBar", &GoodsTexts::barcode, {1080, 1080, 2640, kLine})
      ->setMaxLength(db::ColumnLength(office_.db, "TOVAR", "BARCODE"));
  PutLabel("Label10", "Дробный Товар", {3900, 1080, 1590, kLine});
  TextKVP = PutBox("TextKVP", &GoodsTexts::parts, {5565, 1080, 720, kLine});
  TextKVP->setToolTip("Количество дробных частей");
  // The number cannot be typed: it comes from the opened card, from the list or from the X button,
  // so no check of its text is needed here.
  TextKVP->setReadOnly(true);
  TextKVP->setFocusPolicy(Qt::NoFocus);
  Put(MakeButton("CmdKVP", "...", [this] { OfferParts(); }), {6345, 1080, 390, kLine});
  Put(MakeButton("CmdDelKVP", "X", [this] { SetParts("0"); }), {6795, 1080, 390, kLine});
}

void frmPLU::BuildFiscalFrame() {
  constexpr int kTop = 1935;
  Put(Make<QGroupBox>("Frame2", "фискальный регистратор"), {120, 1560, 7065, 810});
  PutLabel("Label8", "Акциз", {180, kTop, 600, kLine});
  PutCombo("Combo4", &GoodsTexts::excise, ExciseNames(), {840, kTop, 1515, kLine});
  PutLabel("Label2", "УКТЗЕД", {2400, kTop, 795, kLine});
  PutBox("TextUkt", &GoodsTexts::ukt, {3255, kTop, 1590, kLine})
      ->setMaxLength(db::ColumnLength(office_.db, "TOVAR", "UKT"));
  // The explicit element type is needed because a label and a combo box have different pointer
  // types; both get the same tip.
  for (QWidget* control : std::initializer_list<QWidget*>{
           PutLabel("Label13", "Ставка Налога", {4890, kTop, 1365, kLine}),
           PutCombo("Combo5", &GoodsTexts::taxRate, NumberItems(0, 6), {6315, kTop, 765, kLine})}) {
    control->setToolTip("Номер налоговой ставки в ФП");
  }
}

void frmPLU::BuildScalesFrame() {
  constexpr int kTop = 2730;
  Put(Make<QGroupBox>("Frame3", "чекопечатающие весы"), {120, 2400, 7065, 720});
  CheckVes = Put(Make<QCheckBox>("CheckVes", "Весовой товар"), {255, kTop, 1800, kLine});
  PutLabel("Label12", "Код на Весах", {4500, kTop, 1365, kLine});
  QLineEdit* const TextVes = PutBox("TextVes", &GoodsTexts::scaleCode, {5925, kTop, 1155, kLine});
  // Keeps the box and the code in step. Clearing the tick sets the code to 0. Setting it turns 0,
  // or text that is no number, into 1, while a code such as 27 stays.
  OnClick(CheckVes, [this, TextVes] {
    if (!CheckVes->isChecked()) return TextVes->setText("0");
    if (ParseNumber(TextVes->text()).value_or(0) == 0) TextVes->setText("1");
  });
}

void frmPLU::BuildRestaurantFrame() {
  constexpr int kTop = 3510;
  Put(Make<QGroupBox>("Frame1", "ресторан"), {120, 3120, 7065, 840});
  PutLabel("Label3", "Локализация", {180, kTop, 1185, kLine});
  PutCombo("Combo1", &GoodsTexts::kitchen, KitchenNames(), {1425, kTop, 1320, kLine});
  PutLabel("Label5", "Цех", {2820, kTop, 450, kLine});
  PutCombo("Combo2", &GoodsTexts::workshop, WorkshopNames(), {3330, kTop, 1140, kLine});
  PutLabel("Label9", "Порция", {4800, kTop, 1065, kLine});
  PutBox("TextVol", &GoodsTexts::portion, {5925, kTop, 780, kLine});
  PutLabel("Label11", "мл.", {6720, kTop, 360, kLine});
}

void frmPLU::BuildButtons() {
  Put(MakeButton("OKButton", "СОХРАНИТЬ", [this] { Save(); }), {5385, 4080, 1800, 390});
  Put(MakeButton("CancelButton", "Отмена", [this] { hide(); }), {120, 4080, 1350, 390});
}

// Made last, so that it drops down over the frames.
void frmPLU::BuildPartsList() {
  // The list hangs from the button that opens it: the same left edge, 6345, and a top of 1080 +
  // 345 = 1425, just under that row.
  ListKVP = Put(Make<QListWidget>("ListKVP"), {6345, 1080 + kLine, 615, 2205});
  canvas_->SetFontSize(ListKVP, 8);  // all eleven items without scrolling
  ListKVP->addItems(NumberItems(kFewestParts, kMostParts));
  ListKVP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  On(ListKVP, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) { SetParts(item->text()); });
  // Escape does not keep the earlier number: it sets 0, as the X button does.
  OnEscape(ListKVP, [this] { SetParts("0"); });
}

void frmPLU::OfferParts() {
  ListKVP->show();
  // Without the focus the list would not receive the Escape key.
  ListKVP->setFocus();
}

void frmPLU::SetParts(const QString& parts) {
  TextKVP->setText(parts);
  ListKVP->hide();
}

// When the texts are not accepted, the dialog stays open with what was typed and Saved is not
// emitted. Otherwise the window is hidden first, so a receiver of Saved finds the card already
// closed.
void frmPLU::Save() {
  GoodsTexts typed = boxes_.Read();
  typed.service = CheckUsl->isChecked();
  typed.weighed = CheckVes->isChecked();
  if (!boxes_.Accepts(prompts_, [&] { SaveTovCard(office_.db, card_, typed); })) return;
  hide();
  emit Saved(typed.name);
}

}  // namespace backoffice
