/*
 * Reads the first line of each file through one parser that takes all the numbers or none. Printer
 * and tare options quietly fall back to their defaults, while a terminal file that is there but
 * wrong stops with an error.
 */
#include "pos/core/install_files.h"

#include <QFile>

#include <limits>

#include "common/shop_settings.h"
#include "platform/system/text_file.h"
#include "platform/values/number_text.h"

namespace pos {
namespace {

/// The numbers of the file's first line, or `otherwise` unless it has enough of them, all from 0 to
/// `highest`.
template <size_t count>
std::array<int, count> ReadNumbers(const QString& path, int highest,
                                   const std::array<int, count>& otherwise) {
  if (!QFile::exists(path)) return otherwise;
  const QStringList fields = sys::ReadLines(path).value(0).split(',');
  std::array<int, count> numbers{};
  for (size_t i = 0; i < count; ++i) {
    // A missing or unreadable field becomes -1 and fails the range test below, so "3,x" gives
    // `otherwise` as a whole. Fields beyond `count` are ignored.
    numbers[i] = ParseInteger(fields.value(static_cast<qsizetype>(i))).value_or(-1);
    if (numbers[i] < 0 || numbers[i] > highest) return otherwise;
  }
  return numbers;
}

}  // namespace

bool TerminalNumbers::Valid() const {
  const auto exists = [](int table) { return table >= 1 && table <= common::kLastTerminal; };
  return exists(terminal) && exists(reserve) && terminal != reserve;
}

TerminalNumbers ReadTerminalNumbers(const sys::InstallFolder& home, const BuiltInConfig& config) {
  const QString path = home.Path(kTerminalFile);
  TerminalNumbers numbers{config.Number(ResourceConfig::Terminal),
                          config.Number(ResourceConfig::ReserveTable)};
  if (QFile::exists(path)) {
    // The fallback here is two zeros, which Valid refuses, so a damaged file never lets the
    // built-in numbers through. A file with "5,5" parses but fails there too.
    const auto [terminal, reserve] = ReadNumbers<2>(path, common::kLastTerminal, {});
    numbers = {terminal, reserve};
  }
  if (!numbers.Valid())
    throw Error("Номера терминала и резервного чека должны быть разными, от 1 до 24!\n" + path);
  return numbers;
}

PrinterOptions ReadPrinterOptions(const sys::InstallFolder& home) {
  // One value above 255 discards the whole line, not just that element.
  return ReadNumbers(home.Path(kPrinterOptionsFile), 0xFF,
                     PrinterOptions{0, 27, 116, 7, 29, 86, 1, 27, 33, 16, 0, 0, 29, 107, 3, 0, 0});
}

TareOptions ReadTareOptions(const sys::InstallFolder& home) {
  return ReadNumbers(home.Path(kTareFile), std::numeric_limits<int>::max(), TareOptions{});
}

}  // namespace pos
