// Money and Quantity: distinct exact types, both held in thousandths.
#pragma once

#include <compare>
#include <cstdint>

#include "platform/values/decimal.h"

/// Sums of one kind stay that kind. Anything else (a product, a share) is an exact Decimal, which
/// becomes an amount again only through a rounding named at the call.
template <class Kind>
class Amount {
 public:
  constexpr Amount() = default;

  static constexpr Amount FromThousandths(std::int64_t thousandths) { return Amount(thousandths); }
  static Amount FromHundredths(std::int64_t hundredths) { return Amount(10) * hundredths; }
  static Amount FromUnits(std::int64_t units) { return Amount(1000) * units; }
  /// `exact` rounded once, to at most three decimals.
  static Amount Round(const Decimal& exact, int decimals, Rounding rounding) {
    return Amount(exact.Rounded(decimals, rounding).ToScaled(3, rounding));
  }

  constexpr std::int64_t Thousandths() const { return thousandths_; }
  std::int64_t Hundredths(Rounding rounding) const { return Exact().ToScaled(2, rounding); }
  constexpr Decimal Exact() const { return Decimal::Scaled(thousandths_, 3); }
  constexpr operator Decimal() const { return Exact(); }

  constexpr bool IsZero() const { return thousandths_ == 0; }
  constexpr bool IsPositive() const { return thousandths_ > 0; }
  constexpr bool IsNegative() const { return thousandths_ < 0; }

  Amount& operator+=(Amount other) {
    if (__builtin_add_overflow(thousandths_, other.thousandths_, &thousandths_)) throw OutOfRange();
    return *this;
  }
  Amount& operator-=(Amount other) { return *this += -other; }
  Amount operator-() const { return *this * -1; }
  friend Amount operator+(Amount a, Amount b) { return a += b; }
  friend Amount operator-(Amount a, Amount b) { return a -= b; }
  friend Amount operator*(Amount a, std::integral auto times) {
    if (__builtin_mul_overflow(a.thousandths_, times, &a.thousandths_)) throw OutOfRange();
    return a;
  }
  // clang-tidy takes the 0 against which the generated comparisons test the ordering for a null pointer.
  friend constexpr auto operator<=>(Amount, Amount) = default;  // NOLINT(modernize-use-nullptr)

 private:
  explicit constexpr Amount(std::int64_t thousandths) : thousandths_(thousandths) {}

  std::int64_t thousandths_ = 0;
};

using Money = Amount<struct MoneyKind>;
using Quantity = Amount<struct QuantityKind>;

/// The unrounded cost of `quantity` at `price`.
inline Decimal operator*(Quantity quantity, Money price) { return quantity.Exact() * price.Exact(); }

/// `exact` to the kopeck, as it is shown and charged.
inline Money RoundToKopeck(const Decimal& exact) { return Money::Round(exact, 2, Rounding::HalfAway); }
