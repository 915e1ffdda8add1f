/*
 * Turns a program's calls on driver components into text, records them and answers them by the
 * test's rules. The components made here hand their calls back to the ScriptedComponents that made
 * them, so they share one record and one list of rules. A call is recorded first, then matched
 * against the rules, and only then answered, so a rule must be given before the call it is meant
 * for.
 */
#include "support/scripted_components.h"

namespace support {
namespace {

using devices::Request;
using devices::Variant;

QString Describe(const Variant& value) {
  const QString prefix = value.ByReference() ? "&" : "";
  switch (value.GetType()) {
    using enum Variant::Type;
    case Boolean: return prefix + (value.IsTrue() ? "true" : "false");
    case Byte: return prefix + value.Text() + 'b';
    case Long: return prefix + value.Text() + 'L';
    case Single: return prefix + value.Text() + 'f';
    case Double: return prefix + value.Text() + 'd';
    case Currency: return prefix + value.Text() + 'c';
    case Date: return prefix + '#' + value.Text();
    case String: return prefix + '\'' + value.Text() + '\'';
    default: return prefix + value.Text();
  }
}

QString Describe(const Request& request) {
  QStringList arguments;
  for (const Variant& argument : request.arguments) arguments << Describe(argument);
  if (request.kind == Request::Kind::Get) return request.member + '?';
  // A Set request must carry its value as the first argument.
  if (request.kind == Request::Kind::Set) return request.member + '=' + arguments.first();
  return request.member + '(' + arguments.join(", ") + ')';
}

}  // namespace

// Holds only a reference, so the ScriptedComponents must outlive the components it has made.
class ScriptedComponents::StandIn : public devices::Component {
 public:
  explicit StandIn(ScriptedComponents& owner) : owner_(owner) {}

  void Pause(std::chrono::milliseconds time) override {
    owner_.calls_ << "pause " + QString::number(time.count());
  }
  devices::Answer Exchange(const Request& request) override { return owner_.Play(request); }

 private:
  ScriptedComponents& owner_;
};

std::unique_ptr<devices::Component> ScriptedComponents::Create(const QString& identifier) {
  // Thrown before the identifier is noted, so `created` lists no component that could not be made.
  if (!installed) throw devices::ComponentError(devices::ComponentError::kAbsent, "нет драйвера");
  created << identifier;
  return std::make_unique<StandIn>(*this);
}

void ScriptedComponents::When(const QString& pattern, Script script, int skipped) {
  rules_.push_back({pattern, std::move(script), skipped});
}

void ScriptedComponents::Returns(const QString& pattern, const Variant& result, int skipped) {
  When(
      pattern, [result](devices::Answer& answer) { answer.result = result; }, skipped);
}

void ScriptedComponents::Writes(const QString& pattern, size_t position, const Variant& value) {
  When(pattern, [position, value](devices::Answer& answer) { answer.arguments.at(position) = value; });
}

void ScriptedComponents::Fails(const QString& pattern, int skipped) {
  When(
      pattern, [](devices::Answer&) { throw devices::ComponentError(57, "нет бумаги"); }, skipped);
}

devices::Answer ScriptedComponents::Play(const Request& request) {
  const QString call = Describe(request);
  calls_ << call;
  Script script;
  for (Rule& rule : rules_) {
    // The count drops only when the pattern matches, and it drops even if a later rule wins. With
    // `skipped` = 2 the matching calls find 2, 1 and 0, so the third is the first to be answered.
    if (call.contains(rule.pattern) && rule.skipped-- <= 0) script = rule.script;
  }
  devices::Answer answer{request.kind == Request::Kind::Get ? Variant(0) : Variant(true), request.arguments};
  if (script) script(answer);
  return answer;
}

}  // namespace support
