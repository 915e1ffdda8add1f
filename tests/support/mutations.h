// Seeded streams of damaged input for the readers of outside data: each reader must take any bytes with a
// clear refusal or a sound result, never a crash.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace support {

/// The files of tests/corpus/`name`: well-formed samples from which the damaged inputs grow.
std::vector<QByteArray> Corpus(const QString& name);

/// Bytes mutated the way a fuzzer mutates them: flipped bits, bytes cut, doubled, swapped or spliced in,
/// numbers made huge or negative, separators and control characters where text was.
class Mutations {
 public:
  explicit Mutations(std::vector<QByteArray> seeds, std::uint32_t seed = Seed());

  QByteArray Next();
  /// A random choice of `count` values below `bound`.
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  std::mt19937& Random() { return random_; }

  /// $DORVANO_FUZZ_SEED, or a fixed one, so that a failure can be repeated.
  static std::uint32_t Seed();
  /// How many inputs each reader gets: $DORVANO_FUZZ_RUNS, or a number that keeps ./test quick.
  static int Runs(int usual = 3000);

 private:
  void Mutate(QByteArray& bytes);

  std::vector<QByteArray> seeds_;
  std::mt19937 random_;
};

/// Runs `read` over the corpus and `runs` mutations of it. The input that makes it fail is printed.
void ForEachMutation(const QString& corpus, const std::function<void(const QByteArray&)>& read,
                     int runs = Mutations::Runs());

}  // namespace support
