// Every slider combination, run as the window runs it, against the table
// checked in beside this test.  The table pins each run's contact step, the
// steps in which the balls stop, where they end, the last readouts, and
// every drawing call and every bit of the state along the way.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include "golden_run.h"
#include "sim/simulation.h"

namespace {

using Key = std::tuple<int, int, int>;  // speed, mass, impact

// The table, read once per process; a line that does not parse fails the test that reads it.
struct Table {
    std::map<Key, golden::GoldenRun> runs;
    std::vector<std::string> problems;
};

const Table& GoldenTable() {
    static const Table table = [] {
        Table t;
        std::ifstream in(KOLIDAR_GOLDEN_TABLE);
        if (!in) {
            t.problems.emplace_back("cannot read " KOLIDAR_GOLDEN_TABLE);
            return t;
        }
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.empty() || line[0] == '#') continue;
            const auto run = golden::FromLine(line);
            if (!run) {
                t.problems.push_back("line " + std::to_string(number) + " is not a run: " + line);
                continue;
            }
            if (!t.runs.emplace(Key{run->speed, run->mass, run->impact}, *run).second) {
                t.problems.push_back("line " + std::to_string(number) + " repeats a combination: " + line);
            }
        }
        return t;
    }();
    return table;
}

TEST(GoldenTable, HoldsEverySliderCombinationOnce) {
    const Table& table = GoldenTable();
    for (const auto& problem : table.problems) ADD_FAILURE() << problem;
    constexpr int kCombinations = (sim::kSpeedMax - sim::kSpeedMin + 1) * (sim::kMassMax - sim::kMassMin + 1) *
                                  (sim::kImpactMax - sim::kImpactMin + 1);
    EXPECT_EQ(table.runs.size(), static_cast<size_t>(kCombinations));
}

// One test per speed, so that ctest runs them side by side.
class GoldenRunsTest : public testing::TestWithParam<int> {};

TEST_P(GoldenRunsTest, EveryCombinationRunsAsRecorded) {
    const int speed = GetParam();
    const Table& table = GoldenTable();
    // A change that breaks thousands of runs needs only the first few spelled out.
    constexpr int kSpelledOut = 12;
    int differing = 0;
    int missing = 0;
    for (int mass = sim::kMassMin; mass <= sim::kMassMax; ++mass) {
        for (int impact = sim::kImpactMin; impact <= sim::kImpactMax; ++impact) {
            const auto expected = table.runs.find(Key{speed, mass, impact});
            if (expected == table.runs.end()) {
                ++missing;
                continue;
            }
            const golden::GoldenRun got = golden::RunAsTheWindowDoes(speed, mass, impact);
            const auto differences = golden::Differences(got, expected->second);
            if (differences.empty()) continue;
            if (++differing <= kSpelledOut) {
                std::string text;
                for (const auto& d : differences) text += "\n  " + d;
                ADD_FAILURE() << "speed " << speed << ", mass " << mass << ", impact " << impact << ":" << text
                              << "\n  (golden_table_writer " << speed << ' ' << mass << ' ' << impact
                              << " traces the run, frame by frame)";
            }
        }
    }
    EXPECT_EQ(differing, 0) << "combinations at speed " << speed << " that differ from the table; "
                            << "regenerate it with scripts/golden-table only for a change meant to alter runs";
    EXPECT_EQ(missing, 0) << "combinations at speed " << speed << " missing from the table";
}

INSTANTIATE_TEST_SUITE_P(Speeds, GoldenRunsTest, testing::Range(sim::kSpeedMin, sim::kSpeedMax + 1),
                         [](const testing::TestParamInfo<int>& info) { return "speed_" + std::to_string(info.param); });

}  // namespace
