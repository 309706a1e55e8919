// The picture on screen is the frame drawn whole, bit for bit: at every tick
// of whole runs, at the device pixel ratio the process runs at (the build
// runs the ScaledPicture tests once per ratio, set by QT_SCALE_FACTOR), and
// in the final picture of every slider combination.
#include <QRandomGenerator>

#include <vector>

#include "tests/support/test_names.h"
#include "tests/window/form_fixture.h"
#include "tests/window/picture_check.h"

namespace windowtest {
namespace {

struct Sliders {
    int speed, mass, impact;
};

void PrintTo(const Sliders& run, std::ostream* os) {
    *os << "speed " << run.speed << ", mass " << run.mass << ", impact " << run.impact;
}

// The three runs the program's description works through: the defaults,
// equal masses head-on (never ends by itself), and a light fast ball
// bouncing back.
constexpr Sliders kWorkedRuns[] = {{6, 5, 100}, {6, 5, 0}, {10, 1, 0}};

// Long enough for every run that ends within reason; the few that creep on
// (and the head-on run of equal masses, which never ends) are checked at it.
constexpr int kTickCap = 2000;

class PictureTest : public FormTest {
protected:
    void SetUp() override {
        // Qt paints nothing into a window that was never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void begin(const Sliders& run) {
        form->RestartClicked();
        slider("suwakv1").setValue(run.speed);
        slider("suwakm1").setValue(run.mass);
        slider("suwakb").setValue(run.impact);
        form->StartClicked();
    }

    // Ticks through the timer's handler until the run ends or `cap` ticks
    // have passed, calling check(state before the tick) after each tick;
    // stops at the first check that fails.
    template <typename Check>
    void tickThrough(int cap, Check&& check) {
        for (int tick = 1; tick <= cap; ++tick) {
            const sim::SimState before = state();
            form->TimerTicked();
            if (!check(before, tick)) return;
            if (!timer().isActive()) return;
        }
    }

    // The picture, as painted and as on screen, equals the whole frame of
    // `before` scaled to the window's ratio.
    bool showsWholeFrameOf(const sim::SimState& before, int tick, bool painted) {
        const PictureCheck::Differences differences = check.Compare(whole.Of(before), painted);
        EXPECT_EQ(differences.painted, "") << "painted, tick " << tick;
        EXPECT_EQ(differences.onScreen, "") << "on screen, tick " << tick;
        return differences.painted.empty() && differences.onScreen.empty();
    }

    WholeFrames whole{separator};
    PictureCheck check{picture()};
};

class ScaledPictureTest : public PictureTest, public ::testing::WithParamInterface<Sliders> {};

TEST_P(ScaledPictureTest, ShowsTheScaledWholeFrameAtEveryTick) {
    begin(GetParam());
    tickThrough(300, [this](const sim::SimState& before, int tick) { return showsWholeFrameOf(before, tick, true); });
}

// The worked runs, a run of each ball leaving by every edge it can, and the
// slowest and the widest impact.
INSTANTIATE_TEST_SUITE_P(Runs, ScaledPictureTest,
                         ::testing::Values(kWorkedRuns[0], kWorkedRuns[1], kWorkedRuns[2], Sliders{2, 9, 37},
                                           Sliders{8, 3, 199}, Sliders{10, 9, 150}),
                         testsupport::PrintedName());

// Every slider combination's final picture, one speed per test.
class EveryCombinationTest : public PictureTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCombinationTest, FinalPictureOnScreenIsTheWholeFrame) {
    const int speed = GetParam();
    int wrong = 0;
    for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
        for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
            begin({speed, mass, impact});
            sim::SimState beforeLast;
            tickThrough(kTickCap, [&beforeLast](const sim::SimState& before, int /*tick*/) {
                beforeLast = before;
                return true;
            });
            const std::string held = check.Compare(whole.Of(beforeLast), false).onScreen;
            if (held.empty()) continue;
            if (++wrong <= 5) ADD_FAILURE() << ::testing::PrintToString(Sliders{speed, mass, impact}) << ": " << held;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, EveryCombinationTest, ::testing::Range(sim::kSpeedMin, sim::kSpeedMax + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "speed_" + std::to_string(info.param);
                         });

// Every tick of a seeded sample of whole runs, in four parts of 50, and of the
// worked runs.
constexpr int kSampleParts = 4;
constexpr int kRunsPerPart = 50;
constexpr quint32 kSampleSeed = 20261214;

std::vector<Sliders> SampledRuns(int part) {
    QRandomGenerator random(kSampleSeed);
    std::vector<Sliders> runs;
    for (int i = 0; i < kSampleParts * kRunsPerPart; ++i) {
        const Sliders run{random.bounded(sim::kSpeedMin, sim::kSpeedMax + 1),
                          random.bounded(sim::kMassMin, sim::kMassMax + 1),
                          random.bounded(sim::kImpactMin, sim::kImpactMax + 1)};
        if (i / kRunsPerPart == part) runs.push_back(run);
    }
    return runs;
}

class SampledRunsTest : public PictureTest, public ::testing::WithParamInterface<int> {};

TEST_P(SampledRunsTest, EveryTickOnScreenIsTheWholeFrame) {
    const int part = GetParam();
    const std::vector<Sliders> runs =
        part < kSampleParts ? SampledRuns(part) : std::vector<Sliders>(std::begin(kWorkedRuns), std::end(kWorkedRuns));
    for (const Sliders& run : runs) {
        SCOPED_TRACE(::testing::PrintToString(run));
        bool allEqual = true;
        begin(run);
        tickThrough(kTickCap, [this, &allEqual](const sim::SimState& before, int tick) {
            allEqual = showsWholeFrameOf(before, tick, false);
            return allEqual;
        });
        if (!allEqual) return;
    }
}

// Parts 0 to 3 are the sample; part 4 the worked runs.
INSTANTIATE_TEST_SUITE_P(Parts, SampledRunsTest, ::testing::Range(0, kSampleParts + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < kSampleParts ? "sample_part_" + std::to_string(info.param)
                                                              : std::string("worked_runs");
                         });

}  // namespace
}  // namespace windowtest
