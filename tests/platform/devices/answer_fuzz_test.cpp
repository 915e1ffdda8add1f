// A driver's answers, garbled: each is an answer to the call, the driver's own error, or nonsense that stops
// the driver; nothing else escapes and no argument is lost.

#include <gmock/gmock.h>

#include "platform/devices/installed_components.h"
#include "support/mutations.h"
#include "support/printing.h"

namespace {

using namespace devices;

TEST(DriverAnswer, IsAnAnswerAnErrorOrNonsense) {
  const Request request{
      Request::Kind::Call,
      "t400me",
      {Ref("get_cashbox_sum;"), Ref(0), Double(Decimal::Scaled(125, 2)), Ref(false), QDate()}};
  support::ForEachMutation("driver_answers", [&](const QByteArray& line) {
    try {
      const std::optional<Answer> answer = ReadAnswerLine(line, request);
      if (!answer) return;
      ASSERT_EQ(answer->arguments.size(), request.arguments.size());
      EXPECT_EQ(answer->arguments[2].Text(), "1.25");  // not by reference, so as it was
      if (!answer->result.IsEmpty()) answer->result.Text();
      for (const Variant& argument : answer->arguments) EXPECT_FALSE(argument.Text().contains('\0'));
      answer->result.IsTrue();
    } catch (const ComponentError& error) {
      EXPECT_FALSE(error.Text().isNull());
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

}  // namespace
