#include "pos/fiscal/fiscal_printer.h"

#include <utility>

#include "platform/values/number_text.h"

// No driver type is supported yet, so a configured fiscal printer is always one that is not connected.

namespace pos {

void FiscalPrinter::OpenFiscalPrinter() {
  if (desk_.settings.FiskType > 0 && !std::exchange(FiskOpened, true))
    desk_.Alert("Нет связи с фискальным принтером");
}

void FiscalPrinter::Close() {}

void FiscalPrinter::PrintChekFisk(const Sale& sale, const Lines&, bool) {
  if (desk_.settings.FiskType > 0 && !sale.payment.NonFisk) desk_.Alert("Фискальный принтер ОТКЛЮЧЕН!");
}

void FiscalPrinter::DisplayText(const QString&, const QString&, bool) {}

void FiscalPrinter::DisplayTotal(Money due) {
  DisplayText("ИТОГО:   " + FormatNumber(due), "СПАСИБО ЗА ПОКУПКУ!", false);
}

void FiscalPrinter::SoundFisk() {}

}  // namespace pos
