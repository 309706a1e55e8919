#include "sim/quad_math.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <quadmath.h>  // __float128; this processor's long double is the x87's
#elif LDBL_MANT_DIG != 113
#error "sin, cos and atan2 need an IEEE quad type (__float128, or a 113-bit long double) to be rounded correctly"
#endif

namespace sim {

namespace {

#if defined(__x86_64__)
using Quad = __float128;
Quad QuadSin(Quad x) { return sinq(x); }
Quad QuadCos(Quad x) { return cosq(x); }
Quad QuadAtan2(Quad y, Quad x) { return atan2q(y, x); }
Quad QuadLdexp(Quad x, int e) { return ldexpq(x, e); }
#else
using Quad = long double;
Quad QuadSin(Quad x) { return std::sin(x); }
Quad QuadCos(Quad x) { return std::cos(x); }
Quad QuadAtan2(Quad y, Quad x) { return std::atan2(y, x); }
Quad QuadLdexp(Quad x, int e) { return std::ldexp(x, e); }
#endif
static_assert(sizeof(Quad) == 16);

// Exact: 64 significant bits fit in quad's 113, and its exponent range
// holds every extended value, subnormals included.
Quad ToQuad(SoftExtended x) {
    if (x.IsNaN()) return Quad{0} / Quad{0};
    Quad magnitude = 0;
    if (x.IsInfinite()) {
        magnitude = Quad{1} / Quad{0};
    } else if (!x.IsZero()) {
        magnitude = QuadLdexp(static_cast<Quad>(x.Significand()), x.Exponent());
    }
    return x.IsNegative() ? -magnitude : magnitude;
}

// The one rounding: the quad's 113-bit significand to 64 bits.
SoftExtended FromQuad(Quad q) {
    UInt128 bits = 0;
    std::memcpy(&bits, &q, sizeof bits);  // std::bit_cast is missing from older libraries
    const bool negative = (bits >> 127) != 0;
    const int biased = static_cast<int>((bits >> 112) & 0x7FFF);
    const UInt128 fraction = bits & ((static_cast<UInt128>(1) << 112) - 1);
    if (biased == 0x7FFF) return fraction == 0 ? SoftExtended::Infinity(negative) : SoftExtended::NaN();
    const UInt128 significand = biased == 0 ? fraction : fraction | (static_cast<UInt128>(1) << 112);
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 112;
    return RoundToExtended(negative, significand, exponent, false);
}

// Quad precision costs a microsecond or more per call (much more where it
// is emulated), and a run asks for the same few angles at every step: the
// two directions after the collision, and their sines and cosines for the
// arrowheads.  So each function remembers its last few arguments, by their
// exact bits (+0 and -0 are different arguments of atan2).
using Key = std::array<uint64_t, 4>;

Key BitsOf(SoftExtended x) {
    const uint64_t flags =
        (x.IsNegative() ? 1U : 0U) | (x.IsZero() ? 2U : 0U) | (x.IsInfinite() ? 4U : 0U) | (x.IsNaN() ? 8U : 0U);
    const bool finite = !x.IsZero() && !x.IsInfinite() && !x.IsNaN();
    return {finite ? x.Significand() : 0, finite ? static_cast<uint64_t>(static_cast<int64_t>(x.Exponent())) : 0, flags,
            0};
}

template <typename Value>
class RecentResults {
public:
    template <typename Compute>
    Value Get(const Key& key, Compute compute) {
        for (const Entry& entry : entries_) {
            if (entry.used && entry.key == key) return entry.value;
        }
        Entry& slot = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        slot = {true, key, compute()};
        return slot.value;
    }

private:
    struct Entry {
        bool used = false;
        Key key{};
        Value value{};
    };
    std::array<Entry, 4> entries_{};
    size_t next_ = 0;
};

Key PairKey(const Key& a, const Key& b) { return {a[0], a[1] ^ (a[2] << 32), b[0], b[1] ^ (b[2] << 32)}; }

}  // namespace

SoftExtended Sin(SoftExtended x) {
    thread_local RecentResults<SoftExtended> recent;
    return recent.Get(BitsOf(x), [&] { return FromQuad(QuadSin(ToQuad(x))); });
}

SoftExtended Cos(SoftExtended x) {
    thread_local RecentResults<SoftExtended> recent;
    return recent.Get(BitsOf(x), [&] { return FromQuad(QuadCos(ToQuad(x))); });
}

SoftExtended Atan2(SoftExtended y, SoftExtended x) {
    thread_local RecentResults<SoftExtended> recent;
    return recent.Get(PairKey(BitsOf(y), BitsOf(x)), [&] { return FromQuad(QuadAtan2(ToQuad(y), ToQuad(x))); });
}

#if defined(__x86_64__)
namespace {
Key BitsOf(long double x) {
    Key key{};
    std::memcpy(key.data(), &x, 10);  // the 80 bits of the value; the rest is padding
    return key;
}
}  // namespace

// The conversions to and from __float128 are exact one way and correctly
// rounded the other, so this is the same single rounding as above.
long double Sin(long double x) {
    thread_local RecentResults<long double> recent;
    return recent.Get(BitsOf(x), [&] { return static_cast<long double>(sinq(static_cast<Quad>(x))); });
}

long double Cos(long double x) {
    thread_local RecentResults<long double> recent;
    return recent.Get(BitsOf(x), [&] { return static_cast<long double>(cosq(static_cast<Quad>(x))); });
}

long double Atan2(long double y, long double x) {
    thread_local RecentResults<long double> recent;
    const Key a = BitsOf(y);
    const Key b = BitsOf(x);
    return recent.Get({a[0], a[1], b[0], b[1]},
                      [&] { return static_cast<long double>(atan2q(static_cast<Quad>(y), static_cast<Quad>(x))); });
}
#endif

}  // namespace sim
