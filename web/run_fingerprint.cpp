#include "web/run_fingerprint.h"

#include <cstring>

namespace web {

namespace {

constexpr uint32_t kFnvOffset = 2166136261U;
constexpr uint32_t kFnvPrime = 16777619U;

uint32_t Fold(uint32_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

template <typename T>
uint32_t FoldValue(uint32_t hash, T value) {
    return Fold(hash, &value, sizeof value);
}

}  // namespace

uint32_t FrameHash(const render::PixelBuffer& frame) { return Fold(kFnvOffset, frame.data(), frame.sizeInBytes()); }

uint32_t RunFingerprint(int speedPosition, int massPosition, int impactPosition) {
    sim::SimState s;
    sim::restart(s, speedPosition, massPosition, impactPosition);
    sim::oblicz2(s);  // the idle frame's step
    s.dt = sim::kRunningDt;
    int contactTick = 0;
    int stopTick = 0;
    for (int tick = 1; tick <= kTickCap && stopTick == 0; ++tick) {
        if (sim::oblicz2(s)) stopTick = tick;
        if (contactTick == 0 && s.hit == 1) contactTick = tick;
    }
    // Field by field: the struct's padding holds nothing defined.
    uint32_t h = FoldValue(kFnvOffset, contactTick);
    h = FoldValue(h, stopTick);
    for (double v : {s.dt, s.b, s.x1, s.x2, s.v1, s.v2, s.y1, s.y2, s.d, s.m, s.vx1, s.vy1, s.vx2, s.vy2, s.u1, s.u2,
                     s.fi1, s.fi2}) {
        h = FoldValue(h, v);
    }
    for (int32_t v : {s.px1, s.px2, s.r, s.py1, s.py2, s.k, s.h, s.hit, int32_t{s.out1}, int32_t{s.out2}}) {
        h = FoldValue(h, v);
    }
    return h;
}

}  // namespace web
