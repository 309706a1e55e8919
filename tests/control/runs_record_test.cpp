// The runs list as a lesson's record: a run listed at its contact tick,
// its momentum columns, the store it is kept in between sessions (and the
// stores refused), "Wyczyść" taken back, and the pause at the contact.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "control/run_control.h"
#include "control/run_list.h"
#include "control/run_store.h"
#include "control/session.h"
#include "numbers/measurement_text.h"
#include "sim/simulation.h"
#include "tests/support/run_helpers.h"

namespace {

using control::RunControl;
using control::RunState;
using control::Session;

constexpr int kMostTicks = 100000;

// Start, then ticks until the runs list grows; the ticks made.
int64_t TicksUntilListed(Session& session) {
    const size_t before = session.measurements().runs().runs().size();
    session.Handle(&RunControl::Start);
    while (session.measurements().runs().runs().size() == before && session.control().timerOn() &&
           session.control().ticks() < kMostTicks) {
        session.Handle(&RunControl::Tick);
    }
    return session.control().ticks();
}

// A near-head-on run (b = 0,02) sends ball 1 crawling to an edge for
// minutes, but its collision is over at the contact: it is listed there,
// once, and its values are the ones it has at its end.
TEST(RunsRecord, ARunIsListedAtItsContactTickNotAtItsEnd) {
    for (int impact : {2, 100, 0}) {
        SCOPED_TRACE(testing::Message() << "impact " << impact);
        Session session(",");
        session.Handle(&RunControl::ImpactChanged, impact);
        const int64_t listedAt = TicksUntilListed(session);
        ASSERT_EQ(session.measurements().runs().runs().size(), 1U);
        ASSERT_TRUE(session.control().contactTick().has_value());
        EXPECT_EQ(listedAt, *session.control().contactTick());
        EXPECT_TRUE(session.control().timerOn()) << "the balls fly on";
        const std::vector<std::string> atContact =
            control::RunList::Cells(session.measurements().runs().runs()[0], ",");

        int listings = 0;
        while (session.control().timerOn() && session.control().ticks() < kMostTicks) {
            listings += session.Handle(&RunControl::Tick).measurements.runs;
        }
        EXPECT_EQ(listings, 0) << "listed once";
        ASSERT_EQ(session.measurements().runs().runs().size(), 1U);
        EXPECT_EQ(control::RunList::Cells(control::FinishedRunFrom(session.control().state(), 6, 5, impact), ","),
                  atContact);
        if (impact == 2) {
            EXPECT_GT(session.control().ticks(), 1000) << "ball 1 crawls to its edge";
        }
    }
}

// The momentum columns against the collision in closed form, and momentum
// conserved: p1x′ + p2x′ is p1 before, p1y′ + p2y′ is 0.
TEST(RunsRecord, MomentumColumnsMatchTheClosedFormAndAreConserved) {
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; impact += 3) {
                SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass << ", impact " << impact);
                const control::FinishedRun run = control::FinishedRunAt(speed, mass, impact);
                const double m = sim::MassRatioFromPosition(mass);
                const double b = sim::ImpactFromPosition(impact);
                const double v = speed;  // the shown speed
                const double w = v / (m + 1);
                const double cosChi = b * b / 2 - 1;
                const double sinChi = std::sqrt(1 - cosChi * cosChi);
                ASSERT_NEAR(run.p1x, m * w * (m + cosChi), 1e-12 * v * m);
                ASSERT_NEAR(run.p1y, m * w * sinChi, 1e-12 * v * m);
                ASSERT_NEAR(run.p2x, m * w * (1 - cosChi), 1e-12 * v * m);
                ASSERT_NEAR(run.p2y, -m * w * sinChi, 1e-12 * v * m);
                ASSERT_NEAR(run.p1x + run.p2x, m * v, 1e-12 * v * m);
                ASSERT_NEAR(run.p1y + run.p2y, 0.0, 1e-12 * v * m);
            }
        }
    }
    // The default run's cells, m = 1, b = 1: p1′ = (1,50; 2,60), p2′ = (4,50; -2,60).
    const std::vector<std::string> cells = control::RunList::Cells(control::FinishedRunAt(6, 5, 100), ",");
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 8, cells.begin() + 12),
              (std::vector<std::string>{"1,50", "2,60", "4,50", "-2,60"}));
}

// Every field of a kept run, bit for bit.
testing::AssertionResult SameRun(const control::FinishedRun& got, const control::FinishedRun& want) {
    const auto same = [](const std::optional<double>& a, const std::optional<double>& b) {
        return a.has_value() == b.has_value() && (!a || simtest::SameBits(*a, *b));
    };
    if (got.speedPosition == want.speedPosition && got.massPosition == want.massPosition &&
        got.impactPosition == want.impactPosition && simtest::SameBits(got.u1, want.u1) &&
        simtest::SameBits(got.u2, want.u2) && same(got.theta1, want.theta1) && same(got.theta2, want.theta2) &&
        same(got.angleBetween, want.angleBetween) && simtest::SameBits(got.energyBefore, want.energyBefore) &&
        simtest::SameBits(got.energyAfter, want.energyAfter) && simtest::SameBits(got.p1x, want.p1x) &&
        simtest::SameBits(got.p1y, want.p1y) && simtest::SameBits(got.p2x, want.p2x) &&
        simtest::SameBits(got.p2y, want.p2y)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "run " << got.speedPosition << " " << got.massPosition << " "
                                       << got.impactPosition << " differs";
}

// Runs made through the session, kept and read back: the same runs, to the
// last bit of every value, in the same order.
TEST(RunStore, KeptRunsReadBackAsTheyWereListed) {
    Session session(".");
    for (auto [speed, mass, impact] : {std::array{6, 5, 100}, std::array{2, 1, 0}, std::array{10, 9, 199},
                                       std::array{6, 5, 0}, std::array{7, 3, 2}}) {
        session.Handle(&RunControl::Restart);
        session.Handle(&RunControl::SpeedChanged, speed);
        session.Handle(&RunControl::MassChanged, mass);
        session.Handle(&RunControl::ImpactChanged, impact);
        TicksUntilListed(session);
    }
    const std::vector<control::FinishedRun>& listed = session.measurements().runs().runs();
    ASSERT_EQ(listed.size(), 5U);
    const std::string text = control::SerializeRuns(listed);
    EXPECT_EQ(text, "kolidar-runs 1 5\n6 5 100\n2 1 0\n10 9 199\n6 5 0\n7 3 2\n");

    const control::ParsedRuns parsed = control::ParseRuns(text);
    ASSERT_FALSE(parsed.problem.has_value());
    Session next(".");
    EXPECT_TRUE(next.RestoreRuns(parsed.runs).measurements.runs);
    const std::vector<control::FinishedRun>& restored = next.measurements().runs().runs();
    ASSERT_EQ(restored.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_TRUE(SameRun(restored[i], listed[i])) << i;
    EXPECT_EQ(next.measurements().runs().CsvText("."), session.measurements().runs().CsvText("."));

    // An empty list is a store too.
    EXPECT_EQ(control::SerializeRuns({}), "kolidar-runs 1 0\n");
    const control::ParsedRuns none = control::ParseRuns("kolidar-runs 1 0\n");
    EXPECT_FALSE(none.problem.has_value());
    EXPECT_TRUE(none.runs.empty());
}

TEST(RunStore, OnlyTheLatestRunsAreKept) {
    std::vector<control::FinishedRun> runs(control::kMostKeptRuns + 2, control::FinishedRunAt(6, 5, 100));
    runs.front() = control::FinishedRunAt(2, 1, 0);
    runs.back() = control::FinishedRunAt(3, 2, 1);
    const control::ParsedRuns parsed = control::ParseRuns(control::SerializeRuns(runs));
    ASSERT_FALSE(parsed.problem.has_value());
    ASSERT_EQ(parsed.runs.size(), control::kMostKeptRuns);
    EXPECT_EQ(parsed.runs.back(), (control::RunSettings{3, 2, 1}));
    EXPECT_EQ(parsed.runs.front(), (control::RunSettings{6, 5, 100}));
}

struct DamagedStore {
    const char* name;
    std::string text;
    control::RunStoreProblem problem;
};

std::string Repeated(const std::string& line, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += line;
    return text;
}

class DamagedStoreTest : public testing::TestWithParam<DamagedStore> {};

// Whatever is wrong, nothing of it is taken: an empty list and the reason.
TEST_P(DamagedStoreTest, IsRefusedWhole) {
    const control::ParsedRuns parsed = control::ParseRuns(GetParam().text);
    ASSERT_TRUE(parsed.problem.has_value());
    EXPECT_EQ(*parsed.problem, GetParam().problem);
    EXPECT_TRUE(parsed.runs.empty());
}

using P = control::RunStoreProblem;
INSTANTIATE_TEST_SUITE_P(
    Stores, DamagedStoreTest,
    testing::Values(DamagedStore{"empty", "", P::NotAStore},
                    DamagedStore{"another_format", "{\"runs\": []}\n", P::NotAStore},
                    DamagedStore{"binary", std::string("\x00\xff\x13\n", 4), P::NotAStore},
                    DamagedStore{"truncated_in_a_line", "kolidar-runs 1 2\n6 5 100\n6 5 1", P::WrongCount},
                    DamagedStore{"truncated_at_a_line", "kolidar-runs 1 2\n6 5 100\n", P::WrongCount},
                    DamagedStore{"truncated_in_the_first_line", "kolidar-runs 1", P::WrongCount},
                    DamagedStore{"more_runs_than_counted", "kolidar-runs 1 1\n6 5 100\n6 5 0\n", P::WrongCount},
                    DamagedStore{"newer_version", "kolidar-runs 3 1\n6 5 100\n", P::UnknownVersion},
                    DamagedStore{"version_zero", "kolidar-runs 0 0\n", P::UnknownVersion},
                    DamagedStore{"two_fields", "kolidar-runs 1 1\n6 5\n", P::BadLine},
                    DamagedStore{"four_fields", "kolidar-runs 1 1\n6 5 100 1\n", P::BadLine},
                    DamagedStore{"two_spaces", "kolidar-runs 1 1\n6  5 100\n", P::BadLine},
                    DamagedStore{"carriage_return", "kolidar-runs 1 1\n6 5 100\r\n", P::BadLine},
                    DamagedStore{"a_word", "kolidar-runs 1 1\n6 pięć 100\n", P::BadLine},
                    DamagedStore{"a_decimal", "kolidar-runs 1 1\n6 5 1.5\n", P::BadLine},
                    DamagedStore{"a_sign", "kolidar-runs 1 1\n+6 5 100\n", P::BadLine},
                    DamagedStore{"a_negative", "kolidar-runs 1 1\n6 5 -1\n", P::BadLine},
                    DamagedStore{"a_leading_zero", "kolidar-runs 1 1\n06 5 100\n", P::BadLine},
                    DamagedStore{"an_empty_line", "kolidar-runs 1 1\n\n", P::BadLine},
                    DamagedStore{"a_count_not_a_number", "kolidar-runs 1 x\n", P::BadLine},
                    DamagedStore{"speed_out_of_range", "kolidar-runs 1 1\n11 5 100\n", P::OutOfRange},
                    DamagedStore{"mass_out_of_range", "kolidar-runs 1 1\n6 0 100\n", P::OutOfRange},
                    DamagedStore{"impact_out_of_range", "kolidar-runs 1 1\n6 5 200\n", P::OutOfRange},
                    DamagedStore{"a_huge_number", "kolidar-runs 1 1\n6 5 99999999999999999999\n", P::BadLine},
                    DamagedStore{"a_huge_count", "kolidar-runs 1 99999\n", P::TooLarge},
                    DamagedStore{"huge", "kolidar-runs 1 1\n6 5 100\n" + Repeated("6 5 100\n", 100000), P::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// "Wyczyść" empties the list; "Cofnij" brings the same runs back, until the
// next run is listed, after which only that run is in the list.
TEST(RunsRecord, ClearingCanBeTakenBackUntilTheNextRun) {
    Session session(",");
    TicksUntilListed(session);
    session.Handle(&RunControl::Restart);
    session.Handle(&RunControl::ImpactChanged, 0);
    TicksUntilListed(session);
    const std::string listed = session.measurements().runs().CsvText(",");
    EXPECT_FALSE(session.measurements().canUndoClear());
    EXPECT_FALSE(session.UndoClearRuns().measurements.runs) << "nothing cleared yet";

    EXPECT_TRUE(session.ClearRuns().measurements.runs);
    EXPECT_TRUE(session.measurements().canUndoClear());
    // A run begun but not yet at its contact leaves the clearing open.
    session.Handle(&RunControl::Restart);
    session.Handle(&RunControl::Start);
    session.Handle(&RunControl::Tick);
    EXPECT_TRUE(session.measurements().canUndoClear());
    const control::Outcome undone = session.UndoClearRuns();
    EXPECT_TRUE(undone.measurements.runs && undone.measurements.plot);
    EXPECT_EQ(session.measurements().runs().CsvText(","), listed);
    EXPECT_FALSE(session.measurements().canUndoClear()) << "taken back once";

    // Cleared again, then a run listed: the clearing stands.
    session.ClearRuns();
    while (session.measurements().runs().runs().empty() && session.control().ticks() < kMostTicks) {
        session.Handle(&RunControl::Tick);
    }
    EXPECT_FALSE(session.measurements().canUndoClear());
    EXPECT_FALSE(session.UndoClearRuns().measurements.runs);
    EXPECT_EQ(session.measurements().runs().runs().size(), 1U);

    // Runs read from a store at start-up replace the list and leave nothing to take back.
    session.ClearRuns();
    session.RestoreRuns({{6, 5, 100}});
    EXPECT_FALSE(session.measurements().canUndoClear());
}

// "Pauza przy zderzeniu": the run control pauses the animation on the tick
// the balls touch, with the outcome a pause has; Start goes on from there
// as the run would have gone on, and pauses no more.
TEST(RunsRecord, PauseAtContactStopsTheTimerAtTheContactTick) {
    RunControl paused(".");
    RunControl plain(".");
    EXPECT_FALSE(paused.PauseAtContactChosen(true).runStateChanged);
    EXPECT_TRUE(paused.pauseAtContact());
    paused.Start();
    plain.Start();
    control::Outcome last;
    while (paused.timerOn() && paused.ticks() < kMostTicks) {
        last = paused.Tick();
        plain.Tick();
    }
    ASSERT_TRUE(paused.contactTick().has_value());
    EXPECT_EQ(paused.ticks(), *paused.contactTick());
    EXPECT_EQ(paused.runState(), RunState::Paused);
    EXPECT_TRUE(last.runStateChanged);
    EXPECT_TRUE(last.timelineDue);
    EXPECT_FALSE(last.ended);
    EXPECT_FALSE(last.statusChanged);
    EXPECT_EQ(last.redraw, control::Redraw::Yes);
    EXPECT_TRUE(paused.state() == plain.state());

    EXPECT_TRUE(paused.Start().runStateChanged);
    while (plain.timerOn() && plain.ticks() < kMostTicks) {
        plain.Tick();
        ASSERT_TRUE(paused.timerOn()) << "paused again at tick " << paused.ticks();
        paused.Tick();
        ASSERT_TRUE(paused.state() == plain.state()) << paused.ticks();
    }
    EXPECT_FALSE(paused.timerOn());
    EXPECT_TRUE(paused.runEnded());

    // Back before the contact and on again: the contact pauses it again.
    paused.GoToTick(*paused.contactTick() - 3);
    paused.Start();
    for (int n = 0; n < 10 && paused.timerOn(); ++n) paused.Tick();
    EXPECT_EQ(paused.ticks(), *paused.contactTick());
    EXPECT_FALSE(paused.timerOn());

    // Without the option the contact tick is a tick like any other.
    EXPECT_FALSE(paused.PauseAtContactChosen(false).runStateChanged);
    paused.Restart();
    paused.Start();
    while (paused.timerOn() && paused.ticks() < kMostTicks) paused.Tick();
    EXPECT_TRUE(paused.runEnded());
}

}  // namespace
