/*
 * Builds the server settings window and carries out its actions. The frames are made once; Open
 * then fills them from the database, and SaveSettings gathers the shop's settings into one
 * ServerSetup that is stored as a whole. The stock switch, the zeroing and the two deletions work
 * on the database directly, each after its own question, and do not depend on the save button.
 * Actions that change goods reload the goods in till_.view afterwards.
 */
#include "pos/admin/server_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "common/sales_purge.h"
#include "platform/values/dates.h"
#include "pos/admin/field_checks.h"

namespace pos {
namespace {

constexpr int kPurgeProposalDays = 31;
// Nine digits agree with the upper bound 999'999'999 in DeleteGoods, which still fits a 32-bit
// int.
constexpr int kLongestGoodsCode = 9;

QLineEdit* Widened(QLineEdit* box, int characters) {
  box->setMaxLength(characters);
  box->setMinimumWidth(box->fontMetrics().averageCharWidth() * std::min(characters, 36) + 12);
  return box;
}

}  // namespace

Dialog5::Dialog5(Till& till)
    : SettingsForm(till.desk, "Dialog5", "Настройки кассового сервера"), till_(till) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(MakeReceiptFrame(), 0, 0);
  layout->addWidget(MakeTaxFrame(), 1, 0);
  layout->addWidget(MakeBarcodeFrame(), 0, 1);
  layout->addWidget(MakeGoodsFrame(), 1, 1);
  layout->addWidget(MakeSalesFrame(), 2, 1);
  layout->addLayout(MakeButtonRow({MakeButton("CmdSave", desk_.Translate("Сохранить настройки"),
                                              [this] { SaveSettings(); })}),
                    2, 0, Qt::AlignBottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* Dialog5::MakeReceiptFrame() {
  auto* frame = MakeFrame("Frame1", "Нефискальный чек");
  auto* layout = new QGridLayout(frame);
  for (size_t i = 0; i < heads_.size(); ++i) {
    const int row = static_cast<int>(i);
    // The indexed object name is more than a label: SaveSettings passes it to the field check, and
    // SettingsForm::Save finds the refused box by it. Names count from 0 and captions from 1, so
    // TextHead(0) stands beside number 1.
    heads_[i] = Widened(Make<QLineEdit>(QString("TextHead(%1)").arg(i)), kReceiptLineLength);
    layout->addWidget(Make<QLabel>(QString("LabelHead(%1)").arg(i),
                                   desk_.Translate("Заголовок") + QString(" %1:").arg(row + 1)),
                      row, 0);
    layout->addWidget(heads_[i], row, 1);
  }
  TextEnd = Widened(Make<QLineEdit>("TextEnd"), kReceiptLineLength);
  // Rows 0 to 3 belong to the four heading lines. A change in the size of heads_ means moving this
  // row and the two check boxes below it.
  AddRow(layout, 4, "LabelEnd", "Последняя строка:", TextEnd);
  CheckSplit = Make<QCheckBox>(
      "CheckSplit", desk_.Translate("Разделять чек: акцизный товар - фискальный, остальное - нефискальный"));
  CheckAkz =
      Make<QCheckBox>("CheckAkz", desk_.Translate("Акцизный товар можно печатать в нефискальном чеке"));
  layout->addWidget(CheckSplit, 5, 0, 1, 2);
  layout->addWidget(CheckAkz, 6, 0, 1, 2);
  return frame;
}

QWidget* Dialog5::MakeTaxFrame() {
  auto* frame = MakeFrame("Frame2", "Налоги сверх цены товара");
  auto* layout = new QGridLayout(frame);
  CheckTax = Make<QCheckBox>("CheckTax", desk_.Translate("начислять налоги сверх цены"));
  layout->addWidget(CheckTax, 0, 0, 1, 4);
  layout->addWidget(Make<QLabel>("LabelGroup", desk_.Translate("группа")), 1, 1);
  layout->addWidget(Make<QLabel>("LabelPercent", desk_.Translate("процент")), 1, 2);
  layout->addWidget(Make<QLabel>("LabelName", desk_.Translate("название в чеке")), 1, 3);
  // The rows start at 2, under the check box and the column headings. One character for the group
  // and two for the percentage match the fixed widths in which the tax is stored.
  for (size_t i = 0; i < taxGroups_.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    taxGroups_[i] = MakeNumberBox(QString("TextTaxGroup(%1)").arg(i), 1);
    taxPercents_[i] = MakeNumberBox(QString("TextTaxPercent(%1)").arg(i), 2);
    taxNames_[i] = Widened(Make<QLineEdit>(QString("TextTaxName(%1)").arg(i)), kTaxNameLength);
    layout->addWidget(
        Make<QLabel>(QString("LabelTax(%1)").arg(i), desk_.Translate("Налог") + QString(" %1:").arg(i + 1)),
        row, 0);
    layout->addWidget(taxGroups_[i], row, 1);
    layout->addWidget(taxPercents_[i], row, 2);
    layout->addWidget(taxNames_[i], row, 3);
  }
  return frame;
}

QWidget* Dialog5::MakeBarcodeFrame() {
  auto* frame = MakeFrame("Frame3", "Штрихкоды, цены и язык");
  auto* layout = new QGridLayout(frame);
  TextCard = MakeNumberBox("TextCard", 2);
  TextVes = MakeNumberBox("TextVes", 2);
  TextVesFormat = MakeNumberBox("TextVesFormat", 1);
  TextSig = MakeNumberBox("TextSig", 3);
  CheckPrise = Make<QCheckBox>("CheckPrise", desk_.Translate("Разрешить изменение цены при продаже"));
  ComboLng = Make<QComboBox>("ComboLng");
  // The position in this list is itself the language number: 0 is Russian, and the others follow
  // from 1. Open and SaveSettings use the index directly, so entries must not be sorted or
  // inserted in between.
  ComboLng->addItem(desk_.Translate("русский"));
  for (int language = 1; language <= kLastLanguage; ++language)
    ComboLng->addItem(desk_.Translate("язык") + QString(" %1").arg(language));
  AddRow(layout, 0, "Label1", "Префикс дисконтных карт:", TextCard, Qt::AlignLeft);
  AddRow(layout, 1, "Label2", "Префикс весового товара:", TextVes, Qt::AlignLeft);
  AddRow(layout, 2, "Label3", "Цифр кода в штрихкоде весового товара:", TextVesFormat, Qt::AlignLeft);
  AddRow(layout, 3, "Label4", "Наценка на сигареты, %:", TextSig, Qt::AlignLeft);
  layout->addWidget(CheckPrise, 4, 0, 1, 2);
  AddRow(layout, 5, "Label5", "Язык программы:", ComboLng, Qt::AlignLeft);
  return frame;
}

QWidget* Dialog5::MakeGoodsFrame() {
  auto* frame = MakeFrame("Frame4", "Товары");
  auto* layout = new QGridLayout(frame);
  LabelTov = Make<QLabel>("LabelTov");
  CheckOst = Make<QCheckBox>("CheckOst", desk_.Translate("Показывать остатки товаров"));
  CmdObnul = MakeButton("CmdObnul", desk_.Translate("Обнулить проданное количество"), [this] { ObnulKol(); });
  TextCode = MakeNumberBox("TextCode", kLongestGoodsCode);
  AddRow(layout, 0, "Label6", "В справочнике товаров:", LabelTov);
  layout->addWidget(CheckOst, 1, 0, 1, 2);
  layout->addWidget(CmdObnul, 2, 0, 1, 2);
  AddRow(layout, 3, "Label7", "Код товара:", TextCode, Qt::AlignLeft);
  AddWideButton(layout, 4, "CmdDelGoods", "Удалить товар с этим кодом", [this] { DeleteGoods(); });
  // The signal is clicked and not toggled, because setChecked does not emit clicked. Open can
  // therefore fill the box, and SwitchStock can put it back, without asking the question again or
  // zeroing the quantities.
  On(CheckOst, &QCheckBox::clicked, [this] { SwitchStock(); });
  // Enter in the code box takes the same path as the button, including the question before the
  // deletion.
  OnEnter(TextCode, [this] { DeleteGoods(); });
  return frame;
}

QWidget* Dialog5::MakeSalesFrame() {
  auto* frame = MakeFrame("Frame5", "Удаление старых продаж");
  auto* layout = new QGridLayout(frame);
  TextDate = MakeNumberBox("TextDate", 10);
  AddRow(layout, 0, "Label8", "Удалить продажи по дату:", TextDate, Qt::AlignLeft);
  AddWideButton(layout, 1, "CmdDelSales", "УДАЛИТЬ  ПРОДАЖИ", [this] { DeleteSales(); });
  return frame;
}

void Dialog5::Open(int goodsCount) {
  // The settings are read anew at each opening, so edits left unsaved in a hidden window are
  // dropped.
  const ServerSetup setup = ReadServerSetup(desk_.db);
  for (size_t i = 0; i < heads_.size(); ++i) heads_[i]->setText(setup.head[i]);
  TextEnd->setText(setup.end);
  CheckSplit->setChecked(setup.split);
  CheckAkz->setChecked(setup.exciseOnPlain);
  CheckTax->setChecked(setup.taxesOn);
  for (size_t i = 0; i < taxGroups_.size(); ++i) {
    taxGroups_[i]->setText(QString::number(setup.taxes[i].group));
    taxPercents_[i]->setText(QString::number(setup.taxes[i].percent));
    taxNames_[i]->setText(setup.taxes[i].name);
  }
  TextCard->setText(QString::number(setup.cardPrefix));
  TextVes->setText(QString::number(setup.weighedPrefix));
  TextVesFormat->setText(QString::number(setup.weighedCodeDigits));
  TextSig->setText(QString::number(setup.cigarettePercent));
  CheckPrise->setChecked(setup.priceEdit);
  // ReadServerSetup has already brought the language into the range 0 to kLastLanguage, so this
  // index is present in the list.
  ComboLng->setCurrentIndex(setup.language);

  LabelTov->setText(QString::number(goodsCount) + "  " + desk_.Translate("строк"));
  CheckOst->setChecked(IsStockShown(desk_.db));
  // This edition counts no stock at all.
  CheckOst->setEnabled(!desk_.settings.PlimMode);
  CmdObnul->setEnabled(!desk_.settings.PlimMode);
  TextDate->setText(FormatDate(desk_.machine.clock.Today().addDays(-kPurgeProposalDays)));
  Show();
  forms::Focus(heads_[0]);
}

void Dialog5::SaveSettings() {
  // All the boxes are checked inside Save, before SaveServerSetup is called: a refused entry ends
  // the work with nothing written, and Save points to the box. The restart message follows only
  // when the work ran to its end.
  if (!Save([this] {
        ServerSetup setup;
        for (size_t i = 0; i < heads_.size(); ++i)
          setup.head[i] = TextUpTo(heads_[i]->text(), kReceiptLineLength, heads_[i]->objectName());
        setup.end = TextUpTo(TextEnd->text(), kReceiptLineLength, "TextEnd");
        setup.split = CheckSplit->isChecked();
        setup.exciseOnPlain = CheckAkz->isChecked();
        setup.taxesOn = CheckTax->isChecked();
        // The tax boxes are checked only while the taxes are switched on, so half-filled rows do
        // not block a save with the taxes off. In that case setup.taxes keeps its defaults, and
        // what was typed in the boxes is not stored.
        for (size_t i = 0; setup.taxesOn && i < taxGroups_.size(); ++i) {
          setup.taxes[i] = {WholeIn(taxGroups_[i]->text(), 1, 9, taxGroups_[i]->objectName()),
                            WholeIn(taxPercents_[i]->text(), 0, 99, taxPercents_[i]->objectName()),
                            TextUpTo(taxNames_[i]->text(), kTaxNameLength, taxNames_[i]->objectName())};
        }
        // A prefix must have exactly two digits, hence the lower bound of 10. Whether the prefixes
        // differ from each other is checked later, in SaveServerSetup.
        setup.cardPrefix = WholeIn(TextCard->text(), 10, 99, "TextCard");
        setup.weighedPrefix = WholeIn(TextVes->text(), 10, 99, "TextVes");
        setup.weighedCodeDigits = WholeIn(TextVesFormat->text(), 1, 9, "TextVesFormat");
        setup.cigarettePercent = WholeIn(TextSig->text(), 0, 0xFF, "TextSig");
        setup.priceEdit = CheckPrise->isChecked();
        setup.language = ComboLng->currentIndex();
        // The password-card prefix comes from the configuration and cannot be edited here; it is
        // passed along so that the other two can be compared with it.
        SaveServerSetup(desk_.db, setup, desk_.config.Number(ResourceConfig::PasswordCardPrefix));
      }))
    return;
  SayRestart();
}

void Dialog5::SwitchStock() {
  // The click has already changed the box, so this is the state being asked for. A refusal has to
  // turn the box back to the opposite state.
  const bool shown = CheckOst->isChecked();
  if (!desk_.Confirm(shown ? "Включить показ остатков? Проданное количество будет обнулено."
                           : "Отключить показ остатков? Проданное количество будет обнулено.")) {
    CheckOst->setChecked(!shown);
    return;
  }
  try {
    SaveStockShown(desk_.db, shown);
  } catch (...) {
    // Nothing was switched, so the box returns to its earlier state before the exception travels
    // on to the caller.
    CheckOst->setChecked(!shown);
    throw;
  }
  // Saving the switch also set the sold quantities to 0, so the goods are loaded again to match
  // the database.
  till_.view.ReloadGoods();
  SayRestart();
}

void Dialog5::ObnulKol() {
  if (!desk_.Confirm("Обнулить проданное количество всех товаров?")) return;
  // If this throws, neither the reload nor the message that reports success is reached.
  ZeroSoldQuantities(desk_.db);
  till_.view.ReloadGoods();
  desk_.Inform("Проданное количество обнулено!");
}

void Dialog5::DeleteGoods() {
  // The returns below leave only the lambda. Save counts them as a normal end, and its result is
  // not needed here because each outcome has its own message.
  Save([this] {
    const int code = WholeIn(TextCode->text(), 1, 999'999'999, "TextCode");
    if (!desk_.prompts.Confirm(desk_.Translate("Удалить товар с кодом") + QString(" %1?").arg(code))) return;
    // The code stays in the box when no row matches, ready to be corrected; it is cleared only
    // after a deletion.
    if (!DeleteGoodsByCode(desk_.db, code)) return desk_.Warn("ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!");
    till_.view.ReloadGoods();
    TextCode->clear();
    desk_.Inform("Товар удалён!");
  });
}

void Dialog5::DeleteSales() {
  const std::optional<QDate> day = ParseDate(TextDate->text());
  if (!day) {
    desk_.prompts.Alert(desk_.Translate("Введите значение в формате даты!") + "\n\r" +
                        desk_.Translate("Например: '31.12.2004'"));
    return forms::FocusAndSelect(TextDate);
  }
  // The question shows the date as it was parsed, not as it was typed, so the user confirms the
  // day that will really be used. That day is included up to its last second.
  const QString shown = FormatDate(*day);
  if (!desk_.prompts.Confirm(desk_.Translate("Удалить записи по 23:59:59 ") + shown + " ?")) return;
  // This edition writes no sold lines of its own, and leaves those of the other desks alone.
  if (const std::optional<QDate> unreported =
          common::DeleteOldSales(desk_.db, {.lastDay = *day, .soldLines = !desk_.settings.PlimMode})) {
    // A returned date means that unreported sales stand in the way. The message names that day,
    // and the return skips the one that announces the deletion.
    return desk_.prompts.Alert(common::UnreportedSalesMessage(
        *unreported, [this](const QString& text) { return desk_.Translate(text); }));
  }
  desk_.prompts.Warn(desk_.Translate("Удалены записи по 23:59:59 ") + shown);
}

}  // namespace pos
