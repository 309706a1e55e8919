// "Przewiduj" in the lab, without a window: a guess entered by the mouse,
// by typing and by the keyboard, locked from Start to "Od początku", judged
// against the engine's own velocities after the run's first collision, kept
// in the collision log's CSV, and a run without a guess as it always was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "appearance/lab_texts.h"
#include "appearance/language.h"
#include "lab/setup_file.h"
#include "lab_control/collision_log.h"
#include "lab_control/lab_presets.h"
#include "lab_control/lab_screen_control.h"
#include "render/lab_scene.h"
#include "tests/lab/lab_test_support.h"

namespace {

using lab_control::BallField;
using lab_control::LabScreenControl;
using lab_testing::MakeSetup;

// Two equal balls on a line, the first at 1 m/s into the second at rest:
// their first collision is at t = 0.7 s.
lab::Setup HeadOn() {
    // Each ball is mass, radius, x, y, vx, vy. The centres start 1.5 - 0.5 = 1.0 m apart and touch
    // at 0.15 + 0.15 = 0.30 m, so the gap of 0.70 m closes at 1 m/s in 0.7 s.
    return MakeSetup(1.0, true, 2, {{1.0, 0.15, 0.5, 1.0, 1.0, 0.0}, {1.0, 0.15, 1.5, 1.0, 0.0, 0.0}});
}

// The setup goes in as the text of a setup file, the way an opened file does, so a setup the
// reader refuses shows up here and not as a puzzling failure later. The checks are EXPECT because
// gtest's ASSERT macros need a function returning void. The comma is the decimal separator the
// tables are then expected to use.
LabScreenControl ControlWith(const lab::Setup& setup) {
    LabScreenControl control(",");
    EXPECT_TRUE(control.SetupOpened(lab::WriteSetupFile(setup)).slidersChanged);
    EXPECT_TRUE(control.refusal().message.empty()) << control.refusal().message;
    return control;
}

// Expected messages are looked up by their Polish text in the "Lab" context, so the comparisons
// hold for the translation in force and not for the Polish wording alone.
std::string Words(std::string_view polish) { return appearance::Translated("Lab", polish); }

// Starts with one empty cell and adds one per comma, so an empty cell at the end of a row is kept:
// "a,," gives three cells. Quotes mean nothing here, and a comma inside a value would shift the
// columns after it, so the tests that index cells rely on numbers written with a full stop.
std::vector<std::string> SplitCsvRow(const std::string& row) {
    std::vector<std::string> cells(1);
    for (char c : row) {
        if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Every row, the last one included, has to end in CR LF, because the next row is taken to start
// two bytes past the end that was found. The headings are row 0, so the first contact is row 1.
std::vector<std::vector<std::string>> CsvRows(const std::string& file) {
    std::vector<std::vector<std::string>> rows;
    size_t at = 3;  // past the byte-order mark
    while (at < file.size()) {
        const size_t end = file.find("\r\n", at);
        rows.push_back(SplitCsvRow(file.substr(at, end - at)));
        at = end + 2;
    }
    return rows;
}

// Each case guesses for ball 2 (index 1), which starts at rest, on a control of its own, so
// neither a guess nor a selection carries over from the case before. Ball 1 has to stay without a
// guess throughout.
TEST(LabPrediction, IsEnteredByTheMouseByTypingAndByTheKeyboard) {
    struct Case {
        const char* what;
        void (*enter)(LabScreenControl&);
        lab::Velocity expected;
        // The mouse and the keyboard act on the ball they select, as they
        // do on the setup; typing into the table selects none.
        bool selects = true;
    };
    // A drag is rounded to the nearest hundredth (0.6349 to 0.63, -0.2051 to -0.21) and each
    // component is held within 10 m/s either way, so (25, -12) becomes (10, -10). One keyboard
    // step is 0.1 m/s: steps of 2 and -1 from rest give (0.2, -0.1).
    const Case cases[] = {
        {"a dragged tip, to the hundredth of a m/s",
         [](LabScreenControl& c) { c.PredictionDragged(1, 0.6349, -0.2051); },
         {0.63, -0.21}},
        {"a dragged tip past the allowed speed",
         [](LabScreenControl& c) { c.PredictionDragged(1, 25.0, -12.0); },
         {10.0, -10.0}},
        {"typed with a comma and with a full stop",
         [](LabScreenControl& c) {
             // The comma is this control's separator, yet a full stop and blanks around the number
             // are read as well. The two cells are typed apart, and the second must not undo the
             // first.
             c.PredictionTyped(1, BallField::Vx, "0,125");
             c.PredictionTyped(1, BallField::Vy, " -0.5 ");
         },
         {0.125, -0.5},
         false},
        {"Ctrl + arrows from the ball's own velocity at the start",
         [](LabScreenControl& c) { c.PredictionNudged(1, 2, -1); },
         {0.2, -0.1}},
        {"Ctrl + arrows from the guess once there is one",
         [](LabScreenControl& c) {
             // Typing vx alone already makes a whole guess with vy 0, and the steps are then
             // counted from that guess and not from the ball's own velocity: 1 - 0.3 = 0.7 and 0 +
             // 0.4 = 0.4.
             c.PredictionTyped(1, BallField::Vx, "1");
             c.PredictionNudged(1, -3, 4);
         },
         {0.7, 0.4}},
        {"dragged in the centre-of-mass frame, kept in the laboratory's",
         [](LabScreenControl& c) {
             // The centre of mass moves at (1·1 + 1·0) / 2 = 0.5 m/s along x, so a tip put at 0.1
             // in that frame is kept as 0.1 + 0.5 = 0.6. It has no velocity along y, so 0.2 stays
             // 0.2.
             c.FrameChosen(lab_control::ReferenceFrame::CentreOfMass);
             c.PredictionDragged(1, 0.1, 0.2);
         },
         {0.6, 0.2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        LabScreenControl control = ControlWith(HeadOn());
        test.enter(control);
        ASSERT_EQ(control.prediction().balls.size(), 2u);
        EXPECT_FALSE(control.prediction().balls[0].has_value()) << "the other ball keeps no guess";
        ASSERT_TRUE(control.prediction().balls[1].has_value());
        EXPECT_DOUBLE_EQ(control.prediction().balls[1]->vx, test.expected.vx);
        EXPECT_DOUBLE_EQ(control.prediction().balls[1]->vy, test.expected.vy);
        // Index 0 is the ball selected before any event, which is what a typed guess has to leave.
        EXPECT_EQ(control.selectedBall(), test.selects ? 1 : 0);
        // Said among the picture's words, in the frame on show.
        const std::string words = Words(appearance::lab::kGuessWords);
        // The part of the translated text before its %1, where the ball's number goes. Numbers in
        // the words count from 1, so index 1 is looked for as "2:", and "1:" must be absent
        // because that ball has no guess.
        const std::string guessOf = words.substr(0, words.find("%1"));
        EXPECT_NE(control.pictureWords().find(". " + guessOf + "2:"), std::string::npos) << control.pictureWords();
        EXPECT_EQ(control.pictureWords().find(guessOf + "1:"), std::string::npos);
        // Drawn where it was put, in the frame on show.
        const auto shown = control.ShownPrediction()[1];
        // What the frame on show adds to a laboratory velocity: 0 in the laboratory, 0 - 0.5 =
        // -0.5 in the centre-of-mass frame. There the stored 0.6 has to be shown as 0.1 again, the
        // value that was dragged.
        const double frameVx = control.ShownBalls()[1].vx - control.world().BallNow(1).vx;
        ASSERT_TRUE(shown.has_value());
        EXPECT_DOUBLE_EQ(shown->vx, test.expected.vx + frameVx);
        EXPECT_TRUE(control.refusal().message.empty());
    }
}

TEST(LabPrediction, RefusesWhatIsNotAVelocityAndKeepsTheGuess) {
    struct Case {
        const char* typed;
        BallField field;
        bool oneDimension;
        std::string_view message;
    };
    // Three separate reasons to refuse: not a number, a number past 10 m/s, and a vy other than
    // zero in one dimension although 0.3 is within the range. A typed value out of range is
    // refused, whereas a dragged one is brought back to the limit.
    const Case cases[] = {
        {"abc", BallField::Vx, false, appearance::lab::kNotANumber},
        {"10,5", BallField::Vy, false, appearance::lab::kOutOfRange},
        {"0,3", BallField::Vy, true, appearance::lab::kOneDimensionVy},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        lab::Setup setup = HeadOn();
        setup.dimensions = test.oneDimension ? 1 : 2;
        LabScreenControl control = ControlWith(setup);
        // A good guess goes in first, so that the refusal has something to leave alone. 0.25 is
        // exact in binary, which lets the checks below use plain equality.
        control.PredictionTyped(0, BallField::Vx, "0,25");
        const control::Outcome refused = control.PredictionTyped(0, test.field, test.typed);
        EXPECT_TRUE(refused.statusChanged);
        EXPECT_TRUE(refused.slidersChanged) << "the table shows the guess as it stays";
        // The stored guess did not change, so the picture needs no redrawing; only the message and
        // the table, which still holds the rejected text, do.
        EXPECT_EQ(refused.redraw, control::Redraw::No);
        EXPECT_EQ(control.refusal().ball, 0);
        EXPECT_TRUE(control.refusal().prediction);
        ASSERT_TRUE(control.refusal().field.has_value());
        EXPECT_EQ(*control.refusal().field, test.field);
        // Only the first eight bytes are compared, which is enough to tell which message it is and
        // leaves the rest of its wording open.
        EXPECT_EQ(control.refusal().message.substr(0, 8), Words(test.message).substr(0, 8));
        ASSERT_TRUE(control.prediction().balls[0].has_value());
        EXPECT_EQ(control.prediction().balls[0]->vx, 0.25);
        EXPECT_EQ(control.prediction().balls[0]->vy, 0.0);
    }
    // An empty cell takes the guess back; a dragged guess in 1D stays on
    // the line.
    lab::Setup line = HeadOn();
    line.dimensions = 1;
    LabScreenControl control = ControlWith(line);
    control.PredictionDragged(0, 0.4, 0.9);
    ASSERT_TRUE(control.prediction().balls[0].has_value());
    EXPECT_EQ(control.prediction().balls[0]->vy, 0.0);
    // A cell holding only a blank counts as empty, and emptying vx takes the whole guess back, vy
    // with it: no half of a guess is left behind.
    control.PredictionTyped(0, BallField::Vx, " ");
    EXPECT_TRUE(control.prediction().Empty());
}

// A guess can be changed only while the setup can. The test goes through a run and back, then
// checks which changes of setup drop the guesses and which keep them.
TEST(LabPrediction, IsLockedFromStartUntilFromStartAndDroppedWithItsSetup) {
    LabScreenControl control = ControlWith(HeadOn());
    control.PredictionModeChosen(true);
    control.PredictionTyped(0, BallField::Vx, "0");
    control.PredictionTyped(1, BallField::Vx, "1");
    // A copy taken before Start; after every refused edit the whole prediction is compared with
    // it, so a change to either ball would be noticed.
    const lab_control::LabPrediction before = control.prediction();
    control.Start();
    control.Tick();
    const std::string locked = Words(appearance::lab::kOnlyWhileSettingUp);
    // One edit for each way in: mouse, typing, keyboard and clearing. A new way of changing a
    // guess belongs in this list, or its lock goes untested.
    const std::vector<void (*)(LabScreenControl&)> edits{
        [](LabScreenControl& c) { c.PredictionDragged(0, 2.0, 2.0); },
        [](LabScreenControl& c) { c.PredictionTyped(1, BallField::Vy, "0,5"); },
        [](LabScreenControl& c) { c.PredictionNudged(0, 1, 1); },
        [](LabScreenControl& c) { c.PredictionCleared(); },
    };
    for (const auto& edit : edits) {
        // Every edit is tried running first and then paused. The Start at the end of the paused
        // turn puts the control back into running for the next edit.
        for (const bool paused : {false, true}) {
            if (paused) control.Stop();
            edit(control);
            EXPECT_EQ(control.refusal().message, locked);
            EXPECT_EQ(control.prediction(), before);
            if (paused) control.Start();
        }
    }
    control.FromStart();
    EXPECT_EQ(control.prediction(), before) << "kept for the same setup run again";
    control.PredictionCleared();
    EXPECT_TRUE(control.refusal().message.empty());
    EXPECT_TRUE(control.prediction().Empty());
    control.PredictionTyped(0, BallField::Vx, "0");
    control.PresetChosen(2);
    EXPECT_TRUE(control.prediction().Empty()) << "a guess for another setup";
    // The list has one place per ball of the new setup, empty or not; code that indexes it by ball
    // relies on the two sizes being equal.
    EXPECT_EQ(control.prediction().balls.size(), control.setup().balls.size());
    control.PredictionTyped(0, BallField::Vx, "0");
    // Changing the number of balls edits the same setup and does not replace it, so the list is
    // cut to the balls that remain and ball 1's guess survives, unlike after a preset.
    control.BallCountChosen(1);
    EXPECT_EQ(control.prediction().balls.size(), 1u);
    EXPECT_TRUE(control.prediction().balls[0].has_value()) << "a ball kept keeps its guess";
}

// The engine's own velocities after the frame that resolved the first
// contact, from a world of its own run tick by tick.
struct EngineReference {
    // Frames count from 1 here; tick 0 is the start, before anything has moved.
    int64_t tick = 0;
    std::vector<lab::Velocity> after;
};
// Steps a separate world one frame at a time until a frame logs a contact. The velocities are
// those at the end of that frame, so further contacts within the same frame are included. The
// limit is 60 simulated seconds; a setup with no contact by then returns the limit as its tick,
// with the velocities at that moment.
EngineReference EngineAfterFirstCollision(const lab::Setup& setup) {
    lab::World world(setup);
    std::vector<lab::Collision> log;
    EngineReference reference;
    while (log.empty() && reference.tick < 60 * lab::kLabTicksPerSecond) {
        ++reference.tick;
        world.AdvanceTo(lab::LabTickTime(reference.tick), &log);
    }
    for (int i = 0; i < world.ballCount(); ++i) reference.after.push_back({world.BallNow(i).vx, world.BallNow(i).vy});
    return reference;
}

// Runs the control and an independent world side by side on every preset, and looks at three
// moments: the frame before the first contact, the frame that resolves it, and the frame before it
// again after walking back.
TEST(LabPrediction, IsJudgedAgainstTheEnginesVelocitiesAfterTheFirstCollisionOfEveryPreset) {
    for (size_t preset = 0; preset < lab_control::LabPresets().size(); ++preset) {
        SCOPED_TRACE(preset);
        LabScreenControl control(".");
        control.PresetChosen(static_cast<int>(preset));
        const size_t balls = control.setup().balls.size();
        // Every ball guessed, each differently: some too fast, some turned.
        for (size_t i = 0; i < balls; ++i) {
            // vx is -0.75, -0.25, 0.25, 0.75, 1.25 for balls 1 to 5. None of them is zero, so each
            // guess has a direction and the division by its speed further down is sound.
            control.PredictionDragged(static_cast<int>(i), 0.5 * static_cast<double>(i) - 0.75, 0.3);
        }
        // Read back from the control and not worked out again, because a drag is rounded and, in
        // one dimension, loses its vy. The errors are judged against what was really stored.
        const lab_control::LabPrediction guess = control.prediction();
        const EngineReference engine = EngineAfterFirstCollision(control.setup());
        control.Start();
        while (control.tick() + 1 < engine.tick) control.Tick();
        // The control now stands one frame short of the contact: with a first contact in frame 40,
        // the loop above stops at 39. Nothing may be given away yet.
        EXPECT_FALSE(control.FirstCollisionShown().has_value()) << "not before the collision is on show";
        EXPECT_TRUE(control.PredictionWordsNow().empty());
        // This one frame resolves the contact. Its outcome is kept because the announcement
        // belongs to it.
        const control::Outcome reached = control.Tick();
        ASSERT_EQ(control.tick(), engine.tick);
        const auto first = control.FirstCollisionShown();
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->tick, engine.tick);
        EXPECT_TRUE(reached.measurements.runs);
        ASSERT_EQ(first->after.size(), balls);
        const lab_control::TextTable table = control.PredictionTableNow();
        ASSERT_EQ(table.rows.size(), balls);
        for (size_t i = 0; i < balls; ++i) {
            SCOPED_TRACE(i);
            // Compared bit for bit, not within a tolerance: both worlds take the same steps from
            // the same setup, so any difference means the control altered the run or read the
            // wrong frame.
            EXPECT_EQ(lab_testing::Bits(first->after[i].vx), lab_testing::Bits(engine.after[i].vx));
            EXPECT_EQ(lab_testing::Bits(first->after[i].vy), lab_testing::Bits(engine.after[i].vy));
            // The errors from the definitions: the angle between the two
            // velocities and the difference of their speeds.
            const lab::Velocity g = *guess.balls[i];
            const lab::Velocity r = engine.after[i];
            const double guessed = std::hypot(g.vx, g.vy);
            const double real = std::hypot(r.vx, r.vy);
            const lab_control::PredictionError error = lab_control::ErrorOf(g, r);
            // The speed error has a sign: positive when the guess is too fast, negative when it is
            // too slow.
            EXPECT_NEAR(error.speed, guessed - real, 1e-12);
            if (real > 1e-6) {
                const double cosine = (g.vx * r.vx + g.vy * r.vy) / (guessed * real);
                // Rounding can push the cosine of two parallel velocities just past 1, where acos
                // gives NaN, hence the clamp. Near 1 acos also magnifies rounding: an error of
                // 1e-16 in the cosine is about 1e-8 rad, or nearly 1e-6 degrees, which is why this
                // tolerance is looser than the one for speed.
                const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846;
                ASSERT_TRUE(error.degrees.has_value());
                EXPECT_NEAR(*error.degrees, degrees, 1e-6);
                // Whole degrees, halves upwards: 44.6 + 0.5 = 45.1 is shown as 45°. Column 5 is
                // the direction error, columns 3 and 4 the real vx and vy.
                EXPECT_EQ(table.rows[i][5], std::to_string(static_cast<int>(degrees + 0.5)) + "°");
            } else {
                EXPECT_FALSE(error.degrees.has_value()) << "a ball at rest has no direction";
                EXPECT_EQ(table.rows[i][5], "—");
            }
            EXPECT_EQ(table.rows[i][3], lab_control::Figure(r.vx, "."));
            EXPECT_EQ(table.rows[i][4], lab_control::Figure(r.vy, "."));
        }
        EXPECT_NE(reached.announcement.find(control.PredictionWordsNow()), std::string::npos)
            << "screen readers hear the errors as the collision is seen";
        EXPECT_FALSE(control.PredictionWordsNow().empty());
        EXPECT_NE(control.pictureWords().find(control.PredictionWordsNow()), std::string::npos)
            << "the picture's words say the errors while the comparison is on show";
        // Walked back before it, the comparison is gone again.
        control.GoToTick(engine.tick - 1);
        // The contact has been reached already, but what is shown follows the frame on show and
        // not the furthest one reached, so the real velocities leave the table too.
        EXPECT_FALSE(control.FirstCollisionShown().has_value());
        EXPECT_EQ(control.PredictionTableNow().rows[0][3], "");
    }
}

TEST(LabPrediction, ErrorsAreTheAngleBetweenAndTheDifferenceOfSpeeds) {
    struct Case {
        lab::Velocity guess, real;
        std::optional<double> degrees;
        double speed;
    };
    // The speed error is the guess's speed less the real one, as in 1 - 2 = -1 for the first case.
    // In the fifth the real velocity is tilted by atan(0.001) = 0.0572957°, and its speed exceeds
    // 1 by only 5e-7, within the tolerance. When either velocity is zero there is no angle, but
    // the speed error remains.
    const Case cases[] = {
        {{1.0, 0.0}, {0.0, 2.0}, 90.0, -1.0},
        {{0.0, -1.0}, {0.0, 2.0}, 180.0, -1.0},
        {{3.0, 4.0}, {3.0, 4.0}, 0.0, 0.0},
        {{1.0, 1.0}, {1.0, -1.0}, 90.0, 0.0},
        {{-1.0, 0.0}, {1.0, 1e-3}, 180.0 - 0.0572957, 0.0},
        {{0.0, 0.0}, {1.0, 0.0}, std::nullopt, -1.0},
        {{0.5, 0.0}, {0.0, 0.0}, std::nullopt, 0.5},
    };
    for (const Case& test : cases) {
        const lab_control::PredictionError error = lab_control::ErrorOf(test.guess, test.real);
        SCOPED_TRACE(testing::Message() << test.guess.vx << "," << test.guess.vy << " vs " << test.real.vx << ","
                                        << test.real.vy);
        EXPECT_NEAR(error.speed, test.speed, 1e-6);
        ASSERT_EQ(error.degrees.has_value(), test.degrees.has_value());
        if (test.degrees) {
            EXPECT_NEAR(*error.degrees, *test.degrees, 1e-5);
        }
    }
}

TEST(LabPrediction, HasNothingToCompareWithoutACollision) {
    // Apart, with no walls: never a contact.
    const lab::Setup apart =
        MakeSetup(1.0, false, 2, {{1.0, 0.15, 1.0, 1.0, -1.0, 0.0}, {1.0, 0.15, 3.0, 1.0, 1.0, 0.0}});
    LabScreenControl control = ControlWith(apart);
    control.PredictionTyped(0, BallField::Vx, "-1");
    // There is no contact to go to; the ninety single steps after it make sure that time really
    // passes and still nothing is logged.
    control.GoToNextCollision();
    for (int tick = 0; tick < 90; ++tick) control.StepForward();
    EXPECT_TRUE(control.collisionLog().empty());
    EXPECT_FALSE(control.FirstCollisionShown().has_value());
    EXPECT_TRUE(control.PredictionWordsNow().empty());
    const lab_control::TextTable table = control.PredictionTableNow();
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][1], "-1,00");
    for (size_t column = 3; column < table.headings.size(); ++column) EXPECT_EQ(table.rows[0][column], "");
    // The log keeps its columns for a guess, with no row to fill.
    const auto rows = CsvRows(control.CollisionLogFile());
    ASSERT_EQ(rows.size(), 1u);
    // The eight columns appear because a guess exists, not because a contact was judged: 14 + 8 =
    // 22 headings even in a log without rows.
    EXPECT_EQ(rows[0].size(), 14u + 8u);
}

TEST(LabPredictionLog, KeepsTheGuessAndItsErrorsOnTheFirstCollisionsRows) {
    // Ball 1 hits ball 2 head on at e = 1 (they swap velocities), and later
    // ball 2 the right wall.
    LabScreenControl control = ControlWith(HeadOn());
    // Only vx is typed for ball 1, so the log must give its vy as 0 and not as an empty cell.
    control.PredictionTyped(0, BallField::Vx, "0,1");
    control.PredictionTyped(1, BallField::Vx, "1");
    control.PredictionTyped(1, BallField::Vy, "0,2");
    control.GoToNextCollision();
    control.GoToNextCollision();
    ASSERT_EQ(control.collisionLog().size(), 2u);
    const auto rows = CsvRows(control.CollisionLogFile());
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> added{"predicted vx after (m/s)",       "predicted vy after (m/s)",
                                         "direction error (deg)",          "speed error (m/s)",
                                         "other predicted vx after (m/s)", "other predicted vy after (m/s)",
                                         "other direction error (deg)",    "other speed error (m/s)"};
    ASSERT_EQ(rows[0].size(), 14u + added.size());
    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 14, rows[0].end()), added);
    // Ball 1 stops dead: no direction to be off; ball 2 goes on at 1 m/s.
    const double slant = std::atan2(0.2, 1.0) * 180.0 / 3.14159265358979323846;
    const std::vector<std::string>& first = rows[1];
    // Cells 14 to 17 belong to the row's own ball, 18 to 21 to the other one, each as vx, vy,
    // direction error, speed error. The file writes full stops although this control shows commas.
    ASSERT_EQ(first.size(), 22u);
    EXPECT_EQ(first[1], "1");
    EXPECT_EQ(first[2], "2");
    EXPECT_EQ(first[14], "0.1");
    EXPECT_EQ(first[15], "0");
    EXPECT_EQ(first[16], "");
    EXPECT_NEAR(std::stod(first[17]), 0.1, 1e-12);
    EXPECT_EQ(first[18], "1");
    EXPECT_EQ(first[19], "0.2");
    EXPECT_NEAR(std::stod(first[20]), slant, 1e-9);
    EXPECT_NEAR(std::stod(first[21]), std::hypot(1.0, 0.2) - 1.0, 1e-9);
    // A later contact has the columns, empty.
    ASSERT_EQ(rows[2].size(), 22u);
    EXPECT_EQ(rows[2][2], "right wall");
    for (size_t cell = 14; cell < 22; ++cell) EXPECT_EQ(rows[2][cell], "") << cell;
    // The log on screen (and "Kopiuj") has two columns of its own.
    const lab_control::TextTable log = control.CollisionTableNow();
    ASSERT_EQ(log.headings.size(), 7u);
    // On screen the same figures are cut to two decimals with the control's separator, and the
    // speed error carries its sign: 0.0198 becomes +0,02 and 11.31 becomes 11°. Both balls share a
    // cell, each led by its number.
    EXPECT_EQ(log.rows[0][5], "1: 0,10; 0,00  2: 1,00; 0,20");
    EXPECT_EQ(log.rows[0][6], "1: —, +0,10  2: " + std::to_string(static_cast<int>(slant + 0.5)) + "°, +0,02");
    EXPECT_EQ(log.rows[1][5], "");
}

// One control has had the prediction mode turned on and a guess entered and cleared; the other has
// had neither. Nothing of that may remain in the picture, the table, the file or the words.
TEST(LabPredictionLog, ARunWithoutAGuessIsAsItAlwaysWas) {
    LabScreenControl guessed = ControlWith(HeadOn());
    LabScreenControl plain = ControlWith(HeadOn());
    guessed.PredictionModeChosen(true);
    guessed.PredictionTyped(0, BallField::Vx, "2");
    guessed.PredictionCleared();
    render::PixelBuffer guessedPicture(render::kLabPictureWidth, render::kLabPictureHeight);
    render::PixelBuffer plainPicture(render::kLabPictureWidth, render::kLabPictureHeight);
    // Three looks: at the start, after the first contact and after the second. Both controls are
    // moved on only after the comparison, so they stand at the same frame each time.
    for (int step = 0; step < 3; ++step) {
        render::RasterizeLabPicture(guessedPicture, guessed);
        render::RasterizeLabPicture(plainPicture, plain);
        EXPECT_TRUE(guessedPicture == plainPicture) << step;
        EXPECT_EQ(guessed.CollisionTableNow(), plain.CollisionTableNow());
        EXPECT_EQ(guessed.CollisionLogFile(), plain.CollisionLogFile());
        EXPECT_EQ(guessed.pictureWords(), plain.pictureWords());
        guessed.GoToNextCollision();
        plain.GoToNextCollision();
    }
    std::vector<lab::Collision> contacts;
    for (const auto& logged : plain.collisionLog()) contacts.push_back(logged.collision);
    // The expected file is built from the bare contacts, with no prediction passed in, so a
    // leftover guess column, even an empty one, would make the two differ.
    EXPECT_EQ(plain.CollisionLogFile(), lab_control::CollisionLogCsv(contacts));
    EXPECT_EQ(plain.CollisionTableNow(),
              lab_control::CollisionTable(plain.collisionLog(), plain.tick(), plain.startWorld(), ","));
}

TEST(LabPredictionPicture, DrawsTheGuessesWhileSettingUpAndBesideTheResultOnly) {
    LabScreenControl control = ControlWith(HeadOn());
    render::PixelBuffer without(render::kLabPictureWidth, render::kLabPictureHeight);
    render::RasterizeLabPicture(without, control);
    control.PredictionDragged(1, 1.0, 1.0);
    render::PixelBuffer with(render::kLabPictureWidth, render::kLabPictureHeight);
    render::RasterizeLabPicture(with, control);
    // The dashed arrow in ball 2's colour, up and to the right of it.
    const render::LabPoint from = render::PictureFromLab(1.5, 1.0);
    const render::Color blue = render::LabBallColor(1);
    int bluePixels = 0;
    // Picture rows count downwards, so "up" is a smaller y. A guess of (1, 1) points at 45° and
    // crosses this square, which lies 30 to 60 pixels right of the ball's centre and as far above
    // it. Only pixels of exactly the ball's colour count, so blended edges do not.
    for (int y = static_cast<int>(from.y) - 60; y < static_cast<int>(from.y) - 30; ++y) {
        for (int x = static_cast<int>(from.x) + 30; x < static_cast<int>(from.x) + 60; ++x) {
            const render::Color c = with.At(x, y);
            if (c.r == blue.r && c.g == blue.g && c.b == blue.b) ++bluePixels;
        }
    }
    EXPECT_GT(bluePixels, 20);
    EXPECT_FALSE(with == without);
    // Running towards the collision: not drawn on the moving balls.
    const EngineReference engine = EngineAfterFirstCollision(control.setup());
    LabScreenControl plain = ControlWith(HeadOn());
    control.Start();
    plain.Start();
    // The two runs differ only in the guess, so the pictures must be equal in every frame before
    // the contact and differ in the frame that resolves it. That one comparison checks both that
    // the arrows vanish and that they come back.
    for (int64_t tick = 1; tick <= engine.tick; ++tick) {
        control.Tick();
        plain.Tick();
        render::RasterizeLabPicture(with, control);
        render::RasterizeLabPicture(without, plain);
        EXPECT_EQ(with == without, tick < engine.tick) << tick;
    }
}

}  // namespace
