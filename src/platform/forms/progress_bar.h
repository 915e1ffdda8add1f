// A progress bar that moves while the window's own thread is doing the work.
#pragma once

#include <QProgressBar>

#include "platform/forms/prompts.h"
#include "platform/values/progress.h"

namespace forms {

/// Progress that is painted on `bar` some times a second. Keys, clicks and timers wait until the work is
/// done.
Progress ProgressOn(QProgressBar* bar, Prompts& prompts);
/// The same with the work's own count on `bar`: its maximum is the total and its value what is done, each
/// value as it comes. The bar draws only what a pixel shows.
Progress CountOn(QProgressBar* bar, Prompts& prompts);

}  // namespace forms
