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

}  // namespace bench
