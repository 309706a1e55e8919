// The x87's extended format in plain integer arithmetic: a 64-bit significand,
// a 15-bit exponent range, and every operation rounded once to the nearest
// representable value, halves to even -- what the x87 does under its default
// precision control.  Processors without an x87 compute the physics with it,
// so that they draw the same pictures as an x86.
#pragma once

#include <compare>
#include <cstdint>

#if !defined(__SIZEOF_INT128__)
#error "SoftExtended needs a 128-bit integer type (__int128) for its exact products and quotients"
#endif

namespace sim {

// __extension__: ISO C++ has no 128-bit integer; GCC and Clang have had one for years.
__extension__ typedef unsigned __int128 UInt128;  // NOLINT(modernize-use-using): __extension__ needs a typedef

class SoftExtended {
public:
    constexpr SoftExtended() = default;  // +0
    // Both are exact: a double has 53 significant bits, an int 31.
    SoftExtended(double value);  // NOLINT(google-explicit-constructor): mixes with double operands like long double
    SoftExtended(int value);     // NOLINT(google-explicit-constructor): mixes with int operands like long double
    // Exact where long double is the x87 format or a double; rounded once
    // where it is quad, so that a literal like 0.2L means the same value on
    // every processor (short of a quad value within 2^-113 of a half-way point).
    SoftExtended(long double value);  // NOLINT(google-explicit-constructor): like a long double literal

    // Rounded to the nearest double, halves to even (subnormals and overflow
    // to infinity included).
    explicit operator double() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a);
    SoftExtended& operator+=(SoftExtended other) { return *this = *this + other; }
    SoftExtended& operator-=(SoftExtended other) { return *this = *this - other; }
    SoftExtended& operator*=(SoftExtended other) { return *this = *this * other; }
    SoftExtended& operator/=(SoftExtended other) { return *this = *this / other; }

    // IEEE comparisons: -0 == +0, and NaN is unordered with everything.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

    friend SoftExtended Sqrt(SoftExtended value);
    // Nearest integer, halves to even (as lrint in the default rounding mode).
    // Out of range and NaN give INT64_MIN, the x87's "integer indefinite".
    friend int64_t Lrint(SoftExtended value);

    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsInfinite() const { return kind_ == Kind::Infinite; }
    bool IsZero() const { return kind_ == Kind::Zero; }
    bool IsNegative() const { return negative_; }
    // For a finite nonzero value: value = Significand() * 2^Exponent(), with
    // the top bit of the significand set.
    uint64_t Significand() const { return significand_; }
    int Exponent() const { return exponent_; }

    static SoftExtended Infinity(bool negative);
    static SoftExtended NaN();

private:
    enum class Kind : uint8_t { Zero, Finite, Infinite, NaN };

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    int32_t exponent_ = 0;
    uint64_t significand_ = 0;

    friend SoftExtended RoundToExtended(bool negative, UInt128 mantissa, int exponent, bool sticky);
};

// value = mantissa * 2^exponent (plus less than one unit of the mantissa's
// last place when sticky is set), rounded once to the extended format.  A
// caller that sets sticky keeps at least 66 significant bits in mantissa.
SoftExtended RoundToExtended(bool negative, UInt128 mantissa, int exponent, bool sticky);

SoftExtended Sqrt(SoftExtended value);
int64_t Lrint(SoftExtended value);

}  // namespace sim
