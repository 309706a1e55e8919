// The engine against the physics: conservation in each collision, the energy
// a collision takes, the closed-form answers for two balls, and contact times
// solved without cancellation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lab/world.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/random_setups.h"

namespace {

using lab::BallSetup;
using lab::Collision;
using lab_testing::MakeSetup;
using lab_testing::RunTicks;

struct LoggedRun {
    lab::Setup setup;
    std::vector<Collision> log;
};

// The seeded setups, each run for ten seconds with its collisions logged.
const std::vector<LoggedRun>& SeededRuns() {
    static const std::vector<LoggedRun> runs = [] {
        std::vector<LoggedRun> made;
        for (uint64_t i = 0; i < 300; ++i) {
            LoggedRun run{lab_testing::RandomSetup(i), {}};
            lab::World world(run.setup);
            RunTicks(world, 600, &run.log);
            made.push_back(std::move(run));
        }
        return made;
    }();
    return runs;
}

double Energy(double m, lab::Velocity v) { return 0.5 * m * (v.vx * v.vx + v.vy * v.vy); }

TEST(LabCollisions, KeepMomentumAndLoseOneMinusESquaredOfTheNormalEnergyEveryTime) {
    int pairs = 0, inelastic = 0;
    for (const LoggedRun& run : SeededRuns()) {
        for (const Collision& c : run.log) {
            if (c.b < 0 || c.locked) continue;
            ++pairs;
            const double ma = run.setup.balls[static_cast<size_t>(c.a)].m;
            const double mb = run.setup.balls[static_cast<size_t>(c.b)].m;
            const double scale = ma * std::hypot(c.aBefore.vx, c.aBefore.vy) + mb * std::hypot(c.bBefore.vx, c.bBefore.vy);
            EXPECT_NEAR(ma * c.aBefore.vx + mb * c.bBefore.vx, ma * c.aAfter.vx + mb * c.bAfter.vx, 1e-14 * scale);
            EXPECT_NEAR(ma * c.aBefore.vy + mb * c.bBefore.vy, ma * c.aAfter.vy + mb * c.bAfter.vy, 1e-14 * scale);
            // The momentum ball a passed to b is what b gained.
            EXPECT_NEAR(c.momentumX, mb * (c.bAfter.vx - c.bBefore.vx), 1e-14 * scale);

            const double e = c.resting ? 0.0 : run.setup.e;
            const double reduced = ma * mb / (ma + mb);
            const double expected = (1.0 - e * e) * 0.5 * reduced * c.approachSpeed * c.approachSpeed;
            const double before = Energy(ma, c.aBefore) + Energy(mb, c.bBefore);
            EXPECT_NEAR(c.energyLost, expected, 1e-13 * before) << "e " << run.setup.e << " at t " << c.t;
            if (e < 1.0 && expected > 1e-6 * before) ++inelastic;
        }
    }
    // The seeded set must reach both kinds of contact for the checks to say anything.
    EXPECT_GT(pairs, 1000);
    EXPECT_GT(inelastic, 100);
}

TEST(LabCollisions, WallContactsTurnTheNormalComponentByMinusE) {
    int walls = 0;
    for (const LoggedRun& run : SeededRuns()) {
        for (const Collision& c : run.log) {
            if (c.b >= 0 || c.locked) continue;
            ++walls;
            const bool across = c.b == lab::WallPartner(lab::Wall::Left) || c.b == lab::WallPartner(lab::Wall::Right);
            const double e = c.resting ? 0.0 : run.setup.e;
            const double normalBefore = across ? c.aBefore.vx : c.aBefore.vy;
            const double normalAfter = across ? c.aAfter.vx : c.aAfter.vy;
            const double along = across ? c.aBefore.vy : c.aBefore.vx;
            EXPECT_EQ(normalAfter, -e * normalBefore);
            EXPECT_EQ(across ? c.aAfter.vy : c.aAfter.vx, along);
        }
    }
    EXPECT_GT(walls, 1000);
}

TEST(LabCollisions, ElasticRunKeepsKineticEnergyOverTenThousandCollisions) {
    const lab::Setup setup = MakeSetup(1.0, true, 2,
                                       {{1.0, 0.15, 0.5, 0.5, 7.3, -2.1},
                                        {2.5, 0.25, 1.5, 1.2, -4.4, 6.6},
                                        {0.3, 0.1, 2.6, 0.4, 9.1, 8.2},
                                        {7.0, 0.3, 3.3, 1.5, -1.7, 0.9},
                                        {4.2, 0.2, 2.0, 1.6, 3.3, -9.5}});
    lab::World world(setup);
    auto total = [&world] {
        double sum = 0.0;
        for (int i = 0; i < world.ballCount(); ++i) {
            const lab::Ball& ball = world.StoredBall(i);
            sum += Energy(ball.m, {ball.vx, ball.vy});
        }
        return sum;
    };
    const double start = total();
    std::vector<Collision> log;
    // Ten thousand collisions come within minutes of simulated time; a fault
    // that stops the balls must not keep the test waiting for them.
    for (int minute = 0; minute < 60 && world.collisions() < 10000; ++minute) RunTicks(world, 3600, &log);
    ASSERT_GE(world.collisions(), 10000);
    int pairs = 0;
    for (const Collision& c : log) pairs += c.b >= 0 ? 1 : 0;
    EXPECT_GT(pairs, 1000);
    EXPECT_LE(std::fabs(total() - start), 1e-12 * start) << "after " << world.collisions() << " collisions";
}

// Head on, along x: the textbook's velocities after, for any masses and e.
struct HeadOnCase {
    const char* name;
    double m1, m2, e, v1, v2;
};

class HeadOn : public ::testing::TestWithParam<HeadOnCase> {};

TEST_P(HeadOn, GivesTheTextbookVelocities) {
    const HeadOnCase& c = GetParam();
    lab::World world(MakeSetup(c.e, false, 1, {{c.m1, 0.15, 1.0, 1.0, c.v1, 0.0}, {c.m2, 0.2, 2.0, 1.0, c.v2, 0.0}}));
    RunTicks(world, 600);
    ASSERT_EQ(world.collisions(), 1);
    const double total = c.m1 + c.m2;
    const double centre = (c.m1 * c.v1 + c.m2 * c.v2) / total;
    // Each leaves the centre of mass e times as fast as it came.
    EXPECT_NEAR(world.StoredBall(0).vx, centre - c.e * (c.v1 - centre), 1e-13);
    EXPECT_NEAR(world.StoredBall(1).vx, centre - c.e * (c.v2 - centre), 1e-13);
    EXPECT_EQ(world.StoredBall(0).vy, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Lab, HeadOn,
                         ::testing::Values(HeadOnCase{"EqualElasticSwap", 1.0, 1.0, 1.0, 2.0, 0.0},
                                           HeadOnCase{"HeavyOnLightElastic", 10.0, 0.1, 1.0, 3.0, -1.0},
                                           HeadOnCase{"LightOnHeavyHalf", 0.1, 10.0, 0.5, 5.0, 0.0},
                                           HeadOnCase{"EqualPerfectlyInelastic", 2.0, 2.0, 0.0, 4.0, -4.0},
                                           HeadOnCase{"UnequalSticky", 3.0, 1.0, 0.0, 1.0, -2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Equal masses, one at rest, hit off centre at e = 1: they leave at right
// angles, the struck ball along the line of centres.
TEST(LabCollisions, EqualMassesOffCentreLeaveAtRightAnglesAtEOne) {
    for (double offset : {0.05, 0.1, 0.17, 0.25, 0.29}) {
        lab::World world(MakeSetup(1.0, false, 2, {{1.0, 0.15, 1.0, 1.0, 2.0, 0.0}, {1.0, 0.15, 2.0, 1.0 + offset, 0.0, 0.0}}));
        RunTicks(world, 60);
        ASSERT_EQ(world.collisions(), 1) << offset;
        const lab::Ball a = world.BallNow(0), b = world.BallNow(1);
        EXPECT_NEAR(a.vx * b.vx + a.vy * b.vy, 0.0, 1e-14) << offset;
        EXPECT_NEAR(a.vx * a.vx + a.vy * a.vy + b.vx * b.vx + b.vy * b.vy, 4.0, 1e-14) << offset;
        // The struck ball along the line of centres: up and to the right by the offset's angle.
        EXPECT_NEAR(b.vy / b.vx, offset / std::sqrt(0.09 - offset * offset), 1e-12) << offset;
    }
}

// A contact a hair away, approached fast and at a slant: the time must keep
// its digits.  The reference is the same root in long double.
TEST(LabContactTimes, KeepTheirDigitsForContactsAHairAway) {
    for (double gap : {0x1p-40, 0x1p-30, 0x1p-20, 0x1p-8}) {
        for (double speed : {10.0, 0.5}) {
            lab::World world(MakeSetup(1.0, false, 2,
                                       {{1.0, 0.125, 1.0, 1.0, speed, 0.0},
                                        {1.0, 0.125, 1.25 + gap, 1.0, 0.0, 0.3 * speed}}));
            std::vector<Collision> log;
            world.AdvanceTo(1.0, &log);
            ASSERT_FALSE(log.empty());
            const long double dx = 0.25L + gap, wx = -speed, wy = 0.3L * speed;
            const long double a = wx * wx + wy * wy, b = dx * wx, c = dx * dx - 0.0625L;
            const long double exact = c / (std::sqrt(b * b - a * c) - b);
            // To the digits the squared distance keeps (2^-30's square falls below them).
            EXPECT_NEAR(log[0].t, static_cast<double>(exact), 1e-8 * static_cast<double>(exact))
                << gap << " m at " << speed << " m/s";
        }
    }
}

// No ball passes through another or through a wall, whatever the speeds:
// the seeded runs checked at every tick.
TEST(LabCollisions, NoBallPassesThroughAnotherOrAWall) {
    for (uint64_t i = 0; i < 300; ++i) {
        const lab::Setup setup = lab_testing::RandomSetup(i);
        lab::World world(setup);
        for (int tick = 0; tick < 600; ++tick) {
            RunTicks(world, 1);
            for (int a = 0; a < world.ballCount(); ++a) {
                const lab::Ball ba = world.BallNow(a);
                if (setup.walls) {
                    ASSERT_GE(ba.x - ba.r, -1e-9) << "setup " << i << " tick " << tick;
                    ASSERT_LE(ba.x + ba.r, lab::kBoxWidth + 1e-9) << "setup " << i << " tick " << tick;
                    ASSERT_GE(ba.y - ba.r, -1e-9) << "setup " << i << " tick " << tick;
                    ASSERT_LE(ba.y + ba.r, lab::kBoxHeight + 1e-9) << "setup " << i << " tick " << tick;
                }
                for (int b = a + 1; b < world.ballCount(); ++b) {
                    const lab::Ball bb = world.BallNow(b);
                    ASSERT_GE(std::hypot(bb.x - ba.x, bb.y - ba.y), ba.r + bb.r - 1e-9)
                        << "setup " << i << " balls " << a + 1 << " and " << b + 1 << " tick " << tick;
                }
            }
        }
    }
}

}  // namespace
