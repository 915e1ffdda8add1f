/*
 * Supplies what the driver types share: a default refusal of card cash-outs, collected side
 * failures, and the preparation of goods texts and stamps.
 */
#include "pos/fiscal/fiscal_driver.h"

#include "platform/values/number_text.h"
#include "pos/core/excise_stamps.h"

namespace pos {

bool FiscalDriver::CanPayOut(Money) {
  desk_.Alert("Этот фискальный принтер не выдаёт наличные с карты!");
  return false;
}

QString FiscalDriver::StampOf(const ReceiptLine& line) const {
  return StampToPrint(desk_.settings.AkzRule, line);
}

void FiscalDriver::OnTheSide(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& error) {
    // A message that is already in the collected text is not added again, so a failure repeated
    // for ten lines is shown once.
    if (!sideFailure_.contains(error.Text())) sideFailure_ = (sideFailure_ + '\n' + error.Text()).trimmed();
  }
}

QString GoodsText(const Article& goods, int length, const QString& joint) {
  const QString code = QString(goods.ukt).remove(' ');
  // The cut comes after joining, so a long name loses its end while the code in front survives.
  return (code.isEmpty() ? goods.name : code + joint + goods.name).left(length);
}

bool HasTransaction(const TerminalReply& reply) { return ParseNumber(reply.transaction).value_or(0) >= 1; }

}  // namespace pos
