/*
 * Measures work by the steady clock, which setting the system time cannot disturb, and reduces
 * repeated samples to medians after discarding the first.
 */
#include "harness/timing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

Duration Time(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

// An even count gives the upper middle: of four times, the third smallest. An empty list throws.
Duration Middle(std::vector<Duration> times) {
  std::ranges::sort(times);
  return times.at(times.size() / 2);
}

Duration MedianOf(const std::function<Duration()>& sample, int runs) {
  sample();
  std::vector<Duration> times(static_cast<size_t>(runs));
  std::ranges::generate(times, sample);
  return Middle(std::move(times));
}

Duration Median(const Work& work, int runs) {
  return MedianOf([&] { return Time(work); }, runs);
}

Medians InTurn(const std::function<Duration()>& sample, const std::function<Duration()>& other, int runs) {
  std::vector<Duration> measured, others;
  std::vector<double> ratios;
  for (int i = 0; i <= runs; ++i) {
    const Duration one = sample();
    const Duration beside = other();
    if (i == 0) continue;  // each side's first run warms up
    measured.push_back(one);
    others.push_back(beside);
    ratios.push_back(one / beside);
  }
  // Sorted apart from the times, so the ratio may differ from measured / bare: pairs 10/5, 30/10
  // and 12/12 give 2, their medians 12/10.
  std::ranges::sort(ratios);
  return {Middle(std::move(measured)), Middle(std::move(others)), ratios.at(ratios.size() / 2)};
}

}  // namespace bench
