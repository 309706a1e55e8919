// The fingerprints must come out the same on every processor: the hash is
// standard FNV-1a, and values go in as explicit little-endian bytes.  And a
// state's fingerprint takes in every bit of every field.
#include "sim/fingerprint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "tests/support/state_bits.h"

namespace {

uint64_t HashOfBytes(std::string_view bytes) {
    sim::Fnv1a64 hash;
    for (const char c : bytes) hash.Byte(static_cast<uint8_t>(c));
    return hash.value();
}

TEST(Fnv1a64, PublishedValues) {
    EXPECT_EQ(HashOfBytes(""), 0xcbf29ce484222325U);
    EXPECT_EQ(HashOfBytes("a"), 0xaf63dc4c8601ec8cU);
    EXPECT_EQ(HashOfBytes("foobar"), 0x85944171f73967e8U);
}

TEST(Fnv1a64, ValuesGoInLittleEndian) {
    sim::Fnv1a64 i32;
    i32.I32(0x04030201);
    EXPECT_EQ(i32.value(), HashOfBytes("\x01\x02\x03\x04"));

    sim::Fnv1a64 u64;
    u64.U64(0x0807060504030201U);
    EXPECT_EQ(u64.value(), HashOfBytes("\x01\x02\x03\x04\x05\x06\x07\x08"));

    // A double goes in as its IEEE-754 bits: 1.0 is 0x3FF0000000000000.
    sim::Fnv1a64 one;
    one.Double(1.0);
    EXPECT_EQ(one.value(), HashOfBytes(std::string_view("\0\0\0\0\0\0\xF0\x3F", 8)));

    // A text goes in after its length.
    sim::Fnv1a64 text;
    text.Text("ab");
    EXPECT_EQ(text.value(), HashOfBytes(std::string_view("\x02\0\0\0ab", 6)));
}

uint64_t FingerprintOf(const sim::SimState& state) {
    sim::Fnv1a64 hash;
    sim::AddState(hash, state);
    return hash.value();
}

// A state in mid-flight after the collision, so that no field is zero.
sim::SimState SomeState() {
    sim::SimState s;
    sim::Restart(s, 7, 3, 120);
    sim::Step(s);
    s.dt = sim::kRunningDt;
    while (s.hit == 0) sim::Step(s);
    for (int n = 0; n < 20; ++n) sim::Step(s);
    s.out1 = 1;
    return s;
}

// Changing any one field, by its lowest bit or by its sign, changes the
// fingerprint: no field is left out, and -0.0 is not 0.0.
TEST(StateFingerprint, EveryFieldCounts) {
    const sim::SimState base = SomeState();
    const uint64_t fingerprint = FingerprintOf(base);
    EXPECT_EQ(FingerprintOf(base), fingerprint);
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    sim::SimState changed = base;
                    auto& value = changed.*field.member;
                    using T = std::remove_reference_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, double>) {
                        value = std::nextafter(value, 1e300);
                    } else {
                        value = static_cast<T>(value ^ 1);
                    }
                    EXPECT_NE(FingerprintOf(changed), fingerprint) << field.name;
                }(),
                ...);
        },
        endurance::kStateFields);

    sim::SimState zero;
    sim::SimState negativeZero;
    negativeZero.vy1 = -0.0;
    EXPECT_NE(FingerprintOf(zero), FingerprintOf(negativeZero));
}

}  // namespace
