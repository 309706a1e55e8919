// "Przewiduj": the values a pupil types and the arrows they drag, the lock
// at Start, the prediction going with its run into the list, the CSV, the
// kept store and the printout, and the errors against the run's values.  A
// run made without a prediction leaves all of these as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/measurements_model.h"
#include "control/prediction.h"
#include "control/printout.h"
#include "control/run_control.h"
#include "control/run_list.h"
#include "control/run_store.h"
#include "control/session.h"
#include "numbers/measurement_text.h"

namespace {

using control::Prediction;
using control::PredictionField;
using control::RunControl;
using control::Session;

constexpr int kMostTicks = 100000;

// Start, then ticks until the runs list grows.
void RunUntilListed(Session& session) {
    const size_t before = session.measurements().runs().runs().size();
    session.Handle(&RunControl::Start);
    while (session.measurements().runs().runs().size() == before && session.control().timerOn() &&
           session.control().ticks() < kMostTicks) {
        session.Handle(&RunControl::Tick);
    }
    ASSERT_EQ(session.measurements().runs().runs().size(), before + 1);
}

struct TypedCase {
    PredictionField field;
    const char* text;
    const char* separator;
    std::optional<int> value;
};

TEST(PredictionTyping, TakesTheProgramsNumberTextsAndRefusesTheRest) {
    const TypedCase cases[] = {
        {PredictionField::Theta1, "-45,5", ",", -455},
        {PredictionField::Theta1, "30", ",", 300},
        {PredictionField::Theta2, "180", ",", 1800},
        {PredictionField::Theta2, "-180,0", ",", -1800},
        {PredictionField::U1, "3,25", ",", 325},
        {PredictionField::U2, "0", ",", 0},
        {PredictionField::U2, "30", ",", 3000},
        {PredictionField::U1, "4.5", ".", 450},
        // The other separator, too many decimals, out of range, signs and junk.
        {PredictionField::U1, "4.5", ",", std::nullopt},
        {PredictionField::Theta1, "12,25", ",", std::nullopt},
        {PredictionField::U1, "1,234", ",", std::nullopt},
        {PredictionField::Theta1, "180,1", ",", std::nullopt},
        {PredictionField::Theta1, "-181", ",", std::nullopt},
        {PredictionField::U2, "30,01", ",", std::nullopt},
        {PredictionField::U1, "-1", ",", std::nullopt},
        {PredictionField::Theta1, "", ",", std::nullopt},
        {PredictionField::Theta1, "-", ",", std::nullopt},
        {PredictionField::Theta1, "5,", ",", std::nullopt},
        {PredictionField::Theta1, ",5", ",", std::nullopt},
        {PredictionField::Theta1, "1e2", ",", std::nullopt},
        {PredictionField::Theta1, " 5", ",", std::nullopt},
        {PredictionField::U1, "99999999", ",", std::nullopt},
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(control::ParsePredictedValue(c.field, c.text, c.separator), c.value)
            << "\"" << c.text << "\" with \"" << c.separator << "\"";
        if (!c.value) continue;
        // Shown back, it reads as the same value.
        Prediction p;
        control::SetPredictedValue(c.field, p, *c.value);
        EXPECT_EQ(control::ParsePredictedValue(c.field, control::PredictedValueText(c.field, p, c.separator),
                                               c.separator),
                  c.value);
    }
    // A refused field says why, with an example in the program's separator.
    EXPECT_NE(control::PredictionFieldProblem(PredictionField::Theta1, ",").find("-45,5"), std::string::npos);
    EXPECT_NE(control::PredictionFieldProblem(PredictionField::U2, ".").find("3.25"), std::string::npos);
}

struct ArrowCase {
    double dx, dy;  // picture pixels, y down
    int thetaTenths, speedHundredths;
};

TEST(PredictionArrows, ADraggedTipSetsTheDirectionAndTheSpeed) {
    const ArrowCase cases[] = {
        {60.0, 0.0, 0, 600},          // along ball 1's way in
        {0.0, -30.0, 900, 300},       // up the picture: 90° counter-clockwise
        {0.0, 45.0, -900, 450},       // down
        {-40.0, 0.0, 1800, 400},      // straight back
        {30.0, -30.0, 450, 424},      // 30·√2 = 42,43 pixels
        {0.0, 0.0, 0, 0},             // on the centre: at rest
        {1000.0, 0.0, 0, 3000},       // past the fastest: the fastest
    };
    for (const ArrowCase& c : cases) {
        const control::PredictedVelocity v = control::VelocityFromArrow(c.dx, c.dy);
        EXPECT_EQ(v.thetaTenths, c.thetaTenths) << c.dx << ", " << c.dy;
        EXPECT_EQ(v.speedHundredths, c.speedHundredths) << c.dx << ", " << c.dy;
        // And the arrow drawn for it ends where it was dropped (to the step).
        const auto tip = control::ArrowFromVelocity(v.thetaTenths, v.speedHundredths);
        if (c.speedHundredths < control::kPredictedSpeedMost) {
            EXPECT_NEAR(tip[0], c.dx, 0.1);
            EXPECT_NEAR(tip[1], c.dy, 0.1);
        }
    }
}

struct ErrorCase {
    Prediction predicted;
    std::optional<double> theta1, theta2;
    double u1, u2;
    std::optional<double> error1, error2;
    double speedError1, speedError2;
};

TEST(PredictionErrors, AreThePredictionLessTheMeasurementTheShorterWayRound) {
    const ErrorCase cases[] = {
        {{300, -600, 300, 520}, 30.0, -60.0, 3.0, 5.2, 0.0, 0.0, 0.0, 0.0},
        {{350, -550, 250, 600}, 30.0, -60.0, 3.0, 5.2, 5.0, 5.0, -0.5, 0.8},
        // Across the back: 170° and -170° are 20° apart, not 340°.
        {{1700, -1700, 100, 100}, -170.0, 170.0, 1.0, 1.0, -20.0, 20.0, 0.0, 0.0},
        // Ball 1 stopped (equal masses, head on): its direction has no error.
        {{0, 0, 100, 600}, std::nullopt, 0.0, 0.0, 6.0, std::nullopt, 0.0, 1.0, 0.0},
    };
    for (const ErrorCase& c : cases) {
        const control::PredictionErrors e = control::ErrorsOf(c.predicted, c.theta1, c.theta2, c.u1, c.u2);
        ASSERT_EQ(e.theta1.has_value(), c.error1.has_value());
        ASSERT_EQ(e.theta2.has_value(), c.error2.has_value());
        if (c.error1) {
            EXPECT_NEAR(*e.theta1, *c.error1, 1e-9);
        }
        if (c.error2) {
            EXPECT_NEAR(*e.theta2, *c.error2, 1e-9);
        }
        EXPECT_NEAR(e.u1, c.speedError1, 1e-9);
        EXPECT_NEAR(e.u2, c.speedError2, 1e-9);
    }
}

// Entered at rest, locked from Start to the end of the run, listed with the
// run with its errors against the run's own values, read out, then the
// entry empty for the next run.
TEST(PredictionInARun, IsLockedAtStartAndGoesWithItsRun) {
    Session session(",");
    const Prediction predicted{300, -600, 300, 520};
    EXPECT_TRUE(session.EnterPrediction(predicted).measurements.prediction);
    EXPECT_EQ(session.measurements().prediction(), predicted);
    EXPECT_FALSE(session.measurements().predictionLocked());

    session.Handle(&RunControl::Start);
    EXPECT_TRUE(session.measurements().predictionLocked());
    const Prediction late{0, 0, 0, 0};
    EXPECT_FALSE(session.EnterPrediction(late).measurements.any());
    EXPECT_FALSE(session.ClearPrediction().measurements.any());
    EXPECT_EQ(session.measurements().prediction(), predicted);

    // To the contact, where the run is listed.
    std::string announced;
    while (session.measurements().runs().runs().empty() && session.control().ticks() < kMostTicks) {
        announced = session.Handle(&RunControl::Tick).announcement;
    }
    ASSERT_EQ(session.measurements().runs().runs().size(), 1U);
    const control::FinishedRun& run = session.measurements().runs().runs()[0];
    ASSERT_TRUE(run.prediction.has_value());
    EXPECT_EQ(*run.prediction, predicted);
    ASSERT_EQ(session.measurements().PredictedRunOnShow(), &run);
    // Against the values the list has for these settings.
    const control::FinishedRun reference = control::FinishedRunAt(6, 5, 100);
    const control::PredictionErrors errors = *control::ErrorsOf(run);
    ASSERT_TRUE(reference.theta1 && reference.theta2);
    EXPECT_DOUBLE_EQ(*errors.theta1, 30.0 - *reference.theta1);
    EXPECT_DOUBLE_EQ(*errors.theta2, -60.0 - *reference.theta2);
    EXPECT_DOUBLE_EQ(errors.u1, 3.0 - reference.u1);
    EXPECT_DOUBLE_EQ(errors.u2, 5.2 - reference.u2);
    EXPECT_NE(announced.find(control::PredictionErrorsText(run, ",")), std::string::npos) << announced;

    // Still locked while the balls fly on; free and empty once at rest.
    EXPECT_FALSE(session.EnterPrediction(late).measurements.any());
    EXPECT_TRUE(session.Handle(&RunControl::Restart).measurements.prediction);
    EXPECT_FALSE(session.measurements().predictionLocked());
    EXPECT_FALSE(session.measurements().prediction().has_value());
    EXPECT_EQ(session.measurements().PredictedRunOnShow(), nullptr);
    EXPECT_TRUE(session.EnterPrediction(late).measurements.prediction);

    // A Restart before the contact keeps the prediction for the run to come.
    session.Handle(&RunControl::Start);
    session.Handle(&RunControl::Tick);
    session.Handle(&RunControl::Restart);
    EXPECT_EQ(session.measurements().prediction(), late);
}

// A lesson's runs with and without a prediction: the texts, the store and
// the printout with the prediction's columns, and the same list without
// any prediction exactly as the program always made it.
TEST(PredictionInTheRecord, HasColumnsOfItsOwnOnlyWherePredicted) {
    Session plain(",");
    RunUntilListed(plain);
    plain.Handle(&RunControl::Restart);
    plain.Handle(&RunControl::ImpactChanged, 0);
    RunUntilListed(plain);

    Session predicted(",");
    predicted.EnterPrediction({300, -600, 300, 520});
    RunUntilListed(predicted);
    predicted.Handle(&RunControl::Restart);
    predicted.Handle(&RunControl::ImpactChanged, 0);
    RunUntilListed(predicted);

    // Without a prediction: no prediction columns, version 1 store.
    const control::RunList& plainRuns = plain.measurements().runs();
    EXPECT_FALSE(plainRuns.HasPredictions());
    EXPECT_EQ(control::RunList::Header(false), control::RunList::Header());
    EXPECT_EQ(control::SerializeRuns(plainRuns.runs()), "kolidar-runs 1 2\n6 5 100\n6 5 0\n");
    EXPECT_EQ(control::PrintedRuns(plainRuns, ",").table.header, control::RunList::Header());

    const control::RunList& runs = predicted.measurements().runs();
    ASSERT_TRUE(runs.HasPredictions());
    const std::vector<std::string> header = control::RunList::Header(true);
    const size_t own = control::RunList::Header().size();
    ASSERT_EQ(header.size(), own + 8);
    EXPECT_EQ(header[own], "θ1 przew.");
    EXPECT_EQ(header[own + 7], "błąd v2′");
    const control::FinishedRun& first = runs.runs()[0];
    const std::vector<std::string> cells = control::RunList::Cells(first, ",", true);
    ASSERT_EQ(cells.size(), header.size());
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + static_cast<long>(own)),
              control::RunList::Cells(first, ","));
    EXPECT_EQ(cells[own], "30,0");
    EXPECT_EQ(cells[own + 1], "-60,0");
    EXPECT_EQ(cells[own + 2], "3,00");
    EXPECT_EQ(cells[own + 3], "5,20");
    const control::PredictionErrors errors = *control::ErrorsOf(first);
    EXPECT_EQ(cells[own + 4], numbers::FormatFixedOrDash(errors.theta1, 1, ","));
    EXPECT_EQ(cells[own + 7], numbers::FormatFixed(errors.u2, 2, ","));
    // The second run had none: its prediction cells are empty.
    const std::vector<std::string> second = control::RunList::Cells(runs.runs()[1], ",", true);
    for (size_t i = own; i < second.size(); ++i) EXPECT_EQ(second[i], "") << i;

    // The CSV and the clipboard's text carry the columns.
    std::string csvRow;
    for (size_t i = 0; i < cells.size(); ++i) csvRow += (i > 0 ? ";" : "") + cells[i];
    EXPECT_NE(runs.CsvText(",").find(csvRow + "\r\n"), std::string::npos);
    EXPECT_NE(runs.TabSeparatedText(",").find("\tbłąd v2′\n"), std::string::npos);
    // The printout's runs list too.
    const control::PrintedSection printed = control::PrintedRuns(runs, ",");
    EXPECT_EQ(printed.table.header, header);
    ASSERT_EQ(printed.table.rows.size(), 2U);
    EXPECT_EQ(printed.table.rows[0], cells);

    // Kept and read back, the prediction is the same to the step.
    const std::string store = control::SerializeRuns(runs.runs());
    EXPECT_EQ(store, "kolidar-runs 2 2\n6 5 100 300 -600 300 520\n6 5 0\n");
    const control::ParsedRuns parsed = control::ParseRuns(store);
    ASSERT_FALSE(parsed.problem.has_value());
    const std::vector<control::FinishedRun> back = control::RunsFrom(parsed.runs);
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(control::RunList::Cells(back[0], ",", true), cells);
    EXPECT_FALSE(back[1].prediction.has_value());
}

TEST(PredictionInTheStore, RefusesDamagedPredictionsWhole) {
    struct StoreCase {
        const char* text;
        std::optional<control::RunStoreProblem> problem;
    };
    const StoreCase cases[] = {
        {"kolidar-runs 2 1\n6 5 100 -1800 1800 0 3000\n", std::nullopt},
        {"kolidar-runs 2 1\n6 5 100\n", std::nullopt},
        {"kolidar-runs 1 1\n6 5 100 300 -600 300 520\n", control::RunStoreProblem::BadLine},
        {"kolidar-runs 2 1\n6 5 100 300 -600 300\n", control::RunStoreProblem::BadLine},
        {"kolidar-runs 2 1\n6 5 100 300 -600 300 520 1\n", control::RunStoreProblem::BadLine},
        {"kolidar-runs 2 1\n6 5 100 300 -600 -300 520\n", control::RunStoreProblem::BadLine},
        {"kolidar-runs 2 1\n6 5 100 -0 0 0 0\n", control::RunStoreProblem::BadLine},
        {"kolidar-runs 2 1\n6 5 100 300  -600 300 520\n", control::RunStoreProblem::BadLine},
        {"kolidar-runs 2 1\n6 5 100 1801 0 0 0\n", control::RunStoreProblem::OutOfRange},
        {"kolidar-runs 2 1\n6 5 100 0 0 3001 0\n", control::RunStoreProblem::OutOfRange},
        {"kolidar-runs 2 1\n6 5 300 0 0 0 0\n", control::RunStoreProblem::OutOfRange},
        {"kolidar-runs 3 1\n6 5 100\n", control::RunStoreProblem::UnknownVersion},
    };
    for (const StoreCase& c : cases) {
        const control::ParsedRuns parsed = control::ParseRuns(c.text);
        EXPECT_EQ(parsed.problem, c.problem) << c.text;
        EXPECT_EQ(parsed.runs.empty(), c.problem.has_value()) << c.text;
    }
}

}  // namespace
