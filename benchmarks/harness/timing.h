// Timing a piece of work.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace bench {

using Duration = std::chrono::duration<double, std::milli>;
using Work = std::function<void()>;

/// Enough for work of a second; ask for more where it takes milliseconds.
inline constexpr int kUsualRuns = 5;

/// One run.
Duration Time(const Work& work);

/// The middle one of `times`.
Duration Middle(std::vector<Duration> times);

/// The median of `runs` calls, after one more that warms up. `sample` prepares, returns Time() of the part
/// that counts, and cleans up.
Duration MedianOf(const std::function<Duration()>& sample, int runs = kUsualRuns);

/// The same for work that counts as a whole.
Duration Median(const Work& work, int runs = kUsualRuns);

/// Two samples taken in turn, and what they came to.
struct Medians {
  Duration measured;
  Duration bare;  ///< the other sample's
  /// The median of the ratios of each run of `measured` to the run of the other taken beside it, which a
  /// pause of the machine during one pair moves no more than that pair.
  double ratio = 0;
};
/// The medians of `sample` and of `other`, their runs taken in turn after one warm-up of each, so that
/// whatever the machine does meanwhile falls on both alike.
Medians InTurn(const std::function<Duration()>& sample, const std::function<Duration()>& other,
               int runs = kUsualRuns);

}  // namespace bench
