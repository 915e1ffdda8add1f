// The rows of the table that ./bench prints. A row enters the table by being declared at namespace scope.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "harness/shops.h"
#include "harness/timing.h"

namespace bench {

/// A row's columns.
struct Result {
  QString figure;
  QString ratio;
  QString limit;
  bool within = false;
  /// False for a figure shown beside the rows that judge it, under no limit of its own.
  bool judged = true;
};

/// `measured` may take `limit` times as long as `baseline`.
Result Compare(Duration measured, Duration baseline, double limit);
/// The same for runs taken in turn, by the median of their pairs' ratios.
Result Compare(const Medians& medians, double limit);
/// For a limit that is no ratio: AtMost(megabytes, 250, "MB").
Result AtMost(double figure, double limit, const QString& unit = {});
/// A figure under no limit: Shown(milliseconds, "ms").
Result Shown(double figure, const QString& unit = {});

class Row {
 public:
  Row(const char* rowName, std::function<Result(Shops&)> measure);
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;
  virtual ~Row() = default;

  /// In the order of their files' names, then of their declarations.
  static const std::vector<const Row*>& All();

  const QString name;
  const std::function<Result(Shops&)> Measure;
};

/// The peak resident size of a new process that does nothing but play `scenario` on the large shop.
class MemoryRow : public Row {
 public:
  /// The argument that makes the bench that process; the row's name follows it.
  static constexpr const char* kPlayOption = "play";

  MemoryRow(const char* rowName, int limitMegabytes, std::function<void(support::Shop&)> scenario);

  /// That process's part.
  void Play() const;

 private:
  double PeakMegabytes(const support::Shop& shop) const;

  std::function<void(support::Shop&)> scenario_;
};

}  // namespace bench
