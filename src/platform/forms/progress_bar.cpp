#include "platform/forms/progress_bar.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace forms {

Progress ProgressOn(QProgressBar* bar, Prompts& prompts) {
  constexpr int kSteps = 1000;
  constexpr std::chrono::milliseconds kBetweenPaints{50};
  bar->setRange(0, kSteps);
  bar->setValue(0);
  return [=, &prompts, nextPaint = QDeadlineTimer()](std::int64_t done, std::int64_t total) mutable {
    if (done < total && !nextPaint.hasExpired()) return;
    bar->setValue(done < total ? static_cast<int>(done * kSteps / total) : kSteps);
    const Prompts::Hold hold(prompts);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    nextPaint.setRemainingTime(kBetweenPaints);
  };
}

}  // namespace forms
