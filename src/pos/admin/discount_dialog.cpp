/*
 * Shows the discount and bonus settings in two frames and stores them together. OnActivate fills
 * the boxes from the database, and SaveDiscounts checks them and writes them back as one
 * DiscountSetup. The names given to the boxes in the constructor are repeated in the checks, so
 * that a Refusal can point to its box.
 */
#include "pos/admin/discount_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "platform/values/number_text.h"
#include "pos/admin/field_checks.h"
#include "pos/admin/shop_setup.h"

namespace pos {

Dialog3::Dialog3(Desk& desk)
    : SettingsForm(desk, "Dialog3", "Скидки"),
      Check1(Make<QCheckBox>("Check1", desk.Translate("Автоматическая скидка от суммы чека"))),
      Text1(MakeNumberBox("Text1", 3)),
      Text2(MakeNumberBox("Text2", 12)),
      Check2(Make<QCheckBox>("Check2", desk.Translate("Бонусные карты"))),
      Text3(MakeNumberBox("Text3", 3)),
      Text4(MakeNumberBox("Text4", 3)) {
  auto* automatic = MakeFrame("Frame1", "Автоматическая скидка");
  auto* autoLayout = new QGridLayout(automatic);
  autoLayout->addWidget(Check1, 0, 0, 1, 2);
  AddRow(autoLayout, 1, "Label1", "Скидка, %:", Text1);
  AddRow(autoLayout, 2, "Label2", "При сумме чека от:", Text2);

  auto* bonus = MakeFrame("Frame2", "Бонусные карты");
  auto* bonusLayout = new QGridLayout(bonus);
  bonusLayout->addWidget(Check2, 0, 0, 1, 2);
  AddRow(bonusLayout, 1, "Label3", "Списание бонусов, не больше % чека:", Text3);
  AddRow(bonusLayout, 2, "Label4", "Начисление бонусов, % чека:", Text4);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(automatic);
  layout->addWidget(bonus);
  layout->addLayout(MakeButtonRow(
      {MakeButton("OKButton", desk.Translate("Сохранить"), [this] { SaveDiscounts(); })}, "CancelButton"));
  // Ties the window to the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Dialog3::OnActivate() {
  // Read at each activation, so edits that were not saved give way to the stored values.
  const DiscountSetup setup = ReadDiscountSetup(desk_.db);
  Check1->setChecked(setup.autoOn);
  Text1->setText(QString::number(setup.percent));
  // Written with grouping and two decimals, as in "1 000,00", a form that AmountIn reads back.
  Text2->setText(FormatNumber(setup.from));
  Check2->setChecked(setup.bonusOn);
  Text3->setText(QString::number(setup.bonusLimit));
  Text4->setText(QString::number(setup.bonusAccrual));
  forms::Focus(Check1);
}

void Dialog3::SaveDiscounts() {
  if (!Save([this] {
        // Every box is checked while the argument is being built, before SaveDiscountSetup runs,
        // so one bad box means that nothing is stored. The checks run in the order written, and
        // the first to fail is the one reported.
        SaveDiscountSetup(desk_.db, {.autoOn = Check1->isChecked(),
                                     .percent = WholeIn(Text1->text(), 0, 100, "Text1"),
                                     .from = AmountIn(Text2->text(), "Text2"),
                                     .bonusOn = Check2->isChecked(),
                                     .bonusLimit = WholeIn(Text3->text(), 0, 100, "Text3"),
                                     .bonusAccrual = WholeIn(Text4->text(), 0, 100, "Text4")});
      }))
    return;
  desk_.Inform("Параметры программы изменены!");
  hide();
}

}  // namespace pos
