// Ten thousand seeded random events on the real window, checked against a
// model of the run states after every one.  KOLIDAR_SEED=<number> plays
// another sequence.
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/endurance/random_use.h"

namespace endurance {
namespace {

constexpr uint64_t kDefaultSeed = 20240601;
constexpr int kEvents = 10'000;

uint64_t Seed() {
    const QByteArray chosen = qgetenv("KOLIDAR_SEED");
    if (chosen.isEmpty()) return kDefaultSeed;
    return std::strtoull(chosen.constData(), nullptr, 0);
}

struct ShortestPrefix {
    size_t length;
    std::string what;  // how the window differed after its last event
    bool reproduced;   // it failed again on a fresh window
};

// A prefix fails from its first disagreement on, so re-playing the prefix
// that ends there on a fresh window either fails at its end or earlier; the
// loop stops when the failure no longer moves.
ShortestPrefix FindShortestFailingPrefix(std::span<const UserEvent> events, const SequenceFailure& first) {
    ShortestPrefix shortest{first.eventIndex + 1, first.what, false};
    while (const auto again = Play(events.first(shortest.length))) {
        shortest.reproduced = true;
        shortest.what = again->what;
        if (again->eventIndex + 1 == shortest.length) break;
        shortest.length = again->eventIndex + 1;
    }
    return shortest;
}

TEST(RandomUseTest, WindowFollowsTheRunStateModelAfterEveryEvent) {
    const uint64_t seed = Seed();
    std::cout << "seed " << seed << "\n";
    const std::vector<UserEvent> events = RandomEvents(seed, kEvents);

    const auto failure = Play(events);
    if (!failure) return;
    const ShortestPrefix shortest = FindShortestFailingPrefix(events, *failure);
    ADD_FAILURE() << "seed " << seed << " (KOLIDAR_SEED=" << seed << " plays it again)\n"
                  << (shortest.reproduced ? "shortest failing prefix"
                                          : "failing prefix (it passed when played again on a fresh window)")
                  << ", " << shortest.length << " events:\n"
                  << Describe(std::span(events).first(shortest.length)) << "\nafter its last event:\n"
                  << shortest.what;
}

// The checks above are only as good as the ground the sequence covers: every
// run state, and every command from each of them, has to come up.
TEST(RandomUseTest, DefaultSequenceGoesThroughEveryTransition) {
    WindowModel model(".");
    for (const UserEvent& event : RandomEvents(kDefaultSeed, kEvents)) {
        ASSERT_EQ(model.apply(event), std::nullopt);
    }
    const Coverage& seen = model.coverage();
    const struct {
        const char* what;
        int count;
    } kTransitions[] = {
        {"Start from Idle", seen.starts.idle},
        {"Start while Running", seen.starts.running},
        {"Start from Paused", seen.starts.paused},
        {"Start after both balls stopped", seen.startsAfterTheEnd},
        {"Stop while Running", seen.stopsWhileRunning},
        {"Restart from Idle", seen.restarts.idle},
        {"Restart from Running", seen.restarts.running},
        {"Restart from Paused", seen.restarts.paused},
        {"collision", seen.collisions},
        {"run ended by itself", seen.runsEndedByThemselves},
        {"slider moved in Idle", seen.sliderMovesWhileIdle},
        {"locked slider", seen.sliderMovesRefused},
        {"dialog opened while Running", seen.dialogsWhileRunning},
    };
    for (const auto& transition : kTransitions) {
        std::cout << transition.what << ": " << transition.count << "\n";
        EXPECT_GT(transition.count, 0) << transition.what;
    }
}

}  // namespace
}  // namespace endurance
