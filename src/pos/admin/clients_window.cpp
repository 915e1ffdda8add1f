/*
 * Runs the clients window: a grid filled by ClientList, two boxes for a new client, and keys that
 * mirror the buttons. Changes go to the table first and the grid is then read again through
 * Reload, so it shows what is stored. Pick passes the chosen code to the open receipt and returns
 * to the sale window. A code of 0 stands for no client throughout.
 */
#include "pos/admin/clients_window.h"

#include <QGridLayout>
#include <QPushButton>

#include "platform/values/number_text.h"
#include "pos/admin/clients.h"
#include "pos/receipt/open_receipt.h"

namespace pos {

Form5::Form5(Till& till, QWidget& saleWindow)
    : Form(till.desk.prompts, "Form5", till.desk.Translate("Клиенты")),
      till_(till),
      DataGrid9(Make<forms::DataGrid>("DataGrid9")),
      TextCod(Make<QLineEdit>("TextCod")),
      TextName(Make<QLineEdit>("TextName")) {
  const Desk& desk = till.desk;
  using forms::Align;
  // In the order of ClientList's columns; a column added there needs its heading here.
  DataGrid9->SetColumns({{desk.Translate("Код"), 350, Align::Default},
                         {desk.Translate("Клиент"), 2150, Align::Left, std::nullopt, true},
                         {desk.Translate("Сумма"), 800, Align::Right, 2},
                         {desk.Translate("Последняя"), 800, Align::Right, 2},
                         {desk.Translate("Дата"), 1800, Align::Right},
                         {desk.Translate("№ чека"), 780, Align::Right}});
  TextCod->setPlaceholderText(desk.Translate("Код"));
  // Nine digits always fit an int.
  TextCod->setMaxLength(9);
  TextName->setPlaceholderText(desk.Translate("Наименование"));
  TextName->setMaxLength(common::kNameLength);
  QPushButton* const CmdAdd = MakeButton("CmdAdd", desk.Translate("Добавить"), [this] { Add(); });
  QPushButton* const CmdDelete = MakeButton("CmdDelete", desk.Translate("Удалить"), [this] { Delete(); });

  auto* layout = new QGridLayout(this);
  layout->addWidget(DataGrid9, 0, 0, 1, 4);
  layout->addWidget(TextCod, 1, 0);
  layout->addWidget(TextName, 1, 1);
  layout->addWidget(CmdAdd, 1, 2);
  layout->addWidget(CmdDelete, 1, 3);
  layout->setColumnStretch(1, 1);
  resize(forms::Pixels(7200), forms::Pixels(6000));
  StayAbove(&saleWindow);

  OnEnter(DataGrid9, [this] { Pick(); });
  // Returns whether the key was acted on, as the window's own handler below does.
  OnKey(DataGrid9, [this](const forms::Key& key) {
    if (key.Is(Qt::Key_Delete)) Delete();
    return key.Is(Qt::Key_Delete);
  });
  On(DataGrid9, &forms::DataGrid::doubleClicked, [this] { Pick(); });
  OnKey(this, [this](const forms::Key& key) {
    if (key.IsEscape()) {
      hide();
    } else if (key.Is(Qt::Key_F4)) {
      BackToRetail();
    } else {
      return false;
    }
    return true;
  });
  OnEnter(TextCod, [this] { forms::Focus(TextName); });
  OnEnter(TextName, [this] { Add(); });
}

void Form5::OnActivate() {
  // The code is read before Reload replaces the rows, so the cursor returns to the same client.
  Reload(CurrentCode());
  forms::Focus(DataGrid9);
}

void Form5::Reload(int current) {
  DataGrid9->Bind(ClientList(till_.desk.db));
  if (current != 0) DataGrid9->MoveTo(0, current);
  // Without a row to return to, after a deletion for instance, the first one becomes current, so
  // that Enter and Delete have something to act on.
  if (DataGrid9->CurrentRow() < 0 && DataGrid9->RowCount() > 0) DataGrid9->SetCurrentRow(0);
}

int Form5::CurrentCode() const {
  const int row = DataGrid9->CurrentRow();
  return row < 0 ? 0 : DataGrid9->Rows()[row][0].Int();
}

void Form5::Pick() {
  const int code = CurrentCode();
  if (code == 0) return;
  // Outside wholesale mode the choice is not recorded, and the window just gives way to the sale.
  if (till_.desk.receipt.OptMode) till_.desk.receipt.KlientSel = code;
  hide();
  till_.view.ShowReceipt();
  till_.view.FocusGoods();
}

void Form5::Add() {
  const std::optional<int> code = ParseInteger(TextCod->text().trimmed());
  // Codes start at 1, which leaves 0 free to mean an empty list.
  if (!code || *code <= 0) {
    till_.desk.Warn("Введите числовое значение!");
    return forms::FocusAndSelect(TextCod);
  }
  // Throws when the client is refused, so the boxes are cleared only after a successful insert and
  // the cashier can correct the entry.
  AddClient(till_.desk.db, *code, TextName->text());
  TextCod->clear();
  TextName->clear();
  Reload(*code);
  forms::Focus(DataGrid9);
}

void Form5::Delete() {
  const int code = CurrentCode();
  if (code == 0) return;
  // Otherwise the open receipt would refer to a client who is no longer in the table.
  if (code == till_.desk.receipt.KlientSel) return till_.desk.Warn("Клиент выбран для чека!");
  if (!till_.desk.Confirm("Удалить клиента?")) return;
  DeleteClient(till_.desk.db, code);
  Reload();
  forms::Focus(DataGrid9);
}

void Form5::BackToRetail() {
  hide();
  OptOff(till_);
}

}  // namespace pos
