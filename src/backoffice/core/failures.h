// How the back office words a failure.
#pragma once

#include <QString>

#include <functional>

#include "platform/values/error.h"

namespace backoffice {

/// The headline of a failure to read the main window's lists.
inline constexpr const char* kListFailure = "Неправильно введена дата!";

/// The headline, and below it what really went wrong.
inline QString WithReason(const QString& headline, const Error& error) {
  return error.Text() == headline ? headline : headline + '\n' + error.Text();
}

/// Runs `work`; what it throws comes out under kListFailure.
inline void ReportAsListFailure(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& error) {
    throw Error(WithReason(kListFailure, error));
  }
}

}  // namespace backoffice
