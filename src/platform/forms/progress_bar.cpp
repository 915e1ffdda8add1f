#include "platform/forms/progress_bar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <climits>

namespace forms {

namespace {

constexpr std::chrono::milliseconds kBetweenPaints{50};

/// Lets the window show what has changed, some times a second and at the end.
class Painting {
 public:
  explicit Painting(Prompts& prompts) : prompts_(prompts) {}

  bool Due(std::int64_t done, std::int64_t total) const { return done >= total || next_.hasExpired(); }
  void Now() {
    const Prompts::Hold hold(prompts_);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    next_.setRemainingTime(kBetweenPaints);
  }

 private:
  Prompts& prompts_;
  QDeadlineTimer next_;
};

int Fitted(std::int64_t count) { return static_cast<int>(std::clamp<std::int64_t>(count, 0, INT_MAX)); }

}  // namespace

Progress ProgressOn(QProgressBar* bar, Prompts& prompts) {
  constexpr int kSteps = 1000;
  bar->setRange(0, kSteps);
  bar->setValue(0);
  return [=, painting = Painting(prompts)](std::int64_t done, std::int64_t total) mutable {
    if (!painting.Due(done, total)) return;
    bar->setValue(done < total ? static_cast<int>(done * kSteps / total) : kSteps);
    painting.Now();
  };
}

Progress CountOn(QProgressBar* bar, Prompts& prompts) {
  bar->setValue(0);
  return [=, painting = Painting(prompts)](std::int64_t done, std::int64_t total) mutable {
    if (bar->maximum() != Fitted(total)) bar->setMaximum(Fitted(total));
    bar->setValue(Fitted(done));
    if (painting.Due(done, total)) painting.Now();
  };
}

}  // namespace forms
