/*
 * Turns an index into a ball setup by seeding one generator and drawing every value from its
 * stream in code order. Adding, dropping or moving a draw therefore changes the values after it,
 * and so the setups that tests reach by index. Each ball gets up to 100 tries to fit beside those
 * already placed, and is left out if none succeeds. The first ball fits at once, so a setup is
 * never empty.
 */
#include "tests/lab/random_setups.h"

#include <vector>

namespace lab_testing {

uint64_t Random::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Random::Uniform(double low, double high) {
    // Dropping 11 bits leaves 53, which a double holds exactly, and dividing by 2^53 only shifts
    // the exponent, so no rounding occurs.
    const double unit = static_cast<double>(Next() >> 11) / 9007199254740992.0;  // [0, 1), exactly
    return low + (high - low) * unit;
}

namespace {

bool Overlaps(const std::vector<lab::BallSetup>& balls, const lab::BallSetup& ball) {
    for (const lab::BallSetup& other : balls) {
        const double dx = ball.x - other.x, dy = ball.y - other.y, reach = ball.r + other.r;
        if (dx * dx + dy * dy < reach * reach) return true;
    }
    return false;
}

}  // namespace

lab::Setup RandomSetup(uint64_t index) {
    Random random(index * 7919 + 17);
    lab::Setup setup;
    constexpr double kRestitutions[] = {0.0, 0.05, 0.5, 1.0};
    const int kind = random.Below(6);
    setup.e = kind < 4 ? kRestitutions[kind] : random.Uniform(0.0, 1.0);
    setup.walls = random.Below(8) != 0;
    setup.dimensions = random.Below(4) == 0 ? 1 : 2;
    const bool packed = random.Below(5) == 0;  // a row against the left wall, driven into it
    const int count = 1 + random.Below(lab::kMaxBalls);
    const double lineY = random.Uniform(lab::kMaxRadius, lab::kBoxHeight - lab::kMaxRadius);
    double packedX = 0.0;
    for (int i = 0; i < count; ++i) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            lab::BallSetup ball;
            ball.m = random.Uniform(lab::kMinMass, lab::kMaxMass);
            ball.r = random.Uniform(lab::kMinRadius, lab::kMaxRadius);
            ball.x = random.Uniform(ball.r, lab::kBoxWidth - ball.r);
            ball.y = setup.dimensions == 1 ? lineY : random.Uniform(ball.r, lab::kBoxHeight - ball.r);
            ball.vx = random.Uniform(-lab::kMaxSpeedComponent, lab::kMaxSpeedComponent);
            ball.vy = setup.dimensions == 1 ? 0.0 : random.Uniform(-lab::kMaxSpeedComponent, lab::kMaxSpeedComponent);
            if (packed) {
                // The x and vx drawn above are replaced here. With packedX 0 and r 0.1, x lands
                // between 0.1 and 0.11, and the next ball starts from this one's right edge.
                ball.x = packedX + ball.r + random.Uniform(0.0, 0.01);
                ball.vx = -random.Uniform(0.0, lab::kMaxSpeedComponent);
            }
            if (Overlaps(setup.balls, ball) || ball.x > lab::kBoxWidth - ball.r) continue;
            packedX = ball.x + ball.r;
            setup.balls.push_back(ball);
            break;
        }
    }
    return setup;
}

}  // namespace lab_testing
