/*
 * Reduces a frame's bytes, or a whole run replayed without drawing, to a 32-bit number, so that
 * two results can be compared by one value.
 */
#include "web/run_fingerprint.h"

#include "sim/fingerprint.h"

namespace web {

namespace {

constexpr uint32_t kFnvOffset = 2166136261U;
constexpr uint32_t kFnvPrime = 16777619U;

uint32_t Fold(uint32_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The xor comes before the multiplication, as FNV-1a has it; the other order gives different
    // hashes.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

}  // namespace

uint32_t FrameHash(const render::PixelBuffer& frame) { return Fold(kFnvOffset, frame.data(), frame.sizeInBytes()); }

uint32_t RunFingerprint(int speedPosition, int massPosition, int impactPosition) {
    sim::SimState s;
    sim::Restart(s, speedPosition, massPosition, impactPosition);
    sim::Step(s);  // the idle frame's step
    // Set only after the idle step, which uses the dt that Restart left.
    s.dt = sim::kRunningDt;
    int contactTick = 0;
    int stopTick = 0;
    // A run still going at kTickCap leaves stopTick at 0; contactTick likewise stays 0 without a
    // hit.
    for (int tick = 1; tick <= kTickCap && stopTick == 0; ++tick) {
        if (sim::Step(s)) stopTick = tick;
        if (contactTick == 0 && s.hit == 1) contactTick = tick;
    }
    sim::Fnv1a64 hash;
    hash.I32(contactTick);
    hash.I32(stopTick);
    sim::AddState(hash, s);
    // The page's script reads a 32-bit number exactly; both halves count.
    return static_cast<uint32_t>(hash.value() ^ (hash.value() >> 32));
}

}  // namespace web
