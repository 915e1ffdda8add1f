/*
 * Builds four small windows on SettingsForm: a log of annulments that can be cleared, a bonus
 * voucher request, a cash counter and the settings of the label scales. Each constructor creates
 * the widgets and ties buttons, and in places the Enter key, to a private method, while OnActivate
 * refreshes or focuses them. Typed input is checked in a lambda given to Save, where a Refusal
 * names the widget it concerns. When Save returns false, the method ends before any success
 * message.
 */
#include "pos/admin/small_windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "platform/forms/twips.h"
#include "platform/values/number_text.h"
#include "pos/admin/desk_records.h"
#include "pos/admin/field_checks.h"
#include "pos/admin/label_scales.h"

namespace pos {
namespace {

// Six digits allow up to 999999 pieces of one denomination, which fits easily in the int that
// Recount works with.
constexpr int kLongestCount = 6;
constexpr int kLongestCard = 20;

}  // namespace

// frmSpion

frmSpion::frmSpion(Desk& desk)
    : SettingsForm(desk, "frmSpion", "Таблица удалений"), DataGrid1(Make<forms::DataGrid>("DataGrid1")) {
  DataGrid1->SetColumns({{desk.Translate("Код"), 800},
                         {desk.Translate("Наименование"), 3600, forms::Align::Left, {}, true},
                         {desk.Translate("Кол-во"), 900, forms::Align::Right, 3},
                         {desk.Translate("Цена"), 900, forms::Align::Right, 2},
                         {desk.Translate("Время"), 2300},
                         {desk.Translate("Терм."), 600},
                         {desk.Translate("Кассир"), 700}});
  DataGrid1->setMinimumSize(720, 420);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DataGrid1);
  layout->addLayout(MakeButtonRow(
      {MakeButton("CmdClear", desk.Translate("Очистить таблицу удалений"), [this] { ClearLog(); })}));
}

// The log is read anew on every activation, and the last row becomes the current one.
void frmSpion::OnActivate() {
  DataGrid1->Bind(ReadAnnulmentLog(desk_.db));
  DataGrid1->MoveLast();
  forms::Focus(DataGrid1);
}

// An empty grid ends the method before the question, so nobody has to confirm clearing nothing.
// Afterwards the log is read again rather than just blanking the grid, so a row added in the
// meantime still shows.
void frmSpion::ClearLog() {
  if (DataGrid1->RowCount() == 0) return;
  if (!desk_.Confirm("Очистить таблицу удалений? Все записи будут удалены.")) return;
  ClearAnnulmentLog(desk_.db);
  DataGrid1->Bind(ReadAnnulmentLog(desk_.db));
  forms::Focus(DataGrid1);
}

// DialogBonus

DialogBonus::DialogBonus(Desk& desk)
    : SettingsForm(desk, "DialogBonus", "Бонусные карты"),
      TextCard(Make<QLineEdit>("TextCard")),
      TextSum(MakeNumberBox("TextSum", 12)),
      OKButton(MakeButton("OKButton", desk.Translate("Создать ваучер"), [this] { CreateVoucher(); })) {
  TextCard->setMaxLength(kLongestCard);
  auto* layout = new QGridLayout(this);
  AddRow(layout, 0, "Label1", "Бонусная карта:", TextCard);
  AddRow(layout, 1, "Label2", "Сумма:", TextSum, Qt::AlignLeft);
  layout->addWidget(OKButton, 2, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Enter leads from the card to the sum and from there to the request. A scanner that ends its
  // code with Enter thus brings the user straight to the sum.
  OnEnter(TextCard, [this] { forms::FocusAndSelect(TextSum); });
  OnEnter(TextSum, [this] { CreateVoucher(); });
}

void DialogBonus::OnActivate() {
  setWindowTitle(desk_.Translate("Бонусные карты"));
  OKButton->setText(desk_.Translate("Создать ваучер"));
  forms::FocusAndSelect(TextCard);
}

void DialogBonus::CreateVoucher() {
  // Declared outside the lambda because the checks fill it in and RequestVoucher needs it once
  // Save has returned. The request itself runs outside Save: if it throws, the boxes below are not
  // cleared and the input stays.
  Money amount;
  if (!Save([&] {
        // The checks follow the order of the boxes, so with both empty the card is reported first.
        // A card of blanks counts as missing, and a sum of zero or less goes no further.
        if (TextCard->text().trimmed().isEmpty())
          throw Refusal("TextCard", "Отсканируйте или введите карту!");
        amount = AmountIn(TextSum->text(), "TextSum");
        if (!amount.IsPositive()) throw Refusal("TextSum", "Введите сумму больше нуля!");
      }))
    return;
  RequestVoucher(desk_, TextCard->text().trimmed(), amount);
  desk_.Inform("Запрос ваучера отправлен!");
  TextCard->clear();
  TextSum->clear();
  forms::Focus(TextCard);
}

// Trivella

Trivella::Trivella(Desk& desk)
    : SettingsForm(desk, "Trivella", "Trivella"), LabelTotal(Make<QLabel>("LabelTotal")) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(Make<QLabel>("Label1", desk.Translate("Номинал")), 0, 0);
  layout->addWidget(Make<QLabel>("Label2", desk.Translate("Количество")), 0, 1);
  layout->addWidget(Make<QLabel>("Label3", desk.Translate("Сумма")), 0, 2);
  // Row 0 holds the headings, so denomination i stands in row i + 1. One index ties
  // kDenominations, counts_ and sums_ together, and Recount relies on it.
  for (size_t i = 0; i < kDenominations.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    auto* face = Make<QLabel>(QString("LabelNom(%1)").arg(i),
                              FormatGeneral(Money::FromHundredths(kDenominations[i]).Exact()));
    face->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts_[i] = MakeNumberBox(QString("TextKol(%1)").arg(i), kLongestCount);
    sums_[i] = Make<QLabel>(QString("LabelSum(%1)").arg(i));
    sums_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves room for nine digits before the comma, so the column keeps its width while the sums
    // grow.
    sums_[i]->setMinimumWidth(sums_[i]->fontMetrics().horizontalAdvance("000 000 000,00"));
    layout->addWidget(face, row, 0);
    layout->addWidget(counts_[i], row, 1);
    layout->addWidget(sums_[i], row, 2);
    On(counts_[i], &QLineEdit::textChanged, [this] { Recount(); });
    // Enter moves on, as on a counting machine.
    OnEnter(counts_[i], [this, i] { forms::FocusAndSelect(counts_[(i + 1) % counts_.size()]); });
  }
  QFont bold = LabelTotal->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  LabelTotal->setFont(bold);
  LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int last = static_cast<int>(kDenominations.size()) + 1;
  layout->addWidget(Make<QLabel>("Label4", desk.Translate("ИТОГО:")), last, 0, 1, 2);
  layout->addWidget(LabelTotal, last, 2);
  layout->addWidget(MakeButton("CmdClear", desk.Translate("Очистить"),
                               [this] {
                                 // Clearing a filled box fires textChanged and with it Recount, so
                                 // the sums and the total fall back to zero without a call here.
                                 for (QLineEdit* box : counts_) box->clear();
                                 forms::Focus(counts_[0]);
                               }),
                    last + 1, 0, 1, 3);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // No text has changed yet, so this call writes the first zero sums. It must follow the loop,
  // because Recount uses every entry of counts_ and sums_.
  Recount();
}

void Trivella::OnActivate() { forms::FocusAndSelect(counts_[0]); }

// Works out all rows and the total from the texts each time and keeps no running sum, so it is
// right after any edit, in any order.
void Trivella::Recount() {
  std::array<int, kDenominations.size()> counts{};
  for (size_t i = 0; i < counts.size(); ++i) {
    const QString text = counts_[i]->text().trimmed();
    const std::optional<int> count = ParseInteger(text);
    // An empty box is valid and means 0 pieces. Text that is no integer, or is negative, shows "?"
    // in its row and adds 0, so the other rows still make a total. The texts "12", "" and "-3"
    // give the counts 12, 0 and 0, with "?" only in the third row.
    const bool valid = text.isEmpty() || (count && *count >= 0);
    counts[i] = valid && count ? *count : 0;
    sums_[i]->setText(valid ? FormatNumber(PiecesWorth(kDenominations[i], counts[i])) : "?");
  }
  LabelTotal->setText(FormatNumber(CashTotal(counts)));
}

// frmVes

frmVes::frmVes(Desk& desk)
    : SettingsForm(desk, "frmVes", "Выгрузка товаров на весы"),
      DataGrid1(Make<forms::DataGrid>("DataGrid1")),
      ComboModel(Make<QComboBox>("ComboModel")),
      TextOption(MakeNumberBox("TextOption", 1)),
      TextIP(Make<QLineEdit>("TextIP")) {
  DataGrid1->SetColumns({{desk.Translate("PLU"), 700},
                         {desk.Translate("Код"), 900},
                         {desk.Translate("Наименование"), 3600, forms::Align::Left, {}, true},
                         {desk.Translate("Цена"), 1000, forms::Align::Right, 2}});
  DataGrid1->setMinimumSize(560, 340);
  // Model m gets index m - 1, which OnActivate uses to select the stored model. SaveScales reads
  // the number back from the item data.
  for (int model = 1; model <= kLastLabelScalesModel; ++model)
    ComboModel->addItem(desk.Translate("модель") + QString(" %1").arg(model), model);
  // Four groups of three digits and three dots make 15 characters, the longest dotted IPv4
  // address.
  TextIP->setMaxLength(15);

  auto* notice = Make<QLabel>(
      "LabelNo", desk.Translate("Выгрузка товаров на весы с печатью этикеток в этой версии недоступна. "
                                "Здесь хранятся настройки весов и виден список весовых товаров."));
  notice->setWordWrap(true);
  forms::SetTextColour(notice, 0x0000C0);

  auto* frame = MakeFrame("Frame1", "Весы с печатью этикеток");
  auto* fields = new QGridLayout(frame);
  AddRow(fields, 0, "Label1", "Модель:", ComboModel);
  AddRow(fields, 1, "Label2", "Параметр модели (цифра):", TextOption, Qt::AlignLeft);
  AddRow(fields, 2, "Label3", "IP-адрес:", TextIP);
  AddWideButton(fields, 3, "CmdSave", "Сохранить", [this] { SaveScales(); });

  auto* layout = new QGridLayout(this);
  layout->addWidget(notice, 0, 0, 1, 2);
  layout->addWidget(DataGrid1, 1, 0, 2, 1);
  layout->addWidget(frame, 1, 1, Qt::AlignTop);
  layout->addWidget(MakeButton("CmdClose", desk.Translate("Закрыть"), [this] { hide(); }), 2, 1,
                    Qt::AlignBottom | Qt::AlignRight);
}

// Goods and settings are read again on each activation, which also drops edits that were typed but
// not saved.
void frmVes::OnActivate() {
  DataGrid1->Bind(WeighedGoods(desk_.db));
  const LabelScalesSetup setup = ReadLabelScalesSetup(desk_.db);
  ComboModel->setCurrentIndex(setup.model - 1);
  TextOption->setText(QString::number(setup.option));
  TextIP->setText(setup.address);
  forms::Focus(DataGrid1);
}

void frmVes::SaveScales() {
  if (!Save([this] {
        const LabelScalesSetup setup{ComboModel->currentData().toInt(),
                                     WholeIn(TextOption->text(), 0, 9, "TextOption"),
                                     TextIP->text().trimmed()};
        // C++ takes the first handler that matches, so the one for db::Error has to stand first: a
        // database failure passes on unchanged instead of being blamed on the address. Any other
        // Error becomes a Refusal that points to TextIP.
        try {
          SaveLabelScalesSetup(desk_.db, setup);
        } catch (const db::Error&) {
          throw;
        } catch (const Error& error) {
          throw Refusal("TextIP", error.Text());
        }
      }))
    return;
  desk_.Inform("Параметры программы изменены!");
}

}  // namespace pos
