// Driver components: the outside programs that work fiscal printers and scales, called by member name.
#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/devices/variant.h"

namespace devices {

using Arguments = std::vector<Variant>;

struct Request {
  enum class Kind { Call, Get, Set };

  Kind kind = Kind::Call;
  QString member;
  Arguments arguments;  ///< of Set: the new value
};

struct Answer {
  Variant result;
  Arguments arguments;  ///< all of the call's, those by reference as the component left them
};

/// Every call waits for its answer, and throws ComponentError when it fails.
class Component {
 public:
  virtual ~Component() = default;

  Answer Call(const QString& method, Arguments arguments = {}) {
    return Exchange({Request::Kind::Call, method, std::move(arguments)});
  }
  Variant Get(const QString& property) { return Exchange({Request::Kind::Get, property}).result; }
  void Set(const QString& property, const Variant& value) {
    Exchange({Request::Kind::Set, property, {value}});
  }

  /// Gives the device time between two calls.
  virtual void Pause(std::chrono::milliseconds time) = 0;
  virtual Answer Exchange(const Request& request) = 0;
};

class Components {
 public:
  virtual ~Components() = default;

  /// Throws ComponentError when there is no such component.
  virtual std::unique_ptr<Component> Create(const QString& identifier) = 0;
};

}  // namespace devices
