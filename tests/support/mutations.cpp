/*
 * Grows damaged input from sample files. A stream picks a sample, applies one to eight random
 * changes and returns the result; all its choices come from one seeded generator, so the same
 * samples, seed and order of calls give the same inputs. ForEachMutation first feeds a reader the
 * untouched samples, then the damaged ones, and stops at the first failure.
 */
#include "support/mutations.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cctype>

#include "platform/system/text_file.h"
#include "support/printing.h"

namespace support {
namespace {

/// What breaks readers: separators, quotes, line ends, NUL and other controls, signs, and bytes that are
/// no UTF-8 or are Cyrillic in Windows-1251.
constexpr const char* kTroublemakers[] = {
    "",  // NUL
    ",",  ";",    "\"",   "'",        "\n",           "\r\n", "\r",  "\t",  "\x1b", "-",   "+", ".",
    " ",  "\xff", "\xc0", "\xd0\xb0", "\xef\xbb\xbf", "=",    "[",   "]",   "{",    "}",   ":", "@",
    "\\", "%",    "e",    "E",        "NULL",         "null", "nan", "inf", "0x",   "\xa0"};
// Many sit at the edge of a type's range: 2147483647 fits a signed 32-bit integer and 2147483648
// does not, while 1E400 is beyond a double.
constexpr const char* kNumbers[] = {"0",
                                    "-1",
                                    "1",
                                    "9",
                                    "2147483647",
                                    "2147483648",
                                    "-2147483648",
                                    "-2147483649",
                                    "32767",
                                    "32768",
                                    "-32769",
                                    "255",
                                    "256",
                                    "999999",
                                    "1000000",
                                    "9223372036854775807",
                                    "1e308",
                                    "1e-308",
                                    "1E400",
                                    "0.0000000001",
                                    "99999999999999999999999999999999999999",
                                    "-0",
                                    "00000000000000000001"};

}  // namespace

std::vector<QByteArray> Corpus(const QString& name) {
  const QDir folder(QStringLiteral(DORVANO_CORPUS) + '/' + name);
  std::vector<QByteArray> samples;
  // Sorted by name, because the order of the samples decides which one a random index picks.
  for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
    samples.push_back(sys::ReadFile(folder.filePath(file)));
  // This marks the test as failed but does not stop it; the caller still gets the empty list.
  if (samples.empty()) ADD_FAILURE() << "no samples in " << folder.path();
  return samples;
}

std::uint32_t Mutations::Seed() {
  bool given = false;
  const std::uint32_t seed = qEnvironmentVariable("DORVANO_FUZZ_SEED").toUInt(&given);
  return given ? seed : 20240305;
}

int Mutations::Runs(int usual) {
  bool given = false;
  const int runs = qEnvironmentVariableIntValue("DORVANO_FUZZ_RUNS", &given);
  return given ? runs : usual;
}

Mutations::Mutations(std::vector<QByteArray> seeds, std::uint32_t seed)
    : seeds_(std::move(seeds)), random_(seed) {
  // Next draws an index below the number of seeds, and Below needs a bound of at least 1.
  if (seeds_.empty()) seeds_.emplace_back();
}

QByteArray Mutations::Next() {
  QByteArray bytes = seeds_[static_cast<size_t>(Below(static_cast<int>(seeds_.size())))];
  for (int steps = 1 + Below(8); steps > 0; --steps) Mutate(bytes);
  return bytes;
}

void Mutations::Mutate(QByteArray& bytes) {
  // A position inside the bytes, or with an extra of 1 also the one after the last, for
  // insertions. For "abc", at() gives 0 to 2 and at(1) gives 0 to 3.
  const auto at = [&](qsizetype extra = 0) {
    return static_cast<qsizetype>(Below(int(bytes.size() + extra)));
  };
  const auto pick = [&](const auto& list) { return QByteArray(list[Below(int(std::size(list)))]); };
  // Empty bytes have no position to change, so they can only get an insertion.
  switch (bytes.isEmpty() ? 0 : Below(9)) {
    case 0: {
      const QByteArray piece = Below(2) ? pick(kTroublemakers) : pick(kNumbers);
      // A NUL ends a C string, so the list can hold it only as "", which becomes a real zero byte
      // here.
      bytes.insert(at(1), piece == "" ? QByteArray(1, '\0') : piece);
      break;
    }
    case 1: {
      const qsizetype where = at();
      // Flips a single bit: with bit 3, "a" (0x61) becomes "i" (0x69).
      bytes[where] = static_cast<char>(bytes[where] ^ (1 << Below(8)));
      break;
    }
    case 2: bytes[at()] = static_cast<char>(Below(256)); break;
    case 3: {
      const qsizetype from = at();
      bytes.remove(from, Below(int(bytes.size() - from)) + 1);
      break;
    }
    case 4: bytes.truncate(at()); break;
    case 5: {
      const qsizetype from = at();
      const QByteArray piece = bytes.mid(from, Below(64) + 1);
      // Three times in four the piece of up to 64 bytes goes in once; otherwise it is repeated 2
      // to 201 times, to test long input.
      bytes.insert(at(1), Below(4) ? piece : piece.repeated(Below(200) + 2));
      break;
    }
    case 6: {
      const QByteArray& other = seeds_[static_cast<size_t>(Below(static_cast<int>(seeds_.size())))];
      if (!other.isEmpty()) bytes = bytes.left(at()) + other.mid(Below(int(other.size())));
      break;
    }
    case 7: {
      // A number in the text becomes another one.
      qsizetype from = at();
      while (from < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[from]))) ++from;
      // Without a digit from here on, both positions are at the end and the new number is
      // appended. A start inside a number replaces only the rest of it.
      qsizetype to = from;
      while (to < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[to]))) ++to;
      bytes.replace(from, to - from, pick(kNumbers));
      break;
    }
    default: bytes.insert(at(1), pick(kTroublemakers));
  }
}

void ForEachMutation(const QString& corpus, const std::function<void(const QByteArray&)>& read, int runs) {
  const std::vector<QByteArray> samples = Corpus(corpus);
  Mutations mutations(samples);
  // Negative runs stand for the samples themselves: with three of them, runs -3, -2 and -1 read
  // samples 2, 1 and 0. They are read even when `runs` is 0.
  for (int run = -static_cast<int>(samples.size()); run < runs; ++run) {
    const QByteArray input = run < 0 ? samples[static_cast<size_t>(-run - 1)] : mutations.Next();
    SCOPED_TRACE(testing::PrintToString(input));
    read(input);
    if (testing::Test::HasFailure()) return;  // one input is enough to look at
  }
}

}  // namespace support
