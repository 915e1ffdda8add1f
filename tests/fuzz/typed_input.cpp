// libFuzzer target: typed numbers and dates, which must read back as they are written.

#include <cstdlib>

#include "platform/values/dates.h"
#include "platform/values/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const std::optional<Decimal> number = ParseNumber(text)) {
    if (ParseNumber(FormatGeneral(*number)) != number) std::abort();
    ParseInteger(text);
  }
  if (const std::optional<QDateTime> moment = ParseDateTime(text)) {
    if (ParseDateTime(FormatDateTime(*moment)) != moment) std::abort();
  }
  return 0;
}
