/*
 * Takes an amount and either closes the receipt with it or books a cash deposit or withdrawal.
 * Each OpenFor method sets TxtSw, PayKind and NonFisk before showing the window, and OplataOK
 * reads them when the amount is confirmed. A refused amount keeps the dialog open. Finish clears
 * the box, hides the window and folds the keypad away, while Leave does the same but keeps the
 * keypad's state.
 */
#include "pos/salewindow/payment_dialog.h"

#include "platform/forms/twips.h"
#include "platform/values/number_text.h"
#include "pos/completion/closing.h"
#include "pos/salewindow/leaving_keys.h"
#include "pos/salewindow/sale_controls.h"

namespace pos {
namespace {

constexpr QSize kSmall(4110, 1170);
constexpr QSize kWithKeypad(4110, 4520);
constexpr int kLongestAmount = 15;
constexpr std::uint32_t kDepositBlue = 0xC00000;

}  // namespace

Dialog1::Dialog1(Till& till, QWidget& saleWindow)
    : Form(till.desk.prompts, "Dialog1", "ОПЛАТА"),
      till_(till),
      desk_(till.desk),
      canvas_(Make<forms::Canvas>("canvas")),
      Label1(Make<forms::Readout>("Label1", "", Qt::AlignLeft | Qt::AlignVCenter)),
      TxtCash(Make<QLineEdit>("TxtCash")) {
  forms::FillWith(this, canvas_);
  StayAbove(&saleWindow);

  canvas_->Place(Label1, {120, 120, 2340, 340});
  canvas_->SetFontSize(Label1, 11, true);
  canvas_->Place(TxtCash, {120, 500, 2175, 600});
  canvas_->SetFontSize(TxtCash, 20);
  TxtCash->setMaxLength(kLongestAmount);
  // NonFisk is read when Enter is pressed, not when the handler is made, so it follows the latest
  // OpenFor call.
  OnEnter(TxtCash, [this] { OplataOK(NonFisk); });
  CmdOK = MakeButton("CmdOK", "OK", {2520, 60, 1455, 495}, [this] { OplataOK(NonFisk); });
  MakeButton("CancelButton", "Cancel", {2520, 640, 1455, 375}, [this] { Finish(); });
  MakeKeypad();
  ShowKeypad(false);

  // The empty `escaped` handler is deliberate in effect: UseLeavingKey ignores a key that has no
  // handler, so without it Esc would not run Leave.
  const LeavingKeys leaving{
      .leave = [this] { Leave(); }, .toScanner = [this] { emit ScanBegun(); }, .escaped = [] {}};
  // Runs after MakeKeypad so that the keypad's buttons are among the children and get the handler
  // too.
  for (QWidget* control : canvas_->findChildren<QWidget*>())
    OnKey(control, [this, leaving](const forms::Key& key) { return UseLeavingKey(key, leaving); });
}

void Dialog1::MakeKeypad() {
  constexpr int kRowTops[] = {1200, 1840, 2520, 3180};
  // Three cells to a row: "6" is cell 5, so it stands at 120 + 1320 * 2 = 2760 across and 1840
  // down.
  const auto place = [&](int cell) { return QRect(120 + 1320 * (cell % 3), kRowTops[cell / 3], 1215, 600); };
  // The blank at cell 9 marks the place of the clear key, to the left of the zero.
  for (int cell = 0; const QChar sign : QString("789456123 0,")) {
    if (sign == ' ') {
      keypad_ << (CmdClr = MakeButton("CmdClr", "", place(cell), [this] { TxtCash->clear(); }));
    } else {
      keypad_ << MakeButton(sign == ',' ? "CmdCm" : QString("Cmd") + sign, sign, place(cell),
                            [this, sign] { TxtCash->setText(TxtCash->text() + sign); });
      canvas_->SetFontSize(keypad_.last(), 18);
    }
    // A key press leaves the focus in the amount box, so typing and tapping can be mixed.
    keypad_.last()->setFocusPolicy(Qt::NoFocus);
    ++cell;
  }
  // F4 closes the receipt as non-fiscal whatever NonFisk says; the other confirming buttons follow
  // NonFisk.
  keypad_ << MakeButton("F4Button", "F4", {120, 3840, 1815, 555}, [this] { OplataOK(true); });
  keypad_ << (OKButton =
                  MakeButton("OKButton", "F2", {2040, 3840, 1935, 555}, [this] { OplataOK(NonFisk); }));
}

QPushButton* Dialog1::MakeButton(const QString& name, const QString& caption, QRect twips,
                                 forms::Handler click) {
  auto* button = Make<QPushButton>(name, caption);
  canvas_->Place(button, twips);
  canvas_->SetFontSize(button, 11);
  OnClick(button, std::move(click));
  return button;
}

void Dialog1::ShowKeypad(bool shown) {
  for (QWidget* key : keypad_) key->setVisible(shown);
  canvas_->SetDesignSize(shown ? kWithKeypad : kSmall);
}

void Dialog1::OpenForCash(bool nonFiscal) {
  // The dialog is reused, so a cash move left in TxtSw would otherwise turn this payment into a
  // deposit or withdrawal.
  TxtSw.reset();
  PayKind = 0;
  NonFisk = nonFiscal;
  Open({"ОПЛАТА.", "Сумма к оплате:", kBlack, kBlack, Qt::AlignHCenter}, {}, TxtCash);
}

void Dialog1::OpenForCard() {
  TxtSw.reset();
  PayKind = desk_.config.Number(ResourceConfig::CardPayKind);
  NonFisk = false;
  Open({"Оплата через терминал", "ПОДТВЕРДИТЕ СУММУ", kDarkRed, kBlue, Qt::AlignRight},
       FormatNumber(desk_.ReceiptTotals().due), OKButton->isHidden() ? CmdOK : OKButton);
}

void Dialog1::OpenForCashMove(CashMove move) {
  TxtSw = move;
  PayKind = 0;
  NonFisk = false;
  const bool deposit = move == CashMove::Deposit;
  const std::uint32_t colour = deposit ? kDepositBlue : kDarkRed;
  Open({deposit ? "ВВОД суммы В кассу" : "ВЫВОД суммы ИЗ кассы", deposit ? "Аванс" : "Инкассация", colour,
        colour, Qt::AlignLeft},
       {}, TxtCash);
}

void Dialog1::Open(const Wording& wording, const QString& amount, QWidget* focus) {
  setWindowTitle(desk_.Translate(wording.caption));
  Label1->setText(desk_.Translate(wording.prompt));
  forms::SetTextColour(Label1, wording.promptColour);
  forms::SetTextColour(TxtCash, wording.amountColour);
  TxtCash->setAlignment(wording.alignment);
  TxtCash->setText(amount);
  CmdClr->setText(desk_.Translate("Очистить"));
  Show();
  focus->setFocus();
}

void Dialog1::OplataOK(bool nonFiscal) {
  // Cash moves branch off before any check against the amount due, which concerns receipts only.
  if (TxtSw) return MoveCash(*TxtSw);
  Payment payment{.PayKind = PayKind, .NonFisk = nonFiscal};
  // An empty box in a cash payment skips the parsing and leaves `tendered` at its default for
  // Settles to judge. A card payment is parsed even when the box is empty.
  if (!TxtCash->text().isEmpty() || payment.ByCard()) {
    const std::optional<Decimal> amount = ParseNumber(TxtCash->text());
    if (!amount) {
      TxtCash->clear();
      return Refuse("Введите числовое значение!");
    }
    payment.tendered = RoundToKopeck(*amount);
  }
  if (!Settles(payment, desk_.ReceiptTotals().due)) return Refuse("НЕПРАВИЛЬНО ВВЕДЕНА СУММА!");
  // The callback runs only if CloseChek calls it; until then the dialog and its amount stay.
  // Finish comes before Paid, so listeners find the dialog already put away.
  CloseChek(till_, payment, [this] {
    Finish();
    emit Paid();
  });
}

void Dialog1::MoveCash(CashMove move) {
  // Here an empty box means the cashier changed their mind, so the dialog closes and nothing is
  // booked.
  if (TxtCash->text().isEmpty()) {
    desk_.Warn("Операция отменена!");
    return Finish();
  }
  const std::optional<Decimal> amount = ParseNumber(TxtCash->text());
  if (!amount) {
    TxtCash->clear();
    return Refuse("Введите числовое значение!");
  }
  KassaInOut(till_, move, *amount);
  Finish();
  // Must follow Finish, whose Leave puts the focus in the entry field.
  till_.view.FocusGoods();
}

void Dialog1::Refuse(const char* message) {
  // Sounds the signal, then selects whatever text is left, so that the next typing replaces it.
  till_.fiscal.SoundFisk();
  desk_.Warn(message);
  forms::FocusAndSelect(TxtCash);
}

void Dialog1::Finish() {
  Leave();
  ShowKeypad(false);
}

void Dialog1::Leave() {
  TxtCash->clear();
  hide();
  till_.view.FocusEntry();
}

}  // namespace pos
