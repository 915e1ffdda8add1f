// libFuzzer target: the reader of the spreadsheet converter's output.

#include <cstdlib>

#include "platform/system/sheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kColumns = 11;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  sys::ReadSheetCsv(bytes, kColumns, [](const QStringList& cells) {
    if (cells.size() != kColumns) std::abort();
    return true;
  });
  return 0;
}
