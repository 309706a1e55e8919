// The balls' numbering does not matter: relabelling them gives the same
// motion, bit for bit, also when contacts fall at the same instant; and a
// cradle passes the motion through as the textbook says.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "lab/world.h"
#include "tests/lab/lab_test_support.h"
#include "tests/lab/random_setups.h"

namespace {

using lab::BallSetup;
using lab_testing::Bits;
using lab_testing::MakeSetup;
using lab_testing::RunTicks;

// Setups where several contacts fall at one instant, and the order they are
// resolved in decides the outcome.
std::vector<lab::Setup> SimultaneousSetups() {
    return {
        // Two balls reach a resting one from both sides at once.
        MakeSetup(1.0, true, 1, {{1.0, 0.15, 1.0, 1.0, 1.0, 0.0}, {2.0, 0.15, 2.0, 1.0, 0.0, 0.0},
                                 {3.0, 0.15, 3.0, 1.0, -1.0, 0.0}}),
        MakeSetup(0.5, true, 2, {{1.0, 0.15, 1.0, 1.0, 1.0, 0.0}, {2.0, 0.15, 2.0, 1.0, 0.0, 0.0},
                                 {1.0, 0.15, 2.0, 0.0 + 0.15, 0.0, 0.8}, {3.0, 0.15, 3.0, 1.0, -1.0, 0.0}}),
        // Two balls reach the walls of a corner and each other at one instant.
        MakeSetup(0.8, true, 2, {{1.0, 0.25, 0.5, 1.0, -1.0, 0.0}, {1.0, 0.25, 1.0, 0.5, 0.0, -1.0},
                                 {2.0, 0.125, 1.5, 1.5, -0.5, -0.5}}),
        // A touching row struck from both ends at once.
        MakeSetup(1.0, false, 1, {{1.0, 0.125, 0.25, 1.0, 2.0, 0.0}, {1.0, 0.125, 1.0, 1.0, 0.0, 0.0},
                                  {1.0, 0.125, 1.25, 1.0, 0.0, 0.0}, {1.0, 0.125, 1.5, 1.0, 0.0, 0.0},
                                  {1.0, 0.125, 2.25, 1.0, -2.0, 0.0}}),
        // Five balls into one corner at e = 0.
        MakeSetup(0.0, true, 2, {{1.0, 0.125, 0.5, 0.5, -1.0, -1.0}, {2.0, 0.125, 1.0, 0.5, -1.0, -1.0},
                                 {3.0, 0.125, 0.5, 1.0, -1.0, -1.0}, {4.0, 0.125, 1.0, 1.0, -1.0, -1.0},
                                 {5.0, 0.125, 1.5, 1.5, -1.0, -1.0}}),
    };
}

lab::Setup Permuted(const lab::Setup& setup, const std::vector<size_t>& order) {
    lab::Setup permuted = setup;
    for (size_t i = 0; i < order.size(); ++i) permuted.balls[i] = setup.balls[order[i]];
    return permuted;
}

// Runs the setup and its relabelling side by side and checks every ball,
// every tick, bit for bit; returns the first difference.
std::string FirstDifference(const lab::Setup& setup, const std::vector<size_t>& order, int ticks) {
    lab::World plain(setup), relabelled(Permuted(setup, order));
    for (int tick = 1; tick <= ticks; ++tick) {
        RunTicks(plain, 1);
        RunTicks(relabelled, 1);
        if (plain.collisions() != relabelled.collisions()) return "collision count at tick " + std::to_string(tick);
        for (size_t i = 0; i < order.size(); ++i) {
            const lab::Ball a = plain.BallNow(static_cast<int>(order[i])), b = relabelled.BallNow(static_cast<int>(i));
            for (auto [x, y] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.vx, b.vx}, {a.vy, b.vy}}) {
                if (Bits(x) != Bits(y)) {
                    return "ball " + std::to_string(order[i] + 1) + " at tick " + std::to_string(tick);
                }
            }
        }
    }
    return {};
}

TEST(LabNumbering, RelabellingGivesTheSameMotionBitForBit) {
    std::vector<lab::Setup> setups = SimultaneousSetups();
    for (uint64_t i = 0; i < 100; ++i) setups.push_back(lab_testing::RandomSetup(i));
    for (size_t s = 0; s < setups.size(); ++s) {
        const size_t count = setups[s].balls.size();
        std::vector<size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        // Every order of the crafted setups; reversed and rotated for the seeded ones.
        std::vector<std::vector<size_t>> orders;
        if (s < SimultaneousSetups().size()) {
            while (std::next_permutation(order.begin(), order.end())) orders.push_back(order);
        } else {
            orders.push_back(std::vector<size_t>(order.rbegin(), order.rend()));
            std::rotate(order.begin(), order.begin() + 1, order.end());
            orders.push_back(order);
        }
        for (const auto& relabelling : orders) {
            const std::string difference = FirstDifference(setups[s], relabelling, 300);
            ASSERT_EQ(difference, "") << "setup " << s;
        }
    }
}

// A row of touching equal balls struck at one end passes the motion to the
// other end at e = 1: the striker stops, the last ball leaves at its speed.
TEST(LabCradle, PassesTheMotionThroughToTheFarEndAtEOne) {
    for (int row = 1; row <= 4; ++row) {
        for (bool walls : {false, true}) {
            std::vector<BallSetup> balls{{1.0, 0.125, 0.25, 1.0, 1.5, 0.0}};
            for (int i = 0; i < row; ++i) balls.push_back({1.0, 0.125, 1.0 + 0.25 * i, 1.0, 0.0, 0.0});
            lab::World world(MakeSetup(1.0, walls, 1, balls));
            // Until just after the row's contacts, before anything reaches a wall.
            RunTicks(world, 40);
            for (int i = 0; i < row; ++i) {
                EXPECT_NEAR(world.StoredBall(i).vx, 0.0, 1e-15) << row << " in the row, ball " << i + 1;
            }
            EXPECT_NEAR(world.StoredBall(row).vx, 1.5, 1e-15) << row << " in the row";
            EXPECT_EQ(world.collisions(), row);
        }
    }
}

}  // namespace
