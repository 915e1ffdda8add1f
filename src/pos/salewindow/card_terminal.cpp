/*
 * Passes an amount to the outside terminal program through a database row and waits for its
 * answer. StartFileTerm writes the row, starts the program and the timer; Poll then reads the row
 * every second until the sum turns negative. The answer goes to the handler kept in `pending_`,
 * and the cashier is alerted if that handler did not record the operation.
 */
#include "pos/salewindow/card_terminal.h"

#include "platform/values/number_text.h"
#include "pos/completion/closing.h"

namespace pos {

using namespace std::chrono_literals;

CardTerminal::CardTerminal(Till& till, QObject& saleWindow)
    : till_(till),
      desk_(till.desk),
      TimerFile(desk_.prompts, forms::Timer::Kind::Repeating, 1s, [this] { Poll(); }) {
  TimerFile.Name(&saleWindow, "TimerFile");
}

bool CardTerminal::InUse() const { return desk_.settings.TermMode != 0 && desk_.settings.FiskType >= 1; }

void CardTerminal::RequestPayment(forms::Handler booked) {
  const Money due = desk_.ReceiptTotals().due;
  if (!InUse() || !due.IsPositive()) return;
  const auto complete = [this, due, booked = std::move(booked)](const Answer& answer, bool& done) {
    const Payment payment{.PayKind = desk_.config.Number(ResourceConfig::CardPayKind),
                          .tendered = answer.amount,
                          .TermReply = answer.TermReply};
    // The amount due may have changed during the wait. Returning here leaves `done` false, so Poll
    // reports a charged card with an unclosed receipt.
    if (desk_.ReceiptTotals().due != due || !Settles(payment, due)) return;
    CloseChek(till_, payment, [&] {
      // Set before `booked` runs: if that throws, the receipt still counts as closed.
      done = true;
      booked();
    });
  };
  // The lines are kept as a copy, for Poll to compare with the receipt as it stands.
  StartFileTerm(due, {complete, desk_.receipt.lines});
}

void CardTerminal::RequestCashOut(Money amount, std::function<bool(Money, const TerminalReply&)> payOut) {
  // Without `paidFor`, Poll does not compare receipts and DropPayment leaves the wait running.
  StartFileTerm(amount, {[payOut = std::move(payOut)](const Answer& answer, bool& done) {
                  done = payOut(answer.amount, answer.TermReply);
                }});
}

void CardTerminal::DropPayment() {
  if (pending_.paidFor) Stop();
}

void CardTerminal::StartFileTerm(Money amount, Pending pending) {
  // Without its row the program would charge the card and have nowhere to say so.
  if (!WriteRow(amount)) return desk_.Alert("В таблице TERMINAL нет строки этой кассы!");
  // The earlier request stops being polled before its handler is replaced.
  Stop();
  if (!desk_.machine.programs.Start("terminal"))
    return desk_.Alert("Не удалось запустить программу банковского терминала!");
  pending_ = std::move(pending);
  // Started last, when `pending_` already describes the new request.
  TimerFile.Start();
}

bool CardTerminal::WriteRow(Money amount) {
  // The sum is written in hundredths, 12.50 as 1250. Clearing the other fields keeps an earlier
  // reply from being read as the new one.
  return desk_.db.Execute(
             "UPDATE TERMINAL SET SUMM=?,TRZ=0,SYST='',CARD='',AUTH='',SUMK=0,BANK='',DEV='' WHERE TER=?",
             {amount.Hundredths(Rounding::HalfAway), desk_.TermNum}) > 0;
}

std::optional<CardTerminal::Answer> CardTerminal::ReadAnswer() {
  constexpr int kFieldLength = 16;
  const db::Recordset rows = desk_.db.Query(
      "SELECT SUMM,TRZ,SYST,CARD,AUTH,SUMK,BANK,DEV FROM TERMINAL WHERE TER=?", {desk_.TermNum});
  // The program answers by making the sum negative; zero or more means that it has not answered
  // yet.
  if (rows.Scalar().Int64() >= 0) return std::nullopt;
  const db::Row row = rows[0];
  const auto cut = [&](int column) { return row[column].Text().trimmed().left(kFieldLength); };
  // The sign is turned back, so -1250 becomes 12.50.
  return Answer{-row[0].Hundredths<Money>(),
                {.transaction = row[1].Text(),
                 .system = row[2].Text().trimmed(),
                 .card = cut(3),
                 .authorisation = cut(4),
                 .amount = row[5].IsNull() ? QString() : FormatNum(row[5].Hundredths<Money>(), 2),
                 .bank = cut(6),
                 .device = cut(7)}};
}

void CardTerminal::Poll() {
  // Noted at every look, so that the same goods rung up anew are not taken for the receipt that was asked
  // for.
  if (pending_.paidFor && *pending_.paidFor != desk_.receipt.lines) pending_.receiptChanged = true;

  std::optional<Answer> answer;
  try {
    answer = ReadAnswer();
  } catch (const Error&) {
    // Once is enough: a box every second would lock the cashier out.
    if (!std::exchange(pending_.failureTold, true)) throw;
  }
  // Also reached after a repeated read error that was swallowed above; the timer keeps running and
  // the next look tries again.
  if (!answer) return;

  // Stopped before the handler and its message boxes, so that a further tick cannot process the
  // same answer twice.
  Stop();
  // Moved into a local, so a request started meanwhile cannot replace the handler that is running.
  const Pending request = std::exchange(pending_, {});
  bool done = false;
  if (!request.receiptChanged) desk_.prompts.Guard([&] { request.complete(*answer, done); });
  if (!done) {
    desk_.prompts.Alert(
        desk_.Translate("Терминал списал с карты") + ' ' + FormatNumber(answer->amount) + '\n' +
        desk_.Translate(request.paidFor ? "Чек НЕ закрыт!" : "Выдача наличных НЕ проведена!"));
  }
  // Overwrites the negative sum, so this answer is not taken for a later one.
  WriteRow({});
}

}  // namespace pos
