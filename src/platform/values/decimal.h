// Exact decimal numbers: typed input, and results on their way to being rounded.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/values/error.h"

enum class Rounding {
  HalfAway,  ///< 2.5 gives 3; how numbers are formatted
  HalfEven,  ///< 2.5 gives 2; how numbers are converted to integers
};

/// The same number in another integer type. Throws OutOfRange rather than wrap.
template <std::integral To, std::integral From>
constexpr To Narrow(From value) {
  if (!std::in_range<To>(value)) throw OutOfRange();
  return static_cast<To>(value);
}

/// A number with as many decimals as it needs. Sums and products lose nothing; overflow throws OutOfRange.
class Decimal {
 public:
  constexpr Decimal() = default;
  template <std::integral Whole>
  constexpr Decimal(Whole whole) : digits_(whole) {}

  /// Scaled(1234, 2) is 12.34.
  static constexpr Decimal Scaled(std::int64_t digits, int decimals) { return {digits, decimals}; }
  /// Reads the machine form: an optional sign, digits, a point, an exponent. Nothing for any other text.
  static std::optional<Decimal> FromChars(std::string_view text);
  /// The shortest decimal that gives this binary number back.
  static Decimal FromDouble(double value);
  static Decimal FromFloat(float value);

  Decimal Rounded(int decimals, Rounding rounding) const;
  Decimal DividedBy(const Decimal& divisor, int decimals, Rounding rounding) const;
  /// This number times `percent` / 100.
  Decimal Percent(const Decimal& percent) const { return *this * percent * Scaled(1, 2); }
  bool IsWhole() const { return Trimmed().decimals_ == 0; }

  /// The inverse of Scaled: 12.34 with 2 decimals gives 1234.
  std::int64_t ToScaled(int decimals, Rounding rounding) const;
  int ToInt(Rounding rounding) const { return Narrow<int>(ToScaled(0, rounding)); }
  /// Only for handing a number to a column or a driver of that type.
  double ToDouble() const;
  float ToFloat() const;
  /// The machine form with exactly `decimals` decimals, halves away from zero; never "-0".
  std::string ToChars(int decimals) const;
  /// The machine form without trailing zeros.
  std::string ToChars() const { return ToChars(Trimmed().decimals_); }

  Decimal operator-() const { return {-digits_, decimals_}; }
  Decimal& operator+=(const Decimal& other);
  Decimal& operator-=(const Decimal& other) { return *this += -other; }
  Decimal& operator*=(const Decimal& other);
  friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
  friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
  friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return (a - b).digits_ <=> 0;
  }
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a - b).digits_ == 0; }

 private:
  using Digits = __int128;

  constexpr Decimal(Digits digits, int decimals) : digits_(digits), decimals_(decimals) {}
  Decimal Trimmed() const;

  Digits digits_ = 0;
  int decimals_ = 0;
};
