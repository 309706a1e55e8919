/*
 * Folds a world's settings, clock, contact count and balls into one 64-bit number. The fields
 * enter in a fixed order, so moving or adding one gives hashes that no longer compare with earlier
 * ones.
 */
#include <cstring>

#include "lab/world.h"

namespace lab {

namespace {

// FNV-1a over 64-bit words: every bit of every value counts, -0 and 0 apart.
class Hasher {
public:
    void Add(uint64_t word) {
        // Takes the lowest byte first by shifting, so the machine's own byte order does not enter.
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ULL;
        }
    }
    void Add(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    uint64_t hash() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace

uint64_t StateHash(const World& world) {
    Hasher hasher;
    hasher.Add(static_cast<uint64_t>(world.ballCount()));
    hasher.Add(world.restitution());
    hasher.Add(static_cast<uint64_t>(world.walls()));
    hasher.Add(world.time());
    hasher.Add(static_cast<uint64_t>(world.collisions()));
    for (int i = 0; i < world.ballCount(); ++i) {
        const Ball& ball = world.StoredBall(i);
        for (double value : {ball.m, ball.r, ball.x, ball.y, ball.vx, ball.vy, ball.t0}) hasher.Add(value);
        // Widened with its sign, so walls and kNoPartner stay apart from ball indices.
        hasher.Add(static_cast<uint64_t>(static_cast<int64_t>(ball.lastPartner)));
    }
    return hasher.hash();
}

}  // namespace lab
