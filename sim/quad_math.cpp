#include "sim/quad_math.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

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
    const auto bits = std::bit_cast<UInt128>(q);
    const bool negative = (bits >> 127) != 0;
    const int biased = static_cast<int>((bits >> 112) & 0x7FFF);
    const UInt128 fraction = bits & ((static_cast<UInt128>(1) << 112) - 1);
    if (biased == 0x7FFF) return fraction == 0 ? SoftExtended::Infinity(negative) : SoftExtended::NaN();
    const UInt128 significand = biased == 0 ? fraction : fraction | (static_cast<UInt128>(1) << 112);
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 112;
    return RoundToExtended(negative, significand, exponent, false);
}

}  // namespace

SoftExtended Sin(SoftExtended x) { return FromQuad(QuadSin(ToQuad(x))); }
SoftExtended Cos(SoftExtended x) { return FromQuad(QuadCos(ToQuad(x))); }
SoftExtended Atan2(SoftExtended y, SoftExtended x) { return FromQuad(QuadAtan2(ToQuad(y), ToQuad(x))); }

#if defined(__x86_64__)
// The conversions to and from __float128 are exact one way and correctly
// rounded the other, so this is the same single rounding as above.
long double Sin(long double x) { return static_cast<long double>(sinq(static_cast<Quad>(x))); }
long double Cos(long double x) { return static_cast<long double>(cosq(static_cast<Quad>(x))); }
long double Atan2(long double y, long double x) {
    return static_cast<long double>(atan2q(static_cast<Quad>(y), static_cast<Quad>(x)));
}
#endif

}  // namespace sim
