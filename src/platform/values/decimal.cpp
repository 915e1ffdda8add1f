/*
 * Keeps a number as a 128-bit integer and a count of decimals, so that 12.34 is 1234 with 2, and
 * calculates on the integers. Text comes in through FromChars and goes out through ToChars;
 * doubles and floats pass through the same text form in both directions. ShiftLeft brings operands
 * to a common scale, and Divide does the rounding for Rounded and DividedBy. Overflow in Multiply
 * or in a sum ends in OutOfRange.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

using Digits = __int128;

// Limits on outside text, chosen so that any two numbers read can be added and compared.
constexpr int kMostWholeDigits = 20;
// With the whole digits this makes 36, and the type has room for 38, so a sum of two such numbers
// at 16 decimals still fits. Further decimals are dropped, not rounded.
constexpr int kMostDecimals = 16;

Digits Multiply(Digits a, Digits b) {
  Digits product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw OutOfRange();
  return product;
}

// Zero or negative places leave the digits as they are; callers rely on that to shift just one of
// two operands.
Digits ShiftLeft(Digits digits, int places) {
  for (; places > 0; --places) digits = Multiply(digits, 10);
  return digits;
}

Digits Magnitude(Digits digits) { return digits < 0 ? -digits : digits; }

Digits Divide(Digits dividend, Digits divisor, Rounding rounding) {
  if (divisor == 0) throw OutOfRange();
  const Digits quotient = dividend / divisor;
  const Digits below = Magnitude(dividend % divisor);
  // Comparing the remainder with what is left to the divisor finds the half without doubling the
  // remainder, which could overflow. 25 / 10 gives 5 and 5, a tie: HalfAway goes to 3, HalfEven
  // stays at the even 2.
  const Digits above = Magnitude(divisor) - below;
  const bool away = below != above ? below > above : rounding == Rounding::HalfAway || quotient % 2 != 0;
  if (!away) return quotient;
  // The sign comes from the operands because the quotient may be 0: -7 / 10 has to become -1.
  return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

bool TakeMinus(std::string_view& text) {
  const bool minus = text.starts_with('-');
  if (minus || text.starts_with('+')) text.remove_prefix(1);
  return minus;
}

bool AllDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> TakeExponent(std::string_view& text) {
  const size_t mark = text.find_first_of("eE");
  if (mark == std::string_view::npos) return 0;
  std::string_view digits = text.substr(mark + 1);
  text = text.substr(0, mark);
  const bool minus = TakeMinus(digits);
  // Three digits at most, so the conversion below cannot overflow an int.
  if (digits.empty() || digits.size() > 3 || !AllDigits(digits)) return std::nullopt;
  int exponent = 0;
  std::from_chars(digits.begin(), digits.end(), exponent);
  return minus ? -exponent : exponent;
}

template <std::floating_point Binary>
Decimal FromBinary(Binary value) {
  std::array<char, 32> text{};
  const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
  // The shortest form may carry an exponent, which FromChars reads. Infinity and NaN come out as
  // words, are refused there and end in OutOfRange.
  if (const auto number = Decimal::FromChars({text.data(), end})) return *number;
  throw OutOfRange();
}

template <std::floating_point Binary>
Binary ToBinary(const std::string& text) {
  Binary value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<Decimal> Decimal::FromChars(std::string_view text) {
  const bool minus = TakeMinus(text);
  const std::optional<int> exponent = TakeExponent(text);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // AllDigits accepts an empty part, so "5." and ".5" are numbers while "." alone is not.
  if (!exponent || (whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) {
    return std::nullopt;
  }

  Digits digits = 0;
  // Starts negative and rises by one per digit: "12.34" goes from -2 to 2, "1.5e3" from -4 to -2,
  // and the remaining 2 become zeros, giving 1500.
  int decimals = -static_cast<int>(whole.size()) - *exponent;  // of the digits taken so far
  for (const std::string_view part : {whole, fraction}) {
    for (const char c : part) {
      if (decimals >= kMostDecimals) break;
      ++decimals;
      // Leading zeros pass however many there are; only a digit that counts can make the number
      // too long.
      if (c != '0' && -decimals >= kMostWholeDigits) return std::nullopt;
      digits = digits * 10 + (c - '0');
    }
  }
  // Also catches numbers too small to keep a digit, such as 1e-20, whose count of decimals would
  // be meaningless.
  if (digits == 0) return Decimal();
  return Decimal(ShiftLeft(minus ? -digits : digits, -decimals), std::max(decimals, 0));
}

Decimal Decimal::FromDouble(double value) { return FromBinary(value); }
Decimal Decimal::FromFloat(float value) { return FromBinary(value); }
double Decimal::ToDouble() const { return ToBinary<double>(ToChars()); }
float Decimal::ToFloat() const { return ToBinary<float>(ToChars()); }

Decimal Decimal::Rounded(int decimals, Rounding rounding) const {
  if (decimals >= decimals_) return {ShiftLeft(digits_, decimals - decimals_), decimals};
  return {Divide(digits_, ShiftLeft(1, decimals_ - decimals), rounding), decimals};
}

Decimal Decimal::DividedBy(const Decimal& divisor, int decimals, Rounding rounding) const {
  // Scales the dividend so that the integer quotient has the wanted decimals: 1 / 3 with 2
  // decimals is 100 / 3, or 0.33. A negative shift scales the divisor instead.
  const int shift = decimals + divisor.decimals_ - decimals_;
  return {Divide(ShiftLeft(digits_, shift), ShiftLeft(divisor.digits_, -shift), rounding), decimals};
}

std::int64_t Decimal::ToScaled(int decimals, Rounding rounding) const {
  const Digits digits = Rounded(decimals, rounding).digits_;
  if (Magnitude(digits) > std::numeric_limits<std::int64_t>::max()) throw OutOfRange();
  return static_cast<std::int64_t>(digits);
}

std::string Decimal::ToChars(int decimals) const {
  const Digits digits = Rounded(decimals, Rounding::HalfAway).digits_;
  std::string text;
  Digits rest = Magnitude(digits);
  // Writes from the last digit backwards and goes on past the point, so 5 with 2 decimals becomes
  // "0.05".
  for (int place = 0; rest > 0 || place <= decimals; ++place, rest /= 10) {
    if (place == decimals && place > 0) text += '.';
    text += static_cast<char>('0' + rest % 10);
  }
  // The sign is that of the rounded digits, so -0.001 with 2 decimals gives "0.00".
  if (digits < 0) text += '-';
  std::ranges::reverse(text);
  return text;
}

Decimal& Decimal::operator+=(const Decimal& other) {
  const Digits mine = ShiftLeft(digits_, other.decimals_ - decimals_);
  const Digits theirs = ShiftLeft(other.digits_, decimals_ - other.decimals_);
  Digits sum = 0;
  if (__builtin_add_overflow(mine, theirs, &sum)) throw OutOfRange();
  // Assigned only after the checks, so an overflow leaves this number unchanged. The comparisons
  // subtract through here too, and can throw likewise.
  return *this = {sum, std::max(decimals_, other.decimals_)};
}

Decimal& Decimal::operator*=(const Decimal& other) {
  // The decimals add up with each product; trimming keeps the digits short for the next one. 2.50
  // * 4.00 is 100000 with 4 decimals, trimmed to 10.
  return *this = Decimal(Multiply(digits_, other.digits_), decimals_ + other.decimals_).Trimmed();
}

Decimal Decimal::Trimmed() const {
  Decimal trimmed = *this;
  for (; trimmed.decimals_ > 0 && trimmed.digits_ % 10 == 0; --trimmed.decimals_) trimmed.digits_ /= 10;
  return trimmed;
}
