// Dialog1, the payment dialog: it takes one amount and pays the open receipt with it.
#pragma once

#include <QPushButton>

#include "platform/forms/form.h"
#include "platform/forms/readout.h"
#include "platform/forms/twips.h"
#include "pos/completion/cash_moves.h"
#include "pos/receipt/till.h"

namespace pos {

/// The dialog is not modal: the sale window stays usable, and each command prepares the dialog anew.
class Dialog1 : public forms::Form {
  Q_OBJECT

 public:
  Dialog1(Till& till, QWidget& saleWindow);

  void OpenForCash(bool nonFiscal);
  /// With the amount due filled in.
  void OpenForCard();
  /// For a deposit or a withdrawal, whether or not the receipt has lines.
  void OpenForCashMove(CashMove move);
  /// The on-screen keypad stays until the next payment or Cancel.
  void ShowKeypad(bool shown);
  /// Leaves the screen, empty and without the keypad.
  void Finish();

 signals:
  /// A scan has begun; the rest of it belongs in the sale window's scanner box.
  void ScanBegun();
  /// The receipt was closed from this dialog.
  void Paid();

 private:
  struct Wording {
    const char* caption;
    const char* prompt;
    std::uint32_t promptColour;
    std::uint32_t amountColour;
    Qt::Alignment alignment;
  };

  void MakeKeypad();
  QPushButton* MakeButton(const QString& name, const QString& caption, QRect twips, forms::Handler click);
  void Open(const Wording& wording, const QString& amount, QWidget* focus);
  void OplataOK(bool nonFiscal);
  void MoveCash(CashMove move);
  void Refuse(const char* message);
  void Leave();

  Till& till_;
  Desk& desk_;
  forms::Canvas* canvas_;
  forms::Readout* Label1;
  QLineEdit* TxtCash;
  QPushButton *CmdOK, *CmdClr, *OKButton;
  QList<QWidget*> keypad_;
  int PayKind = 0;
  bool NonFisk = false;
  std::optional<CashMove> TxtSw;  ///< none while paying a receipt
};

}  // namespace pos
