// A stand-in for every driver component: it records the calls and answers as the test's script says.
#pragma once

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include "platform/devices/component.h"

namespace support {

/// Calls are recorded as text:
///   Sale_(&1, 'text', true, 7b, 7L, 1.5f, 1.5d, 1.5c, #2024-03-01)   & by reference; a bare number is an
///   Integer LastError?    DeviceEnabled=true    pause 200
/// Unless the script says otherwise, a method returns true and changes no argument, and a property reads 0.
class ScriptedComponents : public devices::Components {
 public:
  using Script = std::function<void(devices::Answer&)>;

  std::unique_ptr<devices::Component> Create(const QString& identifier) override;

  // Each of these holds for the calls whose text contains `pattern`, once `skipped` of them have gone by. Of
  // several that match, the one given last holds.
  void When(const QString& pattern, Script script, int skipped = 0);
  void Returns(const QString& pattern, const devices::Variant& result, int skipped = 0);
  /// The component writes `value` into the argument at that position.
  void Writes(const QString& pattern, size_t position, const devices::Variant& value);
  /// The call raises error 57, "нет бумаги". An empty pattern fails every call.
  void Fails(const QString& pattern, int skipped = 0);
  void ForgetScript() { rules_.clear(); }

  /// The calls since the last time, to whichever component.
  QStringList TakeCalls() { return std::exchange(calls_, {}); }

  bool installed = true;
  QStringList created;  ///< identifiers

 private:
  class StandIn;
  struct Rule {
    QString pattern;
    Script script;
    int skipped = 0;
  };

  devices::Answer Play(const devices::Request& request);

  std::vector<Rule> rules_;
  QStringList calls_;
};

}  // namespace support
