// sin, cos and atan2 must be the correctly rounded 64-bit results, on the
// x87 path and in the software type alike: MPFR, rounding the exact value
// once to 64 bits, is the judge.  Checked on a seeded sample and on every
// argument the program itself passes.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "extended_test_support.h"
#include "tests/support/run_helpers.h"
#include "sim/extended.h"
#include "sim/quad_math.h"

namespace {

using simtest::Bits;
using simtest::Describe;

// An MPFR number with the x87's 64-bit significand.
class Mpfr64 {
public:
    Mpfr64() { mpfr_init2(value_, 64); }
    explicit Mpfr64(long double x) : Mpfr64() { mpfr_set_ld(value_, x, MPFR_RNDN); }  // exact
    ~Mpfr64() { mpfr_clear(value_); }
    Mpfr64(const Mpfr64&) = delete;
    Mpfr64& operator=(const Mpfr64&) = delete;
    mpfr_ptr get() { return value_; }
    long double ToLongDouble() { return mpfr_get_ld(value_, MPFR_RNDN); }  // exact

private:
    mpfr_t value_;
};

long double CorrectSin(long double x) {
    Mpfr64 in(x), out;
    mpfr_sin(out.get(), in.get(), MPFR_RNDN);
    return out.ToLongDouble();
}

long double CorrectCos(long double x) {
    Mpfr64 in(x), out;
    mpfr_cos(out.get(), in.get(), MPFR_RNDN);
    return out.ToLongDouble();
}

long double CorrectAtan2(long double y, long double x) {
    Mpfr64 inY(y), inX(x), out;
    mpfr_atan2(out.get(), inY.get(), inX.get(), MPFR_RNDN);
    return out.ToLongDouble();
}

// Checks one argument (pair) on both paths; returns a description of what
// went wrong, or "".
std::string CheckSinCos(long double x) {
    const long double sin = CorrectSin(x), cos = CorrectCos(x);
    const sim::SoftExtended soft(sim::ToSoftExtended(x));
    std::string out;
    if (Bits(sim::Sin(x)) != Bits(sin)) out += " x87-path sin " + Describe(sim::Sin(x));
    if (Bits(sim::Cos(x)) != Bits(cos)) out += " x87-path cos " + Describe(sim::Cos(x));
    if (Bits(simtest::ToNative(sim::Sin(soft))) != Bits(sin)) out += " software sin";
    if (Bits(simtest::ToNative(sim::Cos(soft))) != Bits(cos)) out += " software cos";
    return out.empty() ? out
                       : "at " + Describe(x) + ":" + out + " (sin " + Describe(sin) + ", cos " + Describe(cos) + ")";
}

std::string CheckAtan2(long double y, long double x) {
    const long double want = CorrectAtan2(y, x);
    const long double native = sim::Atan2(y, x);
    const long double soft = simtest::ToNative(sim::Atan2(sim::ToSoftExtended(y), sim::ToSoftExtended(x)));
    if (Bits(native) == Bits(want) && Bits(soft) == Bits(want)) return "";
    return "atan2(" + Describe(y) + ", " + Describe(x) + "): want " + Describe(want) + ", x87 path " +
           Describe(native) + ", software " + Describe(soft);
}

// Fails with the first few descriptions; returns how many failed.
int Report(const std::vector<std::string>& problems) {
    int failed = 0;
    for (const std::string& problem : problems) {
        if (!problem.empty() && ++failed <= 5) ADD_FAILURE() << problem;
    }
    return failed;
}

constexpr int kSample = 200'000;

TEST(CorrectRounding, SinAndCosOnASample) {
    std::mt19937_64 random(1214);
    std::uniform_real_distribution<double> nearZero(-4.0, 4.0);
    std::vector<std::string> problems;
    const long double edges[] = {0.0L, -0.0L, 1e-30L, 0x1p-63L, 1.0L, -1.0L, 3.14159265358979323851L, 1e6L, 0x1p62L};
    for (const long double x : edges) problems.push_back(CheckSinCos(x));
    for (int i = 0; i < kSample; ++i) {
        // Mostly the angles of arrows; now and then a large argument, whose
        // reduction by pi must be exact too.
        const long double x = i % 10 == 0
                                  ? std::ldexp(static_cast<long double>(random()), -20)
                                  : nearZero(random) + std::ldexp(static_cast<long double>(random() % 2048), -64);
        problems.push_back(CheckSinCos(x));
    }
    EXPECT_EQ(Report(problems), 0);
}

TEST(CorrectRounding, Atan2OnASampleAndItsQuadrantRules) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double edges[][2] = {
        {0.0L, 1.0L}, {-0.0L, 1.0L}, {0.0L, -1.0L}, {-0.0L, -1.0L},  {0.0L, 0.0L},    {-0.0L, -0.0L},
        {1.0L, 0.0L}, {-1.0L, 0.0L}, {1.0L, 1.0L},  {-1.0L, -1.0L},  {inf, inf},      {-inf, -inf},
        {1.0L, inf},  {1.0L, -inf},  {inf, 1.0L},   {1e-300L, 1.0L}, {1.0L, 1e-300L}, {25.98L, 15.0L},
    };
    std::vector<std::string> problems;
    for (const auto& e : edges) problems.push_back(CheckAtan2(e[0], e[1]));
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> component(-100.0, 100.0);
    for (int i = 0; i < kSample; ++i) {
        long double y = component(random), x = component(random);
        if (i % 7 == 0) y = std::ldexp(y, static_cast<int>(random() % 200) - 100);
        problems.push_back(CheckAtan2(y, x));
    }
    EXPECT_EQ(Report(problems), 0);
}

// What the program really computes: for every slider combination, the two
// angles from the velocities after the collision, and the arrowheads drawn
// from them (and from 0 before the collision).
TEST(CorrectRounding, EveryAngleTheProgramComputesAndDraws) {
    std::vector<std::string> problems = {CheckSinCos(0.0L)};
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                sim::SimState s = simtest::StartedState(speed, mass, impact);
                while (s.hit == 0) sim::Step(s);
                problems.push_back(CheckAtan2(s.vy1, s.vx1));
                problems.push_back(CheckAtan2(s.vy2, s.vx2));
                problems.push_back(CheckSinCos(s.fi1));
                problems.push_back(CheckSinCos(s.fi2));
            }
        }
    }
    EXPECT_EQ(problems.size(), 1 + 4 * 16200u);
    EXPECT_EQ(Report(problems), 0);
}

}  // namespace
