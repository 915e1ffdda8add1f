/*
 * Books cash put into or taken out of the drawer, then prints a note of it. KassaInOut first
 * settles an earlier operation whose outcome is unknown, since that could change the drawer sum
 * that a withdrawal is checked against. The booking comes before the printing, so the note
 * describes an operation that is already stored.
 */
#include "pos/completion/cash_moves.h"

#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"
#include "pos/completion/booking.h"
#include "pos/completion/closing.h"
#include "pos/completion/plain_printer.h"
#include "pos/completion/unanswered.h"

namespace pos {
namespace {

/// KASSA's amounts have twelve digits before the point.
const Money kLargestAmount = Money::FromUnits(999'999'999'999);

}  // namespace

QStringList CashNoteLines(const Desk& desk, Money signedAmount, PrintMode medium) {
  const QString word =
      signedAmount.IsPositive() ? desk.Translate("Аванс") + "  " : desk.Translate("Инкассация") + ' ';
  const QString amount = FormatNumber(signedAmount);
  // The page printer gets the amount as it is; other media get it right-aligned in twelve
  // characters.
  return {desk.Translate("Кассир") + ' ' + QString::number(desk.UserCode),
          FormatDate(desk.machine.clock.Now().date()), desk.settings.ChekSep,
          word + (medium == PrintMode::Page ? amount : PadLeft(amount, 12)), desk.settings.ChekSep};
}

void KassaInOut(Till& till, CashMove move, const Decimal& typed) {
  Desk& desk = till.desk;
  if (!SettleUnanswered(till)) return;
  const Money amount = RoundToKopeck(typed);
  // Both signs are tested, as the typed amount may be negative.
  if (amount > kLargestAmount || -amount > kLargestAmount) throw OutOfRange();
  const Money drawer = KassaSum(till);
  CashRow row{.operation = move == CashMove::Deposit ? "Ввод в кассу" : "Вывод из кассы"};
  if (move == CashMove::Deposit) {
    row.deposit = amount;
  } else {
    // Taking out exactly what the drawer holds is allowed.
    if (amount > drawer) return desk.Warn("НЕДОСТАТОЧНО НАЛИЧНЫХ В КАССЕ!");
    row.withdrawal = amount;
  }
  BookCashRow(desk.db, desk.TermNum, desk.UserCode, row);
  till.view.ShowOperation();

  const Money signedAmount = move == CashMove::Deposit ? amount : -amount;
  TryToPrint(desk, "Операция записана, но не напечатана!", [&] {
    PrintDocument(desk, Drawer::Opens,
                  [&](PrintMode medium) { return CashNoteLines(desk, signedAmount, medium); });
    OpenBoxNF(desk);
  });
  // Called again for its display, which would otherwise still show the sum from before the move.
  KassaSum(till);
}

}  // namespace pos
