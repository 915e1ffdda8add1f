// The way to a device's driver component, and what becomes of an operation when one of its calls fails.
#pragma once

#include <functional>
#include <optional>

#include "platform/devices/component.h"

namespace pos {

enum class OnFailure {
  Stop,  ///< the operation ends there
  GoOn,  ///< the call is skipped: it gives an empty result and leaves its arguments as they were
};

class DriverLink {
 public:
  using Failure = std::optional<devices::ComponentError>;

  /// Without a component every call fails.
  explicit DriverLink(devices::Component* component) : component_(component) {}

  /// Runs `work`, whose calls fail in that manner, and returns the last failure. Attempts nest: an inner one
  /// keeps its failures to itself.
  Failure Attempt(OnFailure manner, const std::function<void()>& work);
  /// The cashier has been told what is wrong, so the attempt need not tell it again.
  void ForgetFailure() { failure_.reset(); }

  devices::Answer Call(const QString& method, const devices::Arguments& arguments = {});
  devices::Variant Get(const QString& property);
  /// A property that holds an error code; nothing when it cannot be read.
  std::optional<int> Code(const QString& property);
  void Set(const QString& property, const devices::Variant& value);
  void Pause(std::chrono::milliseconds time);

 private:
  void Use(const std::function<void(devices::Component&)>& use);

  devices::Component* component_;
  OnFailure manner_ = OnFailure::Stop;
  Failure failure_;
};

/// "Error 57: нет бумаги"
QString ErrorLine(int number, const QString& description);

}  // namespace pos
