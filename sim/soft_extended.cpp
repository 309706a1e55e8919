#include "sim/soft_extended.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace sim {

namespace {

using u128 = UInt128;

// The extended format: values up to (but excluding) 2^16384, and a last
// place no finer than 2^-16445 (the smallest subnormal).
constexpr int kExtendedBits = 64;
constexpr int kExtendedMinUlp = -16445;
constexpr int kExtendedMaxExp = 16384;
// The double format: 53 bits, subnormals down to 2^-1074, below 2^1024.
constexpr int kDoubleBits = 53;
constexpr int kDoubleMinUlp = -1074;
constexpr int kDoubleMaxExp = 1024;

// std::bit_cast, which older standard libraries (Emscripten's) lack.
template <typename To, typename From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

int BitLength(u128 x) {
    const auto high = static_cast<uint64_t>(x >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<uint64_t>(x));
}

// mantissa * 2^exponent (+ sticky), mantissa > 0, rounded to `bits`
// significant bits with a last place no finer than 2^minUlp, halves to
// even.  Returns value = result * 2^resultExponent; result may be 0 (an
// underflow) or reach 2^bits only by rounding up from just below.
struct Rounded {
    uint64_t significand;
    int exponent;
};

Rounded RoundTo(u128 mantissa, int exponent, bool sticky, int bits, int minUlp) {
    int drop = BitLength(mantissa) - bits;
    if (exponent + drop < minUlp) drop = minUlp - exponent;  // subnormal: a coarser last place
    if (drop <= 0) {
        // Exact; a caller with sticky bits always passes more bits than kept.
        return {static_cast<uint64_t>(mantissa << -drop), exponent + drop};
    }
    u128 kept = 0;
    bool above = false;
    bool tie = false;
    if (drop > 128) {
        kept = 0;  // less than a quarter of the last place: rounds to 0
    } else {
        const u128 half = u128{1} << (drop - 1);
        const u128 rest = drop == 128 ? mantissa : mantissa & ((u128{1} << drop) - 1);
        kept = drop == 128 ? 0 : mantissa >> drop;
        above = rest > half || (rest == half && sticky);
        tie = rest == half && !sticky;
    }
    if (above || (tie && (kept & 1) != 0)) ++kept;
    if ((kept >> bits) != 0) {  // rounded up to the next power of two
        kept >>= 1;
        ++drop;
    }
    return {static_cast<uint64_t>(kept), exponent + drop};
}

}  // namespace

SoftExtended RoundToExtended(bool negative, UInt128 mantissa, int exponent, bool sticky) {
    SoftExtended out;
    out.negative_ = negative;
    if (mantissa == 0) return out;  // a signed zero
    Rounded r = RoundTo(mantissa, exponent, sticky, kExtendedBits, kExtendedMinUlp);
    if (r.significand == 0) return out;
    const int shift = std::countl_zero(r.significand);  // normalise a subnormal result
    out.kind_ = SoftExtended::Kind::Finite;
    out.significand_ = r.significand << shift;
    out.exponent_ = r.exponent - shift;
    if (out.exponent_ + kExtendedBits > kExtendedMaxExp) return SoftExtended::Infinity(negative);
    return out;
}

SoftExtended SoftExtended::Infinity(bool negative) {
    SoftExtended out;
    out.kind_ = Kind::Infinite;
    out.negative_ = negative;
    return out;
}

SoftExtended SoftExtended::NaN() {
    SoftExtended out;
    out.kind_ = Kind::NaN;
    return out;
}

SoftExtended::SoftExtended(double value) {
    const auto bits = BitCast<uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        kind_ = fraction == 0 ? Kind::Infinite : Kind::NaN;
        return;
    }
    uint64_t significand = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
    if (significand == 0) return;  // a signed zero
    const int exponent = (biased == 0 ? 1 : biased) - 1075;
    const int shift = std::countl_zero(significand);
    kind_ = Kind::Finite;
    significand_ = significand << shift;
    exponent_ = exponent - shift;
}

SoftExtended::SoftExtended(int value) {
    if (value == 0) return;
    negative_ = value < 0;
    const uint64_t magnitude = negative_ ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    kind_ = Kind::Finite;
    significand_ = magnitude << shift;
    exponent_ = -shift;
}

SoftExtended::SoftExtended(long double value) {
    negative_ = std::signbit(value);
    if (std::isnan(value)) {
        kind_ = Kind::NaN;
        return;
    }
    if (std::isinf(value)) {
        kind_ = Kind::Infinite;
        return;
    }
    if (value == 0) return;
    // The top 64 bits as an integer, the next 62 below them, and whether
    // anything is left after that.
    int exponent = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);  // [2^63, 2^64)
    const long double whole = std::floor(scaled);
    const long double guard = std::ldexp(scaled - whole, 62);
    const long double guardWhole = std::floor(guard);
    const u128 mantissa = (u128{static_cast<uint64_t>(whole)} << 62) | static_cast<uint64_t>(guardWhole);
    *this = RoundToExtended(negative_, mantissa, exponent - 64 - 62, guard != guardWhole);
}

SoftExtended::operator double() const {
    const uint64_t sign = negative_ ? uint64_t{1} << 63 : 0;
    switch (kind_) {
        case Kind::Zero: return BitCast<double>(sign);
        case Kind::Infinite: return BitCast<double>(sign | (uint64_t{0x7FF} << 52));
        case Kind::NaN: return BitCast<double>(sign | (uint64_t{0xFFF} << 51));
        case Kind::Finite: break;
    }
    const Rounded r = RoundTo(significand_, exponent_, false, kDoubleBits, kDoubleMinUlp);
    if (r.significand == 0) return BitCast<double>(sign);
    // Normalise to 53 bits where the exponent allows (rounding up may have
    // carried into a 54th bit).
    uint64_t significand = r.significand;
    int exponent = r.exponent;
    while (significand >= (uint64_t{1} << kDoubleBits)) {
        significand >>= 1;  // only a carry, so nothing is lost
        ++exponent;
    }
    while (significand < (uint64_t{1} << (kDoubleBits - 1)) && exponent > kDoubleMinUlp) {
        significand <<= 1;
        --exponent;
    }
    if (exponent + kDoubleBits > kDoubleMaxExp) return BitCast<double>(sign | (uint64_t{0x7FF} << 52));
    if (significand < (uint64_t{1} << (kDoubleBits - 1))) return BitCast<double>(sign | significand);  // subnormal
    const int biasedExponent = exponent + 1075;
    const auto biased = static_cast<uint64_t>(biasedExponent);
    return BitCast<double>(sign | (biased << 52) | (significand & ((uint64_t{1} << 52) - 1)));
}

SoftExtended operator-(SoftExtended a) {
    a.negative_ = !a.negative_;
    return a;
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return SoftExtended::NaN();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Infinite && b.kind_ == Kind::Infinite && a.negative_ != b.negative_) {
            return SoftExtended::NaN();
        }
        return a.kind_ == Kind::Infinite ? a : b;
    }
    if (b.kind_ == Kind::Zero) {
        if (a.kind_ == Kind::Zero) a.negative_ = a.negative_ && b.negative_;  // -0 only from -0 + -0
        return a;
    }
    if (a.kind_ == Kind::Zero) return b;

    // |a| >= |b|; both significands keep 62 bits of room below, so the
    // aligned sum is exact unless b is shifted past them (then sticky).
    if (b.exponent_ > a.exponent_ || (b.exponent_ == a.exponent_ && b.significand_ > a.significand_)) std::swap(a, b);
    constexpr int kRoom = 62;
    const u128 big = u128{a.significand_} << kRoom;
    const int gap = a.exponent_ - b.exponent_;
    u128 small = 0;
    bool sticky = false;
    if (gap < 128) {
        const u128 shifted = u128{b.significand_} << kRoom;
        small = shifted >> gap;
        sticky = (small << gap) != shifted;
    } else {
        sticky = true;
    }
    const int exponent = a.exponent_ - kRoom;
    if (a.negative_ == b.negative_) return RoundToExtended(a.negative_, big + small, exponent, sticky);
    // The lost bits of b make the true difference slightly smaller than
    // big - small: borrow one unit and keep the rest as sticky.
    u128 difference = big - small;
    if (sticky) --difference;
    if (difference == 0 && !sticky) return SoftExtended{};  // x - x is +0 when rounding to nearest
    return RoundToExtended(a.negative_, difference, exponent, sticky);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + (-b); }

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    using Kind = SoftExtended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return SoftExtended::NaN();
    if (a.kind_ == Kind::Infinite || b.kind_ == Kind::Infinite) {
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) return SoftExtended::NaN();
        return SoftExtended::Infinity(negative);
    }
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero) {
        SoftExtended zero;
        zero.negative_ = negative;
        return zero;
    }
    return RoundToExtended(negative, u128{a.significand_} * b.significand_, a.exponent_ + b.exponent_, false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    using Kind = SoftExtended::Kind;
    const bool negative = a.negative_ != b.negative_;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return SoftExtended::NaN();
    if (a.kind_ == Kind::Infinite) {
        return b.kind_ == Kind::Infinite ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    }
    if (b.kind_ == Kind::Zero) return a.kind_ == Kind::Zero ? SoftExtended::NaN() : SoftExtended::Infinity(negative);
    if (a.kind_ == Kind::Zero || b.kind_ == Kind::Infinite) {
        SoftExtended zero;
        zero.negative_ = negative;
        return zero;
    }
    // 64 or 65 quotient bits from the division, two more from the remainder:
    // enough to round, with what is left as sticky.
    const u128 numerator = u128{a.significand_} << 64;
    u128 quotient = numerator / b.significand_;
    u128 remainder = numerator % b.significand_;
    for (int i = 0; i < 2; ++i) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= b.significand_) {
            remainder -= b.significand_;
            quotient |= 1;
        }
    }
    return RoundToExtended(negative, quotient, a.exponent_ - b.exponent_ - 66, remainder != 0);
}

// An ordering is compared with the literal 0 (std::is_eq is missing from
// Emscripten's library), which the nullptr check takes for a null pointer.
bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }  // NOLINT(modernize-use-nullptr)

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    using Kind = SoftExtended::Kind;
    if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN) return std::partial_ordering::unordered;
    if (a.kind_ == Kind::Zero && b.kind_ == Kind::Zero) return std::partial_ordering::equivalent;
    // Order by magnitude within each sign: zero < finite < infinite, and
    // finite values by exponent, then significand (both normalised).
    const auto magnitude = [](SoftExtended x, SoftExtended y) {
        if (x.kind_ != y.kind_) return x.kind_ <=> y.kind_;
        if (x.kind_ != Kind::Finite) return std::strong_ordering::equal;
        if (x.exponent_ != y.exponent_) return x.exponent_ <=> y.exponent_;
        return x.significand_ <=> y.significand_;
    };
    const bool aNegative = a.negative_ && a.kind_ != Kind::Zero;
    const bool bNegative = b.negative_ && b.kind_ != Kind::Zero;
    if (aNegative != bNegative) return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    return aNegative ? magnitude(b, a) : magnitude(a, b);
}

SoftExtended Sqrt(SoftExtended value) {
    using Kind = SoftExtended::Kind;
    if (value.kind_ == Kind::Zero || value.kind_ == Kind::NaN) return value;  // sqrt(-0) is -0
    if (value.negative_) return SoftExtended::NaN();
    if (value.kind_ == Kind::Infinite) return value;
    // Radicand N with an even exponent and 127 or 128 bits, so that its
    // integer root q has exactly 64.  The root of such a value never lies
    // exactly half-way, and q + 1/2 is exceeded exactly when N - q^2 > q.
    const bool odd = (value.exponent_ & 1) != 0;
    const u128 radicand = u128{value.significand_} << (odd ? 63 : 64);
    const int exponent = (value.exponent_ - (odd ? 63 : 64)) / 2;
    // Newton from the double estimate, then settle the last unit.  Every
    // root of a value below 2^128 fits in 64 bits.
    constexpr u128 kMaxRoot = UINT64_MAX;
    const double estimate = std::sqrt(static_cast<double>(radicand));
    u128 root = estimate >= 0x1p64 ? kMaxRoot : u128{static_cast<uint64_t>(estimate)};
    root = (root + radicand / root) >> 1;
    if (root > kMaxRoot) root = kMaxRoot;
    while (root * root > radicand) --root;
    while (radicand - root * root > 2 * root) ++root;
    const u128 remainder = radicand - u128{root} * root;
    return RoundToExtended(false, remainder > root ? root + 1 : root, exponent, false);
}

int64_t Lrint(SoftExtended value) {
    using Kind = SoftExtended::Kind;
    if (value.kind_ == Kind::Zero) return 0;
    if (value.kind_ != Kind::Finite) return INT64_MIN;
    uint64_t magnitude = 0;
    if (value.exponent_ >= 0) {
        if (value.exponent_ > 0) return INT64_MIN;  // at least 2^64
        magnitude = value.significand_;
    } else {
        // Rounded with the last place at 2^0; a carry to 2^64 leaves the range.
        const Rounded r = RoundTo(value.significand_, value.exponent_, false, 64, 0);
        if (r.exponent > 0) return INT64_MIN;
        magnitude = r.significand;
    }
    if (value.negative_) {
        if (magnitude > (uint64_t{1} << 63)) return INT64_MIN;
        return static_cast<int64_t>(uint64_t{0} - magnitude);
    }
    if (magnitude >= (uint64_t{1} << 63)) return INT64_MIN;
    return static_cast<int64_t>(magnitude);
}

}  // namespace sim
