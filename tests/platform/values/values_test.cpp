/*
 * Pins down decimal arithmetic, number and date text, and code page conversion with literal
 * expected results. Writing and reading are checked against fixed strings as well as against each
 * other, so that equal mistakes in both directions cannot cancel out. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/values/amounts.h"
#include "platform/values/code_pages.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "support/printing.h"

namespace {

using namespace support;

// 1,005 lies exactly between 1,00 and 1,01, so the modes part: away gives 1,01, even gives 1.
// 0,12501 is past the half and goes up in both.
TEST(Decimal, RoundsHalvesAsAsked) {
  const struct {
    QString exact;
    int decimals;
    QString away, even;
  } cases[] = {
      {"1,005", 2, "1,01", "1"}, {"2,5", 0, "3", "2"},           {"3,5", 0, "4", "4"},
      {"-2,5", 0, "-3", "-2"},   {"0,12501", 2, "0,13", "0,13"}, {"-0,004", 2, "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Number(c.exact).Rounded(c.decimals, Rounding::HalfAway), Number(c.away)) << c.exact;
    EXPECT_EQ(Number(c.exact).Rounded(c.decimals, Rounding::HalfEven), Number(c.even)) << c.exact;
  }
}

TEST(Decimal, LosesNothingBeforeItIsRounded) {
  EXPECT_EQ(Units("9999") * Sum("99999,99"), Number("999899900,01"));
  // 0,333 times 0,015 is 0,004995, and 7 percent of that needs eight decimals, all of which must
  // be kept.
  EXPECT_EQ((Units("0,333") * Sum("0,015")).Percent(7), Number("0,00034965"));
  EXPECT_EQ(Decimal(-2).DividedBy(3, 3, Rounding::HalfAway), Number("-0,667"));
  // The quotient is exactly 0,0025, a half at three decimals, and goes to the even 0,002.
  EXPECT_EQ(Number("0,00125").DividedBy(Number("0,5"), 3, Rounding::HalfEven), Number("0,002"));
  // The nearest float is 12345.669921875; the conversion must still give the short decimal.
  EXPECT_EQ(Decimal::FromFloat(12345.67F), Number("12345,67"));
  EXPECT_EQ(Decimal::FromDouble(1e15), Number("1000000000000000"));
}

TEST(Decimal, RefusesWhatDoesNotFitInsteadOfWrapping) {
  const Decimal huge = Number("99999999999999999999");
  EXPECT_THROW(huge * huge * huge, OutOfRange);
  EXPECT_THROW(RoundToKopeck(huge), OutOfRange);
  EXPECT_THROW(Number("2147483648").ToInt(Rounding::HalfEven), OutOfRange);
  // One thousandth above the largest count must throw, not turn negative.
  EXPECT_THROW(Money::FromThousandths(INT64_MAX) + Sum("0,001"), OutOfRange);
  EXPECT_THROW(Decimal(1).DividedBy(0, 2, Rounding::HalfAway), OutOfRange);
}

TEST(NumberText, WritesEachFormAndReadsItBack) {
  const struct {
    QString value;
    int decimals;
    QString regional, machine;
  } cases[] = {
      {"0", 2, "0,00", "0.00"},
      {"0", 0, "0", "0"},
      {"1234,5", 2, "1 234,50", "1234.50"},
      {"-123456", 0, "-123 456", "-123456"},
      {"0,125", 2, "0,13", "0.13"},
      {"-0,004", 2, "0,00", "0.00"},
      {"-2,5", 0, "-3", "-3"},
      {"12345678,9", 3, "12 345 678,900", "12345678.900"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(Number(c.value), c.decimals), c.regional);
    EXPECT_EQ(FormatNum(Number(c.value), c.decimals), c.machine);
    // Both forms must lead back to one value, so comma and point are each read as the decimal
    // mark.
    EXPECT_EQ(ParseNumber(c.regional), ParseNumber(c.machine));
  }
  EXPECT_EQ(FormatGeneral(Units("1250,500")), "1250,5");
}

TEST(NumberText, TakesNothingElseForANumber) {
  for (const char* text :
       {"", " ", "-", ",", "сто", "1 2", "1,2,3", "1e3", "12-", "100000000000000000000000"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseNumber(" ,5 "), Number("0,5"));
  EXPECT_EQ(ParseInteger("007"), 7);
  EXPECT_EQ(ParseInteger("1,5"), std::nullopt);
  // Thirteen digits do not fit an int and are refused, not cut down to one.
  EXPECT_EQ(ParseInteger("4820000000017"), std::nullopt);
}

TEST(Dates, AreWrittenAndReadInOneFormat) {
  const QDateTime morning(QDate(2010, 12, 1), QTime(8, 5));
  EXPECT_EQ(FormatDateTime(morning), "01.12.2010 8:05:00");
  EXPECT_EQ(FormatDateTimeWithZero(morning), "01.12.2010 08:05:00");
  EXPECT_EQ(ParseDateTime(FormatDateTimeWithZero(morning)), morning);
  // The short year 10 is read as 2010, and missing seconds count as zero.
  EXPECT_EQ(ParseDateTime("1.12.10 8:05"), morning);
  EXPECT_EQ(ParseDate("29.02.2024"), QDate(2024, 2, 29));
  EXPECT_EQ(ParseDate("30.12.9999"), QDate(9999, 12, 30));
  // Days whose end the database cannot hold, and days before its first.
  for (const char* text :
       {"", "29.02.2023", "2010-12-31", "31.12.2010 24:00", "1.1.1", "31.12.9999", "31.12.999"}) {
    EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
  }
}

TEST(CodePages, HoldRussianAndUkrainian) {
  EXPECT_EQ(ToCp1251(u"Яя№Ґїё☃"), QByteArray("\xDF\xFF\xB9\xA5\xBF\xB8?"));
  EXPECT_EQ(FromCp1251("\xDF\xFF\xB9\xA5\xBF\xB8"), "Яя№Ґїё");
  // CP866 has no Ukrainian і, so the Latin letter of the same shape takes its place.
  EXPECT_EQ(ToCp866(u"Яя№і"), QByteArray("\x9F\xEF\xFCi"));
}

TEST(CodePages, SortKeysFollowTheAlphabetInAnyCase) {
  const QStringList names = {"7up", "apple", "Zero", "абрикос", "Бар",  "вар",
                             "Ель", "ёрш",   "Жук",  "икра",    "Їжак", "яйцо"};
  // Plain code point order would fail here: ё comes after я and Ї before А, while the list wants
  // them next to е and и.
  EXPECT_TRUE(std::ranges::is_sorted(names, {}, [](const QString& name) { return SortKey(name); }));
  EXPECT_EQ(SortKey(u"МОЛОКО Milk"), SortKey(u"молоко milk"));
}

}  // namespace
