/*
 * Packs each row of a query result into one piece of memory and decodes its cells only when they
 * are asked for. Append writes a row into space from Allocate, Row finds a cell in it by the
 * stored offsets, and Field converts the cell's text to a number or a date. Rows and fields are
 * views into the recordset's blocks and own nothing.
 */
#include "platform/db/recordset.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/db/error.h"
#include "platform/values/code_pages.h"

namespace db {
namespace {

using Word = std::uint16_t;
// The top bit of an end offset marks NULL. That leaves 15 bits for the offset, so the text of a
// row is limited to 32767 bytes.
constexpr Word kNullMark = 0x8000;
constexpr Word kOffsetMask = 0x7FFF;
constexpr size_t kFirstBlockSize = 1024;
constexpr size_t kMostBlockDoublings = 10;

// Rows follow each other at any address, odd ones included, so words are copied rather than read
// through a pointer.
Word WordAt(const char* packed, size_t index) {
  Word word = 0;
  std::memcpy(&word, packed + index * sizeof word, sizeof word);
  return word;
}

void PutWord(char* packed, size_t index, size_t value) {
  const auto word = static_cast<Word>(value);
  std::memcpy(packed + index * sizeof word, &word, sizeof word);
}

}  // namespace

QString Field::Text() const { return FromCp1251({bytes_.data(), static_cast<qsizetype>(bytes_.size())}); }

Decimal Field::Number() const {
  if (bytes_.empty()) return {};
  if (const std::optional<Decimal> number = Decimal::FromChars(bytes_)) return *number;
  throw Error(QString("Вместо числа записано '%1'").arg(Text()));
}

std::int64_t Field::Int64() const {
  std::int64_t whole = 0;
  const auto [end, failure] = std::from_chars(bytes_.begin(), bytes_.end(), whole);
  // "12" is taken directly. "12.5" stops at the point and goes through Number to become 12, and
  // NULL also goes there and becomes 0.
  return failure == std::errc() && end == bytes_.end() ? whole : Number().ToScaled(0, Rounding::HalfEven);
}

QDateTime Field::DateTime() const {
  // "2010-12-31 08:05:00", or its first ten characters
  const auto part = [this](size_t at, size_t length) {
    // A part beyond the end of the text is 0, so a date of ten characters gets the time 00:00:00.
    return at + length <= bytes_.size() ? Field(bytes_.substr(at, length)).Int() : 0;
  };
  const QDate date(part(0, 4), part(5, 2), part(8, 2));
  return date.isValid() ? QDateTime(date, QTime(part(11, 2), part(14, 2), part(17, 2))) : QDateTime();
}

Field Row::operator[](int column) const {
  const size_t count = WordAt(packed_, 0);
  const auto index = static_cast<size_t>(column);
  if (index >= count) throw std::out_of_range("no such column");
  const Word end = WordAt(packed_, index + 1);
  if (end & kNullMark) return {};
  // The start is the end of the cell before, whose NULL mark must be masked off. The cells "ab",
  // NULL, "c" have the ends 2, 2 with the mark, and 3, so "c" runs from 2 to 3.
  const size_t start = index == 0 ? 0 : WordAt(packed_, index) & kOffsetMask;
  return Field({packed_ + (count + 1) * sizeof(Word) + start, end - start});
}

void Recordset::Append(std::span<const std::string_view> cells) {
  size_t textSize = 0;
  for (const std::string_view cell : cells) textSize += cell.size();
  if (textSize > kOffsetMask) throw Error("Слишком длинная запись");

  const size_t headerSize = (cells.size() + 1) * sizeof(Word);
  char* const packed = Allocate(headerSize + textSize);
  PutWord(packed, 0, cells.size());
  size_t end = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    std::ranges::copy(cells[i], packed + headerSize + end);
    end += cells[i].size();
    PutWord(packed, i + 1, cells[i].data() ? end : end | kNullMark);
  }
  rows_.emplace_back(packed);
}

char* Recordset::Allocate(size_t size) {
  if (spare_.size() < size) {
    // Blocks grow from 1 KiB, doubling up to 1 MiB, and a longer row gets a block of its own size.
    // A row must lie in one piece, so the rest of the previous block is given up.
    const size_t blockSize = std::max(size, kFirstBlockSize << std::min(blocks_.size(), kMostBlockDoublings));
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
    spare_ = {blocks_.back().get(), blockSize};
  }
  char* const start = spare_.data();
  spare_ = spare_.subspan(size);
  return start;
}

}  // namespace db
