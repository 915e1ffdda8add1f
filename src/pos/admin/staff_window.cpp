/*
 * Shows the staff in a grid and lets the user add a member, delete the chosen one or issue a
 * password card. staff_ is the list behind the grid: ShowStaff refills it and binds the grid to
 * it, and the other methods use the grid's current row as an index into it. Row and index must
 * therefore stay in step, so ShowStaff runs after each addition or deletion. The functions of
 * staff_list enforce the rules on the table, and their errors pass out of these methods.
 */
#include "pos/admin/staff_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "pos/admin/field_checks.h"
#include "pos/core/password_card.h"

namespace pos {

Form3::Form3(Desk& desk)
    : SettingsForm(desk, "Form3", "Персонал (доступ)"),
      DataGrid6(Make<forms::DataGrid>("DataGrid6")),
      TextCod(MakeNumberBox("TextCod", 9)),
      TextName(Make<QLineEdit>("TextName")),
      TextPass(Make<QLineEdit>("TextPass")),
      ComboRole(Make<QComboBox>("ComboRole")),
      TextCard(Make<QLineEdit>("TextCard")) {
  DataGrid6->SetColumns({{desk.Translate("Код"), 700},
                         {desk.Translate("Имя"), 2600, forms::Align::Left, {}, true},
                         {desk.Translate("Доступ"), 1500}});
  DataGrid6->setMinimumSize(340, 260);
  TextName->setMaxLength(50);
  TextPass->setEchoMode(QLineEdit::Password);
  TextPass->setMaxLength(50);
  // The loop starts at 0, so list index and role number are equal and the default below can be set
  // by role. AddMember reads the role from the item data, not from the text.
  for (int role = 0; role <= kLastStaffRole; ++role)
    ComboRole->addItem(QString("%1 - %2").arg(role).arg(desk.Translate(RoleName(role))), role);
  ComboRole->setCurrentIndex(static_cast<int>(Role::Cashier));

  auto* frame = MakeFrame("Frame1", "Новый сотрудник");
  auto* fields = new QGridLayout(frame);
  AddRow(fields, 0, "Label1", "Код:", TextCod);
  AddRow(fields, 1, "Label2", "Имя:", TextName);
  AddRow(fields, 2, "Label3", "Пароль:", TextPass);
  AddRow(fields, 3, "Label4", "Доступ:", ComboRole);
  AddWideButton(fields, 4, "CmdAdd", "Добавить", [this] { AddMember(); });
  fields->setRowStretch(5, 1);

  // The card's text is shown here to be copied into whatever prints the barcode, until the window closes.
  TextCard->setReadOnly(true);
  constexpr int kCardLength = 7 + kCardSecretDigits;
  TextCard->setMinimumWidth(TextCard->fontMetrics().horizontalAdvance(QString(kCardLength + 2, '0')));
  TextCard->setFocusPolicy(Qt::ClickFocus);
  auto* cardFrame = MakeFrame("Frame2", "Карточка-пароль");
  auto* card = new QGridLayout(cardFrame);
  AddWideButton(card, 0, "CmdCard", "Выдать выбранному", [this] { IssueCard(); });
  card->addWidget(TextCard, 1, 0, 1, 2);

  auto* layout = new QGridLayout(this);
  layout->addWidget(DataGrid6, 0, 0, 2, 1);
  layout->addWidget(frame, 0, 1);
  layout->addWidget(cardFrame, 1, 1);
  layout->addLayout(
      MakeButtonRow({MakeButton("CmdDel", desk.Translate("Удалить выбранного"), [this] { DeleteMember(); })}),
      2, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  OnEnter(TextPass, [this] { AddMember(); });
  OnKey(DataGrid6, [this](const forms::Key& key) {
    if (key.Is(Qt::Key_Delete)) DeleteMember();
    return key.Is(Qt::Key_Delete);
  });
}

// The card text is cleared first, so a card issued during an earlier opening does not appear
// again. Code 0 selects nobody, as AddStaffMember refuses codes below 1.
void Form3::Open() {
  TextCard->clear();
  ShowStaff(0);
  Show();
  forms::Focus(DataGrid6);
}

void Form3::ShowStaff(int currentCode) {
  // staff_ has to be refilled before Bind, because the callback looks cells up in staff_ itself
  // and holds no copy of the rows.
  staff_ = ListStaff(desk_.db);
  DataGrid6->Bind(static_cast<int>(staff_.size()), [this](int row, int column) {
    const StaffEntry& member = staff_.at(static_cast<size_t>(row));
    if (column == 0) return QString::number(member.code);
    return column == 1 ? member.name : desk_.Translate(RoleName(member.role));
  });
  // The row is found by code, since a new member lands wherever the code order puts them: adding 5
  // to a list of 3 and 8 makes it row 1.
  for (size_t i = 0; i < staff_.size(); ++i)
    if (staff_[i].code == currentCode) DataGrid6->SetCurrentRow(static_cast<int>(i));
}

void Form3::AddMember() {
  NewStaffMember member;
  if (!Save([&] {
        // The name is trimmed, so one made of blanks is refused as empty, while the password is
        // taken exactly as typed.
        member = {WholeIn(TextCod->text(), 1, 999'999'999, "TextCod"),
                  TextUpTo(TextName->text().trimmed(), 50, "TextName"), TextPass->text(),
                  ComboRole->currentData().toInt()};
        if (member.name.isEmpty()) throw Refusal("TextName", "Введите имя!");
        if (member.password.isEmpty()) throw Refusal("TextPass", "Введите пароль!");
      }))
    return;
  // Runs after Save, once the fields have passed. If it throws, for instance because the code is
  // taken, the boxes are not cleared and the user can correct the input.
  AddStaffMember(desk_.db, member);
  for (QLineEdit* box : {TextCod, TextName, TextPass}) box->clear();
  ShowStaff(member.code);
  forms::Focus(DataGrid6);
}

void Form3::IssueCard() {
  const int row = DataGrid6->CurrentRow();
  if (row < 0) return;
  const StaffEntry member = staff_.at(static_cast<size_t>(row));
  // Checked before the question, so that nobody confirms a card which IssuePasswordCard would then
  // refuse.
  RequireCardCode(member.code);
  if (!desk_.prompts.Confirm(desk_.Translate("Выдать новую карточку-пароль сотруднику") + ' ' + member.name +
                             "?\n" +
                             desk_.Translate("Прежние карточки этого сотрудника перестанут действовать.")))
    return;
  const QString card =
      IssuePasswordCard(desk_.db, member.code, desk_.config.Text(ResourceConfig::PasswordCardPrefix));
  // Empty text means the update found no such code: the member was deleted after the list was
  // read, so the list is read again.
  if (card.isEmpty()) {
    desk_.Warn("Сотрудник уже удалён!");
    return ShowStaff(0);
  }
  TextCard->setText(card);
  desk_.prompts.Inform(desk_.Translate("Карточка-пароль сотрудника") + ' ' + member.name + ":\n" + card +
                       "\n" +
                       desk_.Translate("Напечатайте её штрих-код: прежние карточки больше не действуют."));
}

void Form3::DeleteMember() {
  const int row = DataGrid6->CurrentRow();
  if (row < 0) return;
  const StaffEntry member = staff_.at(static_cast<size_t>(row));
  if (!desk_.prompts.Confirm(desk_.Translate("Удалить сотрудника") + ' ' + member.name + '?')) return;
  // False only brings a warning, as the member is gone either way and the list is refreshed in
  // both cases. The Error for the last manager leaves the method here, with the grid unchanged.
  if (!DeleteStaffMember(desk_.db, member.code)) desk_.Warn("Сотрудник уже удалён!");
  ShowStaff(0);
  // Keeps the cursor in place, so that the member who followed the deleted one becomes current.
  DataGrid6->SetCurrentRow(row);
  forms::Focus(DataGrid6);
}

}  // namespace pos
