// The measurements view's model: the values against the closed-form physics
// over every slider setting, the texts the runs list is copied and saved
// in, and the scattering curve against real runs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "control/run_list.h"
#include "numbers/measurement_text.h"
#include "sim/collision_values.h"
#include "sim/scattering_curve.h"
#include "sim/simulation.h"
#include "tests/support/run_helpers.h"

namespace {

using numbers::FormatFixed;

// Steps a run from Start until the balls have touched.
sim::SimState StateAtContact(int speed, int mass, int impact) {
    sim::SimState s = simtest::StartedState(speed, mass, impact);
    for (int step = 0; step < 1000 && s.hit == 0; ++step) sim::Step(s);
    return s;
}

// The elastic collision in closed form: in the centre-of-mass frame ball 1
// turns by chi, where cos chi = b^2/2 - 1 for spheres of equal radius.
struct ClosedForm {
    double vx1, vy1, vx2, vy2;
};
ClosedForm Expected(double v, double m, double b) {
    const double w = v / (m + 1);
    const double cosChi = b * b / 2 - 1;
    const double sinChi = std::sqrt(1 - cosChi * cosChi);
    return {w * (m + cosChi), w * sinChi, m * w * (1 - cosChi), -m * w * sinChi};
}

TEST(CollisionValuesTest, EverySliderSettingConservesAndMatchesTheClosedForm) {
    int checked = 0;
    for (int speed = sim::kSpeedMin; speed <= sim::kSpeedMax; ++speed) {
        for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
            for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
                SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass << ", impact " << impact);
                const sim::SimState s = StateAtContact(speed, mass, impact);
                ASSERT_EQ(s.hit, 1);
                const sim::CollisionValues values = sim::MeasureCollision(s);
                ASSERT_TRUE(values.after && values.change);
                for (double change : {values.change->px, values.change->py, values.change->energy}) {
                    ASSERT_EQ(FormatFixed(change, 2, ","), "0,00") << change;
                }
                const double v = sim::SpeedFromPosition(speed) / 10;
                const ClosedForm want = Expected(v, s.m, s.b);
                const auto& [ball1, ball2] = *values.after;
                ASSERT_NEAR(ball1.vx, want.vx1, 1e-12 * v);
                ASSERT_NEAR(ball1.vy, want.vy1, 1e-12 * v);
                ASSERT_NEAR(ball2.vx, want.vx2, 1e-12 * v);
                ASSERT_NEAR(ball2.vy, want.vy2, 1e-12 * v);
                ASSERT_NEAR(ball1.px, s.m * want.vx1, 1e-12 * v);
                ASSERT_NEAR(ball1.py, s.m * want.vy1, 1e-12 * v);
                ASSERT_NEAR(ball2.px, want.vx2, 1e-12 * v);
                ASSERT_NEAR(ball2.py, want.vy2, 1e-12 * v);
                ASSERT_NEAR(ball2.energy + ball1.energy, 0.5 * s.m * v * v, 1e-10 * v * v);
                ASSERT_TRUE(ball2.directionDegrees.has_value());
                ASSERT_NEAR(*ball2.directionDegrees, std::atan2(want.vy2, want.vx2) * 180 / std::numbers::pi, 1e-9);

                const bool headOnEqual = mass == 5 && impact == 0;
                if (headOnEqual) {
                    // Ball 1 stops dead: no direction, and no angle between the paths.
                    EXPECT_EQ(numbers::FormatFixedOrDash(ball1.directionDegrees, 1, ","), "—");
                    EXPECT_EQ(numbers::FormatFixedOrDash(values.angleBetweenDegrees, 1, ","), "—");
                } else {
                    ASSERT_TRUE(ball1.directionDegrees.has_value());
                    ASSERT_NEAR(*ball1.directionDegrees, std::atan2(want.vy1, want.vx1) * 180 / std::numbers::pi, 1e-9);
                }
                if (mass == 5 && impact > 0) {
                    // Equal masses leave at right angles.
                    ASSERT_EQ(numbers::FormatFixedOrDash(values.angleBetweenDegrees, 1, ","), "90,0");
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 16200);
}

TEST(CollisionValuesTest, BeforeContactOnlyTheValuesBeforeAreKnown) {
    const sim::SimState s = simtest::StartedState(6, 5, 100);
    const sim::CollisionValues values = sim::MeasureCollision(s);
    EXPECT_FALSE(values.after || values.totalAfter || values.change || values.angleBetweenDegrees);
    EXPECT_EQ(values.before[0].speed, 6.0);
    EXPECT_EQ(values.before[0].directionDegrees, 0.0);
    EXPECT_EQ(values.before[1].speed, 0.0);
    EXPECT_FALSE(values.before[1].directionDegrees) << "a ball at rest has no direction";
    EXPECT_EQ(values.totalBefore.px, 6.0);
    EXPECT_EQ(values.totalBefore.energy, 18.0);
}

TEST(CollisionValuesTest, DefaultRunMatchesItsWorkedValues) {
    // Speed 6, m = 1, b = 1: u1 = 3, u2 = 3 sqrt 3, theta1 = 60, theta2 = -30.
    const sim::CollisionValues values = sim::MeasureCollision(StateAtContact(6, 5, 100));
    const auto& [ball1, ball2] = *values.after;
    EXPECT_EQ(FormatFixed(ball1.speed, 2, ","), "3,00");
    EXPECT_EQ(FormatFixed(ball2.speed, 2, ","), "5,20");
    EXPECT_EQ(FormatFixed(*ball1.directionDegrees, 1, ","), "60,0");
    EXPECT_EQ(FormatFixed(*ball2.directionDegrees, 1, ","), "-30,0");
    EXPECT_EQ(FormatFixed(values.totalAfter->energy, 2, "."), "18.00");
}

// Reads the two texts back: cells split by `between`, rows by line ends.
std::vector<std::vector<std::string>> ReadRows(std::string text, char between) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == between) {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else if (c != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
            rows.back().back() += c;
        }
    }
    if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
    return rows;
}

struct ExportCase {
    const char* name;
    const char* decimalSeparator;
    char csvSeparator;
};

class RunListTextTest : public testing::TestWithParam<ExportCase> {
protected:
    static control::RunList WorkedRuns() {
        control::RunList list;
        for (auto [speed, mass, impact] : {std::array{6, 5, 100}, std::array{6, 5, 0}, std::array{10, 1, 0}}) {
            list.Add(control::FinishedRunFrom(StateAtContact(speed, mass, impact), speed, mass, impact));
        }
        return list;
    }
};

TEST_P(RunListTextTest, BothTextsReadBackAsTheListsCells) {
    const ExportCase& c = GetParam();
    const control::RunList list = WorkedRuns();
    std::vector<std::vector<std::string>> want{control::RunList::Header()};
    for (const auto& run : list.runs()) want.push_back(control::RunList::Cells(run, c.decimalSeparator));

    EXPECT_EQ(ReadRows(list.TabSeparatedText(c.decimalSeparator), '\t'), want);
    EXPECT_EQ(control::RunList::CsvFieldSeparator(c.decimalSeparator), c.csvSeparator);
    const std::string csv = list.CsvText(c.decimalSeparator);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(ReadRows(csv, c.csvSeparator), want);
}

INSTANTIATE_TEST_SUITE_P(Separators, RunListTextTest,
                         // A decimal sign other than the comma leaves the comma free to part the fields.
                         testing::Values(ExportCase{"decimal_comma", ",", ';'}, ExportCase{"decimal_point", ".", ','},
                                         ExportCase{"arabic_decimal_separator", "\xD9\xAB", ','}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunListTest, CellsOfTheWorkedRuns) {
    control::RunList list;
    list.Add(control::FinishedRunFrom(StateAtContact(10, 1, 0), 10, 1, 0));
    list.Add(control::FinishedRunFrom(StateAtContact(6, 5, 0), 6, 5, 0));
    using Cells = std::vector<std::string>;
    EXPECT_EQ(control::RunList::Cells(list.runs()[0], ","),
              (Cells{"10", "0,2", "0", "6,67", "3,33", "180,0", "0,0", "180,0", "-1,33", "0,00", "3,33", "0,00",
                     "10,00", "10,00"}));
    EXPECT_EQ(control::RunList::Cells(list.runs()[1], ","), (Cells{"6", "1", "0", "0,00", "6,00", "—", "0,0", "—",
                                                                   "0,00", "0,00", "6,00", "0,00", "18,00", "18,00"}));
    list.Clear();
    EXPECT_EQ(list.TabSeparatedText(","),
              "v1\tm\tb\tv1′\tv2′\tθ1 (°)\tθ2 (°)\t|θ1| + |θ2| (°)\tp1x′\tp1y′\tp2x′\tp2y′\tEk przed\tEk po\n");
}

TEST(ScatteringCurveTest, EachPointIsTheDirectionARealRunGets) {
    for (auto [speed, mass] : {std::pair{6, 5}, std::pair{2, 1}, std::pair{10, 9}}) {
        const std::vector<sim::ScatteringPoint> curve = sim::ScatteringCurve(speed, mass);
        ASSERT_EQ(curve.size(), 200u);
        for (int impact : {0, 1, 57, 100, 198, 199}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", mass " << mass << ", impact " << impact);
            const sim::SimState s = StateAtContact(speed, mass, impact);
            const sim::ScatteringPoint& point = curve[impact];
            EXPECT_EQ(point.impactPosition, impact);
            EXPECT_TRUE(simtest::SameBits(point.b, s.b));
            ASSERT_TRUE(point.theta2.has_value());
            EXPECT_TRUE(simtest::SameBits(*point.theta2, std::fabs(sim::Degrees(s.fi2))));
            if (s.u1 == 0.0) {
                EXPECT_FALSE(point.theta1.has_value());
            } else {
                ASSERT_TRUE(point.theta1.has_value());
                EXPECT_TRUE(simtest::SameBits(*point.theta1, std::fabs(sim::Degrees(s.fi1))));
            }
        }
    }
}

// Drives the model as a front end does: after the first frame and after
// every tick of a whole run, counting what it reports changed.
struct ModelRun {
    int valueChanges = 0, plotChanges = 0, runChanges = 0, ticks = 0;
};
ModelRun RunThroughModel(control::MeasurementsModel& model, int speed, int mass, int impact, int maxTicks = 1000) {
    ModelRun counts;
    sim::SimState s;
    sim::Restart(s, speed, mass, impact);
    sim::Step(s);
    auto update = [&] {
        const auto changes = model.Update(s, speed, mass, impact);
        counts.valueChanges += changes.values;
        counts.plotChanges += changes.plot;
        counts.runChanges += changes.runs;
    };
    update();
    s.dt = sim::kRunningDt;
    for (; counts.ticks < maxTicks; ++counts.ticks) {
        const bool stopped = sim::Step(s);
        update();
        if (stopped) break;
    }
    return counts;
}

TEST(MeasurementsModelTest, ARunChangesTheValuesOnlyAtItsContactAndIsListedOnceAtItsEnd) {
    control::MeasurementsModel model(",");
    const ModelRun first = RunThroughModel(model, 6, 5, 100);
    EXPECT_EQ(first.ticks + 1, 217) << "the default run stops in step 217";
    // The first frame, then the contact; nothing else while the balls fly.
    EXPECT_EQ(first.valueChanges, 2);
    // The new curve, then the run's dot.
    EXPECT_EQ(first.plotChanges, 2);
    EXPECT_EQ(first.runChanges, 1);
    ASSERT_EQ(model.runs().runs().size(), 1u);

    // The same settings again, after a Restart: a second row, the same curve.
    const ModelRun second = RunThroughModel(model, 6, 5, 100);
    EXPECT_EQ(second.plotChanges, 1);
    EXPECT_EQ(model.runs().runs().size(), 2u);

    // Another mass ratio: listed, but not among the dots of this one.
    RunThroughModel(model, 6, 3, 100);
    EXPECT_EQ(model.runs().runs().size(), 3u);
    EXPECT_EQ(model.runsAtThisMass().size(), 1u);

    EXPECT_TRUE(model.ClearRuns().runs);
    EXPECT_TRUE(model.runs().runs().empty());
    EXPECT_FALSE(model.ClearRuns().runs);
}

// The curve is computed only when asked for, yet always for the speed and
// mass last handed over, however many changes came in between unasked.
TEST(MeasurementsModelTest, TheCurveIsForTheLatestSpeedAndMass) {
    struct Step {
        int speed, mass, impact;
        bool ask;  // whether the curve is looked at after this update
    };
    const Step kSteps[] = {
        {4, 5, 100, true},   // the first curve
        {4, 5, 30, true},    // only b moved: the same curve
        {9, 5, 30, false},   // the speed, unasked ...
        {9, 2, 30, true},    // ... then the mass: the curve of both
        {6, 8, 100, false},  // both at once, unasked
        {6, 8, 10, true},
    };
    control::MeasurementsModel model(".");
    for (const Step& step : kSteps) {
        sim::SimState s;
        sim::Restart(s, step.speed, step.mass, step.impact);
        model.Update(s, step.speed, step.mass, step.impact);
        if (!step.ask) continue;
        SCOPED_TRACE("speed " + std::to_string(step.speed) + ", mass " + std::to_string(step.mass));
        const std::vector<sim::ScatteringPoint> expected = sim::ScatteringCurve(step.speed, step.mass);
        const std::vector<sim::ScatteringPoint>& curve = model.curve();
        ASSERT_EQ(curve.size(), expected.size());
        for (size_t i = 0; i < curve.size(); ++i) {
            ASSERT_EQ(curve[i].b, expected[i].b) << i;
            ASSERT_EQ(curve[i].theta1, expected[i].theta1) << i;
            ASSERT_EQ(curve[i].theta2, expected[i].theta2) << i;
        }
    }
}

TEST(MeasurementsModelTest, AHeadOnHitOfEqualMassesEndsWhenBall2Stops) {
    control::MeasurementsModel model(".");
    const ModelRun run = RunThroughModel(model, 6, 5, 0);
    EXPECT_EQ(run.runChanges, 1);
    ASSERT_EQ(model.runs().runs().size(), 1u);
    EXPECT_EQ(control::RunList::Cells(model.runs().runs()[0], ".")[5], "—");
}

// The timeline taken back within a run that has ended, then the run going
// on to its end again (Start): still one run, whether the tick gone back to
// is after the contact or before it, where nothing of the collision is known.
TEST(MeasurementsModelTest, GoingBackWithinARunDoesNotListItAgain) {
    sim::SimState s = simtest::StartedState(6, 5, 100);
    std::vector<sim::SimState> states{s};
    while (!sim::Step(s)) states.push_back(s);
    ASSERT_EQ(states[150].hit, 1);
    ASSERT_EQ(states[50].hit, 0);
    for (const size_t back : {150, 50, 0}) {
        SCOPED_TRACE(testing::Message() << "back to tick " << back);
        control::MeasurementsModel model(",");
        EXPECT_TRUE(model.Update(s, 6, 5, 100).runs);
        EXPECT_FALSE(model.Update(states[back], 6, 5, 100).runs);
        for (size_t tick = back + 1; tick < states.size(); ++tick) model.Update(states[tick], 6, 5, 100);
        EXPECT_FALSE(model.Update(s, 6, 5, 100).runs);
        EXPECT_EQ(model.runs().runs().size(), 1u);
    }
}

TEST(MeasurementsModelTest, TableShowsTheValuesAfterOnlyOnceTheBallsTouch) {
    control::MeasurementsModel model(",");
    model.Update(simtest::StartedState(6, 5, 100), 6, 5, 100);
    using Row = std::vector<std::string>;
    auto cells = model.TableCells();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[1], (Row{"Kula 1 przed", "6,00", "6,00", "0,00", "0,0", "6,00", "0,00", "18,00"}));
    EXPECT_EQ(cells[2], (Row{"Kula 2 przed", "0,00", "0,00", "0,00", "—", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(cells[7], (Row{"Zmiana", "", "", "", "", "", "", ""}));
    EXPECT_EQ(model.AngleBetweenText(), "");

    model.Update(StateAtContact(6, 5, 100), 6, 5, 100);
    cells = model.TableCells();
    EXPECT_EQ(cells[4], (Row{"Kula 1 po", "3,00", "1,50", "2,60", "60,0", "1,50", "2,60", "4,50"}));
    EXPECT_EQ(cells[5], (Row{"Kula 2 po", "5,20", "4,50", "-2,60", "-30,0", "4,50", "-2,60", "13,50"}));
    EXPECT_EQ(cells[6], (Row{"Razem po", "", "", "", "", "6,00", "0,00", "18,00"}));
    EXPECT_EQ(cells[7], (Row{"Zmiana", "", "", "", "", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(model.AngleBetweenText(), "|θ1| + |θ2| = 90,0°");
}

// The angle between the paths once the balls have touched: in degrees, or a
// dash alone where ball 1 is left at rest and has no path.
TEST(MeasurementsModelTest, AngleBetweenThePathsAfterTheContact) {
    struct Case {
        int speed, mass, impact;
        const char* separator;
        const char* text;
    };
    const Case kCases[] = {
        {6, 5, 100, ",", "|θ1| + |θ2| = 90,0°"},
        {6, 5, 0, ",", "|θ1| + |θ2| = —"},
        {3, 5, 0, ".", "|θ1| + |θ2| = —"},
        {10, 1, 0, ".", "|θ1| + |θ2| = 180.0°"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", mass " << c.mass << ", impact " << c.impact);
        control::MeasurementsModel model(c.separator);
        model.Update(StateAtContact(c.speed, c.mass, c.impact), c.speed, c.mass, c.impact);
        EXPECT_EQ(model.AngleBetweenText(), c.text);
    }
}

}  // namespace
