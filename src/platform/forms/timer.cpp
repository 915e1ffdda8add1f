#include "platform/forms/timer.h"

namespace forms {
namespace {

constexpr std::chrono::milliseconds kWhileBusy{50};

}  // namespace

Timer::Timer(Prompts& prompts, Kind kind, std::chrono::milliseconds interval, Handler tick)
    : prompts_(prompts), kind_(kind), interval_(interval), tick_(std::move(tick)) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void Timer::Name(QObject* window, const QString& name) {
  timer_.setParent(window);
  timer_.setObjectName(name);
}

void Timer::Fire() {
  if (prompts_.Busy()) return timer_.start(kWhileBusy);
  kind_ == Kind::Repeating ? Start() : Stop();
  prompts_.Guard(tick_);
}

}  // namespace forms
