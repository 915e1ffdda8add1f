// Typed numbers and dates: whatever a cashier or a file puts in a box is read back exactly, or refused.

#include <gmock/gmock.h>

#include "platform/values/code_pages.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "support/mutations.h"
#include "support/printing.h"

namespace {

/// Each line of the mutated input, as a box would hold it.
void ForEachTypedLine(const QString& corpus, const std::function<void(const QString&)>& read) {
  // Each mutated input is tried in two decodings, since bytes that are harmless in one can give
  // odd characters in the other.
  support::ForEachMutation(corpus, [&](const QByteArray& bytes) {
    for (const QString& line : QString::fromUtf8(bytes).split('\n')) read(line);
    // The Windows-1251 reading is passed on unsplit, so a text with line breaks inside it is tried
    // too.
    read(FromCp1251(bytes));
  });
}

TEST(TypedInput, ANumberIsReadExactlyAsItsFormatWritesItOrRefused) {
  ForEachTypedLine("typed_numbers", [](const QString& text) {
    try {
      const std::optional<Decimal> number = ParseNumber(text);
      if (number) {
        EXPECT_EQ(ParseNumber(FormatGeneral(*number)), number) << text;
        // Only three decimals survive the writing, so the expected value is rounded first: 1,0005
        // is written as 1,001.
        EXPECT_EQ(ParseNumber(FormatNumber(*number, 3)), number->Rounded(3, Rounding::HalfAway)) << text;
      }
      if (const std::optional<int> whole = ParseInteger(text)) {
        // Whatever counts as an integer must count as a number too: if ParseNumber refused the
        // text, number is empty and the comparison fails.
        EXPECT_EQ(Decimal(*whole), number) << text;
      }
    } catch (const std::exception& error) {
      // Refusal means an empty optional, so an exception is a failure, reported with the text that
      // caused it.
      ADD_FAILURE() << text << " threw " << error.what();
    }
  });
}

TEST(TypedInput, ADateIsAValidDayOrRefused) {
  ForEachTypedLine("typed_dates", [](const QString& text) {
    try {
      if (const std::optional<QDate> day = ParseDate(text)) {
        EXPECT_TRUE(day->isValid()) << text;
        EXPECT_EQ(ParseDate(FormatDate(*day)), day) << text;
      }
      if (const std::optional<QDateTime> moment = ParseDateTime(text)) {
        EXPECT_TRUE(moment->isValid()) << text;
        EXPECT_EQ(ParseDateTime(FormatDateTime(*moment)), moment) << text;
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << text << " threw " << error.what();
    }
  });
}

}  // namespace
