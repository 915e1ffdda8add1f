/*
 * Runs driver calls under a failure policy that Attempt sets and Use applies. Call, Get, Code and
 * Set all go through Use, which either lets a ComponentError fly up to the enclosing Attempt or
 * notes it in failure_ and carries on. Outside an Attempt the manner is Stop, so the error reaches
 * the caller.
 */
#include "pos/fiscal/driver_link.h"

#include <QScopedValueRollback>

namespace pos {

using devices::Component;
using devices::ComponentError;

DriverLink::Failure DriverLink::Attempt(OnFailure manner, const std::function<void()>& work) {
  const QScopedValueRollback outerManner(manner_, manner);
  const QScopedValueRollback outerFailure(failure_, Failure());
  try {
    work();
  } catch (const ComponentError& error) {
    return error;
  }
  // The result is copied before the two rollbacks restore the outer values, so it is this
  // attempt's failure that is returned.
  return failure_;
}

void DriverLink::Use(const std::function<void(Component&)>& use) {
  try {
    if (!component_) throw ComponentError(ComponentError::kAbsent, "Драйвер не запущен");
    use(*component_);
  } catch (const ComponentError& error) {
    if (manner_ == OnFailure::Stop) throw;
    // A later failure overwrites an earlier one, so after three failed calls Attempt returns the
    // third.
    failure_ = error;
  }
}

devices::Answer DriverLink::Call(const QString& method, const devices::Arguments& arguments) {
  devices::Answer answer{{}, arguments};
  Use([&](Component& component) { answer = component.Call(method, arguments); });
  return answer;
}

devices::Variant DriverLink::Get(const QString& property) {
  devices::Variant value;
  Use([&](Component& component) { value = component.Get(property); });
  return value;
}

std::optional<int> DriverLink::Code(const QString& property) {
  std::optional<int> code;
  Use([&](Component& component) { code = component.Get(property).Int(); });
  return code;
}

void DriverLink::Set(const QString& property, const devices::Variant& value) {
  Use([&](Component& component) { component.Set(property, value); });
}

void DriverLink::Pause(std::chrono::milliseconds time) {
  if (component_) component_->Pause(time);
}

QString ErrorLine(int number, const QString& description) {
  return "Error " + QString::number(number) + ": " + description;
}

}  // namespace pos
