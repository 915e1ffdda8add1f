/*
 * Edits one discount card and, if CheckHolder is ticked, the person who holds it. Open fills the
 * boxes from a card and folds the holder part away; Save gathers the boxes again and passes them
 * to SaveDKart beside the card as it was opened, then tells listeners its number through Saved.
 * Holder data does not come with the card: a tick fetches it, and unticking empties its boxes.
 */
#include "backoffice/catalog/card_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/catalog/card_kinds.h"
#include "platform/db/structure.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

constexpr const char* kCaption = "Дисконтная карта";

}  // namespace

// MakeBox reads office_ and adds to boxes_ while the members are still being initialized, so both
// must stay declared ahead of the box pointers.
frmDK::frmDK(Office& office)
    : Form(office.prompts, "frmDK", kCaption),
      office_(office),
      LabelCod(Make<QLabel>("LabelCod")),
      TextName(MakeBox("TextName", &CardTexts::barcode, "DISCOUNT", "BARCODE")),
      TextSkd(boxes_.Add(&CardTexts::percent, MakeCombo(*this, "TextSkd", {}))),
      OKButton(MakeButton("OKButton", "OK", [this] { Save(); })),
      CancelButton(MakeButton("CancelButton", "Cancel", [this] { hide(); })),
      CheckHolder(Make<QCheckBox>("CheckHolder", "Использовать данные о держателе карты")),
      Frame1(Make<QGroupBox>("Frame1")),
      TxtHName(MakeBox("TxtHName", &CardTexts::holderName, "DKHOLDER", "NAME")),
      TxtHAddr(MakeBox("TxtHAddr", &CardTexts::holderAddress, "DKHOLDER", "ADRES")),
      TxtHTel(MakeBox("TxtHTel", &CardTexts::holderPhone, "DKHOLDER", "TEL")) {
  setWindowFlags(kFixedDialog);
  forms::MakeBold(LabelCod);
  LabelCod->setMinimumWidth(60);
  TextSkd->setMinimumWidth(80);
  BuildHolderFrame();

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the dialog grows and shrinks with the holder part
  layout->addWidget(LabelCod, 0, 0);
  layout->addWidget(Make<QLabel>("Label1", "код карты"), 0, 1);
  layout->addWidget(TextName, 0, 2, 1, 2);
  layout->addWidget(Make<QLabel>("Label2", "Фиксированная скидка (в %) или Вид Дисконтной карты (если >100)"),
                    1, 0, 1, 3);
  layout->addWidget(TextSkd, 1, 3);
  layout->addWidget(OKButton, 0, 4);
  layout->addWidget(CancelButton, 1, 4);
  layout->addWidget(CheckHolder, 2, 0, 1, 5);
  layout->addWidget(Frame1, 3, 0, 1, 5);
  layout->setColumnStretch(2, 1);

  OnClick(CheckHolder, [this] { CheckHolder->isChecked() ? LoadHolder() : ClearHolder(); });
}

void frmDK::Open(const DiscountCard& card) {
  card_ = card;
  setWindowTitle(card.isNew ? "Дисконтная карта: - НОВАЯ" : kCaption);
  LabelCod->setNum(card.number);
  boxes_.Show(card.texts);
  ClearHolder();
  Show();
  // A new card starts at its code, an existing one at its percent. TextSkd has to be editable, as
  // lineEdit() is null otherwise.
  forms::FocusAndSelect(card.isNew ? TextName : TextSkd->lineEdit());
}

// The kinds may have been changed in their own window meanwhile.
void frmDK::OnActivate() {
  const QStringList kinds = ReadCardKinds(office_.db);
  // clear() also wipes the typed text, and filling an empty combo box selects its first item, so
  // the text is saved first and put back last. A number comes back whole, halves going to the even
  // neighbour: 6.5 becomes 6 and 7.5 becomes 8. Other text returns as typed.
  const QString typed = TextSkd->currentText();
  const std::optional<Decimal> number = ParseNumber(typed);
  TextSkd->clear();
  TextSkd->addItems(kinds);
  TextSkd->setEditText(number ? FormatGeneral(number->Rounded(0, Rounding::HalfEven)) : typed);
  ClearHolder();
}

QLineEdit* frmDK::MakeBox(const QString& name, QString CardTexts::*field, const char* table,
                          const char* column) {
  QLineEdit* const box = boxes_.Add(field, Make<QLineEdit>(name));
  box->setMaxLength(db::ColumnLength(office_.db, table, column));
  return box;
}

void frmDK::BuildHolderFrame() {
  auto* form = new QFormLayout(Frame1);
  form->addRow(Make<QLabel>("Label3", "Имя:"), TxtHName);
  form->addRow(Make<QLabel>("Label4", "Адрес:"), TxtHAddr);
  form->addRow(Make<QLabel>("Label5", "Телефон:"), TxtHTel);
}

void frmDK::LoadHolder() {
  // Ticked with empty boxes means "delete the holder", so the tick waits until the holder has been read.
  CheckHolder->setChecked(false);
  // The holder is looked up by the code now in the box, which may differ from the one card_ was
  // opened with. If the read throws, CheckHolder stays unticked and Save sends withHolder as
  // false.
  const CardHolder holder = ReadDKHolder(office_.db, TextName->text());
  CheckHolder->setChecked(true);
  TxtHName->setText(holder.name);
  TxtHAddr->setText(holder.address);
  TxtHTel->setText(holder.phone);
  Frame1->show();
}

void frmDK::ClearHolder() {
  CheckHolder->setChecked(false);
  for (QLineEdit* box : {TxtHName, TxtHAddr, TxtHTel}) box->clear();
  Frame1->hide();
}

void frmDK::Save() {
  CardTexts typed = boxes_.Read();
  typed.withHolder = CheckHolder->isChecked();
  int number = 0;
  // When the entry is not accepted, the dialog stays open and Saved is not emitted.
  if (!boxes_.Accepts(prompts_, [&] { number = SaveDKart(office_.db, card_, typed); })) return;
  hide();
  emit Saved(number);
}

}  // namespace backoffice
