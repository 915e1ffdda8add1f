// libFuzzer target: a driver component's answer line.

#include "platform/devices/installed_components.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace devices;
  // Answers are read against one fixed request that mixes text, whole, fractional and boolean
  // arguments.
  static const Request request{
      Request::Kind::Call,
      "t400me",
      {Ref("get_cashbox_sum;"), Ref(0), Double(Decimal::Scaled(125, 2)), Ref(false)}};
  try {
    const std::optional<Answer> answer = ReadAnswerLine(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), request);
    if (answer) {
      // An answer that was accepted must also convert, so its arguments and result are read too,
      // with ComponentError still allowed.
      for (const Variant& argument : answer->arguments) argument.Text();
      answer->result.IsTrue();
    }
  } catch (const ComponentError&) {
  }
  return 0;
}
