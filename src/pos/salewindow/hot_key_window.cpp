/*
 * Lists the goods codes of the digit keys and lets the cashier replace them one at a time. The
 * code box and its button stay disabled until Edit opens them. Save checks the text, stores it for
 * the key that is current in the grid at that moment, reads the list again and locks the box.
 */
#include "pos/salewindow/hot_key_window.h"

#include <QGridLayout>

#include "common/panel_keys.h"
#include "platform/values/number_text.h"

namespace pos {
namespace {

// Nine digits reach at most 999999999, which still fits a 32-bit int.
constexpr int kLongestCode = 9;

}  // namespace

Form4::Form4(Desk& desk)
    : Form(desk.prompts, "Form4", desk.Translate("Горячие клавиши")),
      desk_(desk),
      DataGrid8(Make<forms::DataGrid>("DataGrid8")),
      CmdEdit(MakeButton("CmdEdit", desk.Translate("Изменить"), [this] { Edit(); })),
      Text1(Make<QLineEdit>("Text1")),
      CmdOK(MakeButton("CmdOK", desk.Translate("Записать"), [this] { Save(); })) {
  DataGrid8->SetColumns({{desk.Translate("Клав."), 500, forms::Align::Right},
                         {.caption = desk.Translate("Код товара"),
                          .width = 950,
                          .align = forms::Align::Left,
                          .stretch = true}});
  Text1->setMaxLength(kLongestCode);
  Text1->setAlignment(Qt::AlignRight);
  OnEnter(Text1, [this] { Save(); });
  auto* hint =
      Make<QLabel>("Label1", desk.Translate("Можно ввести до 10 товаров для быстрого набора  в чек  с "
                                            "помощью верхних цифровых клавиш клавиатуры от 1 до 0"));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  forms::SetTextColour(hint, 0xC00000);

  auto* layout = new QGridLayout(this);
  layout->addWidget(DataGrid8, 0, 0, 5, 1);
  layout->addWidget(CmdEdit, 0, 1);
  layout->addWidget(Text1, 1, 1);
  layout->addWidget(CmdOK, 2, 1);
  layout->addWidget(hint, 3, 1);
  layout->setRowStretch(4, 1);
  layout->setColumnMinimumWidth(0, forms::Pixels(2052));
  layout->setColumnMinimumWidth(1, forms::Pixels(1812));
  layout->setRowMinimumHeight(3, forms::Pixels(1212));
  DataGrid8->setMinimumHeight(forms::Pixels(300 * 11 + 300));  // all ten keys and the captions
  Requery();
  CloseEditing();
}

void Form4::Requery() {
  // No current row counts as row 0, so the first reading starts at the top and a later one returns
  // to the key just edited.
  const int row = std::max(0, DataGrid8->CurrentRow());
  DataGrid8->Bind(common::ReadDigitKeys(desk_.db));
  DataGrid8->SetCurrentRow(row);
  CmdEdit->setEnabled(DataGrid8->RowCount() > 0);
}

void Form4::Edit() {
  Text1->clear();
  Text1->setEnabled(true);
  forms::SetBackColour(Text1, 0x8000000E);
  CmdOK->setEnabled(true);
  forms::Focus(Text1);
}

void Form4::Save() {
  const std::optional<db::Row> key = DataGrid8->CurrentRecord();
  // Nothing is written unless a key is current and Edit has opened the box.
  if (!key || !Text1->isEnabled()) return;
  // An empty box becomes code 0 and is stored like any other code. Text that is no integer, or a
  // negative one such as -5, is refused and the box stays open for another try.
  const std::optional<int> code = Text1->text().isEmpty() ? 0 : ParseInteger(Text1->text());
  if (!code || *code < 0) {
    desk_.Alert("Введите числовое значение!");
    return forms::FocusAndSelect(Text1);
  }
  // The record's first field identifies the key. The code is stored before Requery so that the
  // grid reads it back.
  common::SetKeyCode(desk_.db, (*key)[0].Int(), *code);
  Requery();
  CloseEditing();
  forms::Focus(DataGrid8);
}

void Form4::CloseEditing() {
  Text1->clear();
  Text1->setEnabled(false);
  forms::SetBackColour(Text1, forms::kButtonFace);
  CmdOK->setEnabled(false);
}

}  // namespace pos
