// The fingerprint of the experiment's state, the one way every comparison
// of runs (the golden table, the processors' sweep, the web build against
// the native one) folds a state into a hash.
//
// FNV-1a, 64 bits, over bytes serialised explicitly: integers little-endian,
// doubles as their IEEE-754 bit patterns, texts with their length first.
// The same calls give the same hash on any processor and with any compiler,
// unlike std::hash or hashing the bytes of a struct, padding and all.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "sim/simulation.h"

namespace sim {

class Fnv1a64 {
public:
    void Byte(uint8_t byte) { hash_ = (hash_ ^ byte) * kPrime; }
    void U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void U64(uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
    }
    void Double(double value) {
        // memcpy rather than std::bit_cast, which the web build's library lacks.
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        U64(bits);
    }
    void Text(std::string_view text) {
        U32(static_cast<uint32_t>(text.size()));
        for (const char c : text) Byte(static_cast<uint8_t>(c));
    }

    uint64_t value() const { return hash_; }

private:
    static constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
    static constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t hash_ = kOffsetBasis;
};

// Every field of `state`, in the order SimState declares them, every bit of
// each: two states add the same bytes exactly when they are the same bit for
// bit.
void AddState(Fnv1a64& hash, const SimState& state);

}  // namespace sim
