// Bit-for-bit comparison of two experiment states, field by field: comparing
// the raw bytes would also compare the padding between the fields, and
// comparing doubles with == would let 0.0 and -0.0 pass as the same.
#pragma once

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include "sim/simulation.h"

namespace endurance {

template <typename T>
struct StateField {
    const char* name;
    T sim::SimState::*member;
};

// Every field of SimState, in declaration order.
inline constexpr auto kStateFields = std::make_tuple(
    StateField<double>{"dt", &sim::SimState::dt}, StateField<double>{"b", &sim::SimState::b},
    StateField<int32_t>{"px1", &sim::SimState::px1}, StateField<int32_t>{"px2", &sim::SimState::px2},
    StateField<int32_t>{"r", &sim::SimState::r}, StateField<double>{"x1", &sim::SimState::x1},
    StateField<double>{"x2", &sim::SimState::x2}, StateField<double>{"v1", &sim::SimState::v1},
    StateField<double>{"v2", &sim::SimState::v2}, StateField<double>{"y1", &sim::SimState::y1},
    StateField<double>{"y2", &sim::SimState::y2}, StateField<double>{"d", &sim::SimState::d},
    StateField<int32_t>{"py1", &sim::SimState::py1}, StateField<int32_t>{"py2", &sim::SimState::py2},
    StateField<double>{"m", &sim::SimState::m}, StateField<int32_t>{"k", &sim::SimState::k},
    StateField<int32_t>{"h", &sim::SimState::h}, StateField<int32_t>{"hit", &sim::SimState::hit},
    StateField<uint8_t>{"out1", &sim::SimState::out1}, StateField<uint8_t>{"out2", &sim::SimState::out2},
    StateField<double>{"vx1", &sim::SimState::vx1}, StateField<double>{"vy1", &sim::SimState::vy1},
    StateField<double>{"vx2", &sim::SimState::vx2}, StateField<double>{"vy2", &sim::SimState::vy2},
    StateField<double>{"u1", &sim::SimState::u1}, StateField<double>{"u2", &sim::SimState::u2},
    StateField<double>{"fi1", &sim::SimState::fi1}, StateField<double>{"fi2", &sim::SimState::fi2});

template <typename T>
uint64_t Bits(T value) {
    if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<uint64_t>(value);
    } else {
        return static_cast<uint64_t>(value);
    }
}

// The fields whose bits differ, as "name: actual != expected" lines; empty
// when the two states are identical.
inline std::string StateDifferences(const sim::SimState& actual, const sim::SimState& expected) {
    std::ostringstream out;
    out.precision(17);
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto a = actual.*field.member;
                    const auto e = expected.*field.member;
                    if (Bits(a) != Bits(e)) out << field.name << ": " << +a << " != " << +e << "\n";
                }(),
                ...);
        },
        kStateFields);
    return out.str();
}

}  // namespace endurance
