/*
 * Small shell scripts play the drivers here. The fixture writes one into the drivers folder and
 * creates the component of that name, and the tests then compare the JSON lines the script was
 * sent, the answers read from its output and the error numbers raised when it exits, babbles or
 * hangs. A script with a fixed series of answers depends on the test making its calls in the same
 * order.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "platform/devices/installed_components.h"
#include "platform/system/text_file.h"
#include "support/test_machine.h"
#include "support/user.h"

namespace {

using namespace devices;
using namespace support;

class InstalledDriver : public testing::Test {
 protected:
  // The file's name is the name the component is created by, and the execute bit must be set
  // before Create. A second Start in the same test writes over the earlier script.
  std::unique_ptr<Component> Start(const QByteArray& script) {
    const QString path = pc.home.Path("drivers/Test.Driver");
    QDir().mkpath(pc.home.Path("drivers"));
    sys::WriteFile(path, "#!/bin/sh\n" + script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return components.Create("Test.Driver");
  }

  /// 0 when `call` does not fail.
  static int ErrorOf(const std::function<void()>& call) {
    // Only ComponentError turns into a number; any other exception escapes and fails the test.
    try {
      call();
      return 0;
    } catch (const ComponentError& error) {
      return error.Number();
    }
  }

  // Must stay above `components`, which is built from pc.home.
  TestMachine pc{"", ""};
  InstalledComponents components{pc.home};
};

TEST_F(InstalledDriver, GetsOneLineForEachCallAndAnswersWithOne) {
  auto driver = Start(R"(
      answer() { read -r line; printf '%s\n' "$line" >> heard; printf '%s\n' "$1"; }
      answer '{"result":true,"args":["0;сумма;",null,99]}'
      answer '{"result":0.30000000000000004}'
      answer '{"error":107,"text":"занято"}'
      answer '{"result":null}')");

  // The answer's args are matched by place: the first replaces the text, null leaves 12345,67 as
  // sent, 99 is ignored because Byte(7) is no reference, and the date has no entry at all.
  const Answer answer = driver->Call(
      "Sale_", {Ref("Чай \"Ёж\"\n"), Ref(Double(Number("12345,67"))), Byte(7), QDate(2024, 3, 1)});
  EXPECT_TRUE(answer.result.IsTrue());
  EXPECT_EQ(answer.arguments[0].Text(), "0;сумма;");
  EXPECT_EQ(answer.arguments[1].Number(), Number("12345,67"));
  EXPECT_EQ(answer.arguments[2].Int(), 7) << "it went by value";
  EXPECT_EQ(driver->Get("Weight").Number(), Number("0,3"));
  EXPECT_EQ(ErrorOf([&] { driver->Set("DeviceEnabled", true); }), 107);
  EXPECT_TRUE(driver->Call("Done", {Byte(300), 70000}).result.IsEmpty());

  // A line end inside a text goes out as a space, so a request stays one line. Byte(300) is over
  // 255 and goes as an integer; 70000 is over 32767 and goes as a long.
  EXPECT_EQ(QString::fromUtf8(sys::ReadFile(pc.home.Path("heard"))),
            R"({"args":[{"ref":true,"type":"string","value":"Чай \"Ёж\" "},)"
            R"({"ref":true,"type":"double","value":12345.67},{"type":"byte","value":7},)"
            R"({"type":"date","value":"2024-03-01"}],"call":"Sale_"}
{"get":"Weight"}
{"set":"DeviceEnabled","to":{"type":"boolean","value":true}}
{"args":[{"type":"integer","value":300},{"type":"long","value":70000}],"call":"Done"}
)");
}

TEST_F(InstalledDriver, ThatIsMissingDiesOrTalksNonsenseFailsTheCall) {
  EXPECT_EQ(ErrorOf([&] { components.Create("No.Such"); }), ComponentError::kAbsent);

  using enum ComponentError::Code;
  const struct {
    QByteArray script;
    int first;
    int second;
  } cases[] = {
      {"exit 3", kEnded, kEnded},
      {"read line; printf '{\"result\":'; kill -9 $$", kEnded, kEnded},
      {"read line; echo starting; echo '{\"result\":1}'; read line", kNonsense, kEnded},
      {"read line; exec cat /dev/zero", kNonsense, kEnded},
      {"while read line; do echo '{\"result\":[1e300]}'; done", kNonsense, kNonsense},
      {"read line; printf '{\"result\":1}\\n{\"result\":2}\\n'; read line", 0, kNonsense},
  };
  // `second` shows what is left of the driver. The script that answers 1e300 is still there to
  // give nonsense again, and of two answers sent at once the spare one spoils the next call
  // instead of passing for its answer.
  for (const auto& c : cases) {
    auto driver = Start(c.script);
    EXPECT_EQ(ErrorOf([&] { driver->Call("A"); }), c.first) << c.script.data();
    EXPECT_EQ(ErrorOf([&] { driver->Call("B"); }), c.second) << c.script.data();
  }
}

TEST_F(InstalledDriver, ThatHangsGetsNoCallUntilItHasAnsweredAndItsLateAnswerIsDropped) {
  pc.settings.Set("drivers/timeout", "1.5");
  auto driver = Start(R"(
      read line; until [ -e paper ]; do sleep 0.02; done; echo '{"result":"late"}'
      while read line; do case $line in *Third*) echo '{"result":"third"}';; *) exit;; esac; done)");

  EXPECT_EQ(ErrorOf([&] { driver->Call("First"); }), ComponentError::kTimedOut);
  // This call must fail without being sent: the script's loop exits on any line but Third, so
  // there would be no driver left to answer below.
  EXPECT_EQ(ErrorOf([&] { driver->Call("Second"); }), ComponentError::kTimedOut);

  sys::WriteFile(pc.home.Path("paper"), {});
  QString result;
  // Retried because the script needs a moment to notice the file, and until "late" has been read
  // and dropped a call may still fail.
  EXPECT_TRUE(WaitFor([&] { return ErrorOf([&] { result = driver->Call("Third").result.Text(); }) == 0; }));
  EXPECT_EQ(result, "third");
}

}  // namespace
