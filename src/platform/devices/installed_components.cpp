/*
 * Runs each driver component as a child process and exchanges lines of JSON with it over standard
 * input and output. Create starts the program, Exchange writes one request and waits for one line,
 * and ReadAnswerLine turns that line into an Answer or a ComponentError. Lines carry no number
 * that ties an answer to its request, so they are matched by order alone: at most one answer may
 * be owed, and a process that breaks this order is stopped.
 */
#include "platform/devices/installed_components.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <thread>

#include "platform/system/settings_file.h"
#include "platform/values/number_text.h"

namespace devices {
namespace {

using std::chrono::milliseconds;
using Type = Variant::Type;

constexpr milliseconds kUsualTimeLimit{60'000};
constexpr int kTimeToEndMs = 1000;
constexpr qint64 kLongestAnswer = 1 << 20;
constexpr double kLargestNumber = 1e15;

QJsonObject ToJson(const Variant& value) {
  // The type's value is the index here, so the names must stand in the order of the enumerators.
  // JSON has a single kind of number, hence the type sent beside each value.
  constexpr const char* kTypeNames[] = {"empty",  "boolean", "byte",     "integer", "long",
                                        "single", "double",  "currency", "date",    "string"};
  QJsonObject json{{"type", kTypeNames[static_cast<int>(value.GetType())]}};
  switch (value.GetType()) {
    case Type::Empty: json["value"] = QJsonValue::Null; break;
    case Type::Boolean: json["value"] = value.IsTrue(); break;
    case Type::Date:
    case Type::String: json["value"] = value.Text(); break;
    default: json["value"] = value.Number().ToDouble();
  }
  if (value.ByReference()) json["ref"] = true;
  return json;
}

QByteArray ToLine(const Request& request) {
  QJsonArray arguments;
  for (const Variant& argument : request.arguments) arguments << ToJson(argument);
  QJsonObject json;
  switch (request.kind) {
    case Request::Kind::Call: json = {{"call", request.member}, {"args", arguments}}; break;
    case Request::Kind::Get: json = {{"get", request.member}}; break;
    // Set puts the new value in as the only argument, so a Set request must hold at least one.
    case Request::Kind::Set: json = {{"set", request.member}, {"to", arguments.at(0)}}; break;
  }
  // Compact JSON escapes line breaks inside strings, so the only one in the output is the one that
  // ends the request.
  return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
}

// Arrays and objects are refused, as are numbers beyond the limit. Nine decimals are kept, so
// 0.30000000000000004 becomes 0.3.
Variant FromJson(const QJsonValue& json) {
  if (json.isNull()) return {};
  if (json.isBool()) return json.toBool();
  if (json.isString()) return json.toString();
  if (!json.isDouble() || std::abs(json.toDouble()) > kLargestNumber) throw ComponentError::Nonsense();
  // A device's arithmetic leaves noise far below anything that it measures.
  return Double(Decimal::FromChars(QByteArray::number(json.toDouble(), 'f', 9).toStdString()).value());
}

Answer ToAnswer(const QJsonObject& json, const Request& request) {
  if (json.contains("error")) throw ComponentError(json["error"].toInt(), json["text"].toString());
  Answer answer{FromJson(json["result"]), request.arguments};
  const QJsonArray changed = json["args"].toArray();
  qsizetype position = 0;
  for (Variant& argument : answer.arguments) {
    const QJsonValue value = changed.at(position++);
    // Only arguments passed by reference take a new value, found at the same position in "args".
    // Where that is missing or null, the argument stays as it was sent.
    if (argument.ByReference() && !value.isUndefined() && !value.isNull()) argument = FromJson(value);
  }
  return answer;
}

std::optional<QJsonObject> AnswerObject(const QByteArray& line) {
  QJsonObject json = QJsonDocument::fromJson(line).object();
  // A line that does not parse, or is no object, gives an empty object and fails here as well.
  if (!json.contains("result") && !json.contains("error")) return std::nullopt;
  return json;
}

// One running driver. Once its process has ended or been stopped it is not started again, and
// further exchanges throw.
class ChildProcess : public Component {
 public:
  ChildProcess(const QString& program, const QString& folder, milliseconds timeLimit)
      : timeLimit_(timeLimit) {
    process_.setWorkingDirectory(folder);
    // The driver's error output goes to this program's own, so only its standard output is read
    // for answers.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, {});
    if (!process_.waitForStarted()) throw ComponentError(ComponentError::kAbsent, "Нет драйвера " + program);
  }

  ~ChildProcess() override {
    // The end of its input tells the driver to finish. It has a second to do so before it is
    // killed.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kTimeToEndMs)) Stop();
  }

  void Pause(milliseconds time) override { std::this_thread::sleep_for(time); }

  // While an answer is owed, ReadLine with no patience throws a timeout if it has not come. If it
  // has come, it is dropped, because its call has already failed, and the new request goes out.
  Answer Exchange(const Request& request) override {
    // A component that is late, say while the paper is changed, gets no further call until it has answered.
    // Those calls fail at once, so a receipt waits out the time limit only once.
    if (answerOwed_ && !AnswerObject(ReadLine(milliseconds(0)))) StopForNonsense();
    if (process_.state() != QProcess::Running) throw Ended();
    // Nothing is owed at this point, so waiting bytes belong to no request and would be taken for
    // the answer to this one.
    if (process_.bytesAvailable() > 0) StopForNonsense();
    process_.write(ToLine(request));
    // Set before the wait, so that a timeout leaves it standing. ReadLine clears it once a line
    // has come.
    answerOwed_ = true;
    // An error reported by the driver is thrown from here. Its line has been read by then, so the
    // next call can go ahead.
    std::optional<Answer> answer = ReadAnswerLine(ReadLine(timeLimit_), request);
    if (!answer) StopForNonsense();
    return *std::move(answer);
  }

 private:
  static ComponentError Ended() { return {ComponentError::kEnded, "Драйвер завершил работу"}; }

  QByteArray ReadLine(milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    // A complete line is looked for before anything else, so the last answer of a driver that has
    // since ended still counts. The deadline is noted after each wait but acted on only after
    // another look, so a line that arrives at the last moment is not lost.
    for (bool expired = false; !process_.canReadLine(); expired = deadline.hasExpired()) {
      if (process_.state() != QProcess::Running) throw Ended();
      // Bounds the memory taken by output that never ends its line.
      if (process_.bytesAvailable() > kLongestAnswer) StopForNonsense();
      if (expired) throw ComponentError(ComponentError::kTimedOut, "Драйвер не отвечает");
      // At least one millisecond, so that even a call without patience gives bytes already sent a
      // chance to be picked up.
      process_.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
    }
    answerOwed_ = false;
    return process_.readLine();
  }

  /// After a line that is no answer, nobody can tell which call a later line belongs to.
  [[noreturn]] void StopForNonsense() {
    Stop();
    // Lines left in the buffer would still be returned by ReadLine. With them gone, later calls
    // find the process ended.
    process_.readAll();
    throw ComponentError::Nonsense();
  }

  void Stop() {
    process_.kill();
    process_.waitForFinished(kTimeToEndMs);
  }

  QProcess process_;
  milliseconds timeLimit_;
  bool answerOwed_ = false;
};

milliseconds TimeLimit(const sys::SettingsFile& settings) {
  constexpr int kLongestSeconds = 3600;
  const std::optional<Decimal> seconds = ParseNumber(settings.Text("drivers/timeout"));
  if (!seconds || *seconds <= 0 || *seconds > kLongestSeconds) return kUsualTimeLimit;
  // Fractions of a second count: "2.5" gives 2500 milliseconds. Text that is no number, zero, a
  // negative number or more than an hour gives the usual limit instead.
  return milliseconds(seconds->ToScaled(3, Rounding::HalfEven));
}

}  // namespace

// Nothing means that the line is no answer at all, while an error that the component reports is
// thrown.
std::optional<Answer> ReadAnswerLine(const QByteArray& line, const Request& request) {
  const std::optional<QJsonObject> json = AnswerObject(line);
  if (!json) return std::nullopt;
  return ToAnswer(*json, request);
}

// The settings are read at each call, so a changed time limit applies to components created
// afterwards.
std::unique_ptr<Component> InstalledComponents::Create(const QString& identifier) {
  return std::make_unique<ChildProcess>(home_.Path("drivers/" + identifier), home_.Root(),
                                        TimeLimit(sys::SettingsFile(home_)));
}

}  // namespace devices
