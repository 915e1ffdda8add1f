/*
 * Takes an amount from the cashier and pays it out in cash through the fiscal printer. Without a
 * terminal in use PayOut runs at once. Otherwise the printer is checked first, the amount is
 * requested from the card, and PayOut runs later, when the terminal has answered.
 */
#include "pos/salewindow/cash_out_dialog.h"

#include <QPushButton>

#include "platform/forms/twips.h"
#include "platform/values/number_text.h"
#include "pos/salewindow/card_terminal.h"

namespace pos {
namespace {

using CashOut = FiscalPrinter::CashOut;

constexpr const char* kPrompt = "Списать с карты и выдать наличными";
constexpr int kLongestAmount = 15;

}  // namespace

DialogCash::DialogCash(Till& till, CardTerminal& terminal, QWidget& saleWindow)
    : Form(till.desk.prompts, "DialogCash", "CASH WITHDRAWAL "),
      till_(till),
      terminal_(terminal),
      Label1(Make<QLabel>("Label1")),
      Text1(Make<QLineEdit>("Text1")) {
  auto* canvas = Make<forms::Canvas>("canvas");
  forms::FillWith(this, canvas);
  StayAbove(&saleWindow);

  QPushButton* const OKButton = MakeButton("OKButton", "OK", [this] { StartFileTerm(); });
  canvas->SetDesignSize({4320, 1065});
  canvas->Place(Label1, {120, 80, 4095, 340});
  canvas->SetFontSize(Label1, 9.5, true);
  canvas->Place(Text1, {120, 480, 1935, 450});
  canvas->SetFontSize(Text1, 14);
  canvas->Place(OKButton, {2280, 480, 1935, 435});
  canvas->SetFontSize(OKButton, 11);
  Text1->setAlignment(Qt::AlignRight);
  Text1->setMaxLength(kLongestAmount);
  OnEnter(Text1, [this] { StartFileTerm(); });
}

void DialogCash::OnActivate() {
  Label1->setText(till_.desk.Translate(kPrompt));
  // The text is selected below, so the first typed digit replaces it.
  Text1->setText("0,00");
  forms::FocusAndSelect(Text1);
}

void DialogCash::StartFileTerm() {
  const std::optional<Decimal> typed = ParseNumber(Text1->text());
  if (!typed) {
    till_.desk.Warn("Введите числовое значение!");
    return forms::FocusAndSelect(Text1);
  }
  // Rounded before the test, so 0.004 becomes zero and nothing is started.
  const Money amount = RoundToKopeck(*typed);
  if (!amount.IsPositive()) return;
  if (!terminal_.InUse()) {
    // No program reported a transaction, so the reply is empty.
    PayOut(amount, {});
  } else if (const CashOut outlook = till_.fiscal.CheckCashW(amount); outlook == CashOut::Done) {
    // Reached after the printer check, so the card is not charged when that check has already
    // failed. The bound `this` means that the dialog must outlive the wait, even while hidden.
    terminal_.RequestCashOut(amount, std::bind_front(&DialogCash::PayOut, this));
  } else {
    End(outlook);
  }
}

bool DialogCash::PayOut(Money amount, const TerminalReply& reply) {
  // Shows the amount that the terminal reported, which replaces the typed one. The repaint draws
  // it at once, before the printer call holds up the event loop.
  Text1->setText(FormatNumber(amount));
  Text1->repaint();
  const CashOut outcome = till_.fiscal.FiskCashW(amount, reply);
  End(outcome);
  // CardTerminal takes this as `done`; false makes it alert the cashier that the card was charged.
  return outcome == CashOut::Done;
}

void DialogCash::End(CashOut outcome) {
  if (outcome != CashOut::Failed) hide();
  till_.view.FocusGoods();
}

}  // namespace pos
