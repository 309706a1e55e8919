// The headless lab run: the state line, the collision log, and the real
// program's answers to good and bad setups without any display.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "lab/json_reader.h"
#include "lab_control/headless_lab.h"

namespace {

// Two balls on a line in the box: ball 2 reaches the right wall, comes back
// and meets ball 1; by 2 s the first three contacts are over.
const char* const kSetup =
    R"({"kolidar": 1, "e": 0.5, "walls": true, "dimensions": 1,
        "balls": [{"m": 1, "r": 0.125, "x": 1, "y": 1, "vx": 0, "vy": 0},
                  {"m": 2, "r": 0.125, "x": 3, "y": 1, "vx": 2, "vy": 0}]})";

// Splits at each terminator and drops whatever follows the last one, so "a\r\nb\r\nc" gives a and
// b, and empty text gives no lines. A log whose final row lacked its CR LF would come out one row
// short here.
std::vector<std::string> Lines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (size_t start = 0, at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
        lines.push_back(text.substr(start, at - start));
    }
    return lines;
}

TEST(HeadlessLab, PrintsTheStateAtTAsOneJsonLineWithTheBallsInTheFilesOrder) {
    const auto result = lab_control::RunHeadlessLab(kSetup, 2.0, true);
    // The result holds either the output or an error text. The std::get after the << runs only
    // when the assertion fails, which is when the string is expected to be the alternative held.
    ASSERT_TRUE(std::holds_alternative<lab_control::HeadlessOutput>(result)) << std::get<std::string>(result);
    const lab_control::HeadlessOutput& output = std::get<lab_control::HeadlessOutput>(result);
    // Ball 2: to the wall (x 3.875) at 0.4375 s, back at 1 m/s; meets ball 1
    // (at x 1.25) 2.625 s later, not yet at 2 s.
    EXPECT_EQ(output.stateLine,
              "{\"t\": 2, \"collisions\": 1, \"balls\": [{\"x\": 1, \"y\": 1, \"vx\": 0, \"vy\": 0}, "
              "{\"x\": 2.3125, \"y\": 1, \"vx\": -1, \"vy\": 0}]}\n");
    // The line must also be valid JSON by the lab's own reader, not just match as text.
    const auto parsed = lab::json::Read(output.stateLine);
    EXPECT_TRUE(parsed.value) << parsed.error;
}

TEST(HeadlessLab, LogsEveryCollisionAsCsvInTheRunsListsConventions) {
    const auto result = lab_control::RunHeadlessLab(kSetup, 6.0, true);
    ASSERT_TRUE(std::holds_alternative<lab_control::HeadlessOutput>(result));
    const lab_control::HeadlessOutput& output = std::get<lab_control::HeadlessOutput>(result);
    // The log opens with the three bytes of the UTF-8 byte order mark; substr(3) below skips them
    // so that the header row compares cleanly.
    ASSERT_TRUE(output.logCsv.starts_with("\xEF\xBB\xBF"));
    const std::vector<std::string> rows = Lines(output.logCsv.substr(3), "\r\n");
    // The header and at least two collisions, so that rows[1] and rows[2] exist.
    ASSERT_GE(rows.size(), 3U);
    // rows[0].size() is the index of the CR, so the first LF in the text has to sit right after
    // it.
    EXPECT_EQ(output.logCsv.substr(3).find('\n'), rows[0].size() + 1);  // CR LF, no bare LF
    EXPECT_EQ(rows[0],
              "t (s),ball,with,vx before (m/s),vy before (m/s),vx after (m/s),vy after (m/s),"
              "other vx before (m/s),other vy before (m/s),other vx after (m/s),other vy after (m/s),"
              "momentum exchanged x (kg m/s),momentum exchanged y (kg m/s),kinetic energy lost (J)");
    // Ball 2 at the right wall: 2 m/s becomes -1; 2 kg x 3 m/s to the wall; 4 J - 1 J lost.
    EXPECT_EQ(rows[1], "0.4375,2,right wall,2,0,-1,0,,,,,6,0,3");
    // Then ball 2 meets ball 1 at 3.0625 s, the pair named by the lower number.
    EXPECT_TRUE(rows[2].starts_with("3.0625,1,2,0,0,")) << rows[2];
    const std::string line = output.stateLine;
    // The key with its quotes, colon and space is 14 characters long, and stoul stops at the comma
    // after the number.
    const size_t collisions = std::stoul(line.substr(line.find("\"collisions\": ") + 14));
    EXPECT_EQ(rows.size() - 1, collisions) << "one row per collision";
}

#ifdef KOLIDAR_PROGRAM
struct ProgramRun {
    // Stays -1 when the program did not exit normally, for example when a signal ended it, so it
    // matches no expected exit status.
    int status = -1;
    std::string out, err;
};

// Binary mode keeps CR LF as written, which the byte-for-byte log comparison needs. A file that
// cannot be opened reads as empty text.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The real program with no display at all.
ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& dir) {
    // The arguments go into the shell command as they stand, so a path in them must bring its own
    // quotes. Both streams are sent to files in dir, and each run overwrites those of the run
    // before.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"" KOLIDAR_PROGRAM "\" " +
                                arguments + " > \"" + (dir / "out").string() + "\" 2> \"" + (dir / "err").string() + "\"";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir / "out"), ReadAll(dir / "err")};
}

class HeadlessProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not share a
        // directory and remove each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("kolidar-lab-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Returns the path already quoted for RunProgram. The temporary stream closes at the end of
    // its statement, so the file is complete before the program is started.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return "\"" + (dir_ / name).string() + "\"";
    }
    std::filesystem::path dir_;
};

TEST_F(HeadlessProgram, RunsWithoutADisplayAndWritesTheLogToAFileOrTheOutput) {
    const std::string setup = Write("setup.json", kSetup);
    // The same run made in this process is the reference; the program must print exactly these
    // bytes.
    const auto expected = std::get<lab_control::HeadlessOutput>(lab_control::RunHeadlessLab(kSetup, 6.0, true));

    const ProgramRun plain = RunProgram("--lab " + setup + " --seconds 6", dir_);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, expected.stateLine);
    EXPECT_EQ(plain.err, "");

    // The options come in another order here, and the log file already exists, empty, so the
    // program has to fill it.
    const ProgramRun logged = RunProgram("--seconds 6 --log " + Write("log.csv", "") + " --lab " + setup, dir_);
    EXPECT_EQ(logged.status, 0) << logged.err;
    EXPECT_EQ(logged.out, expected.stateLine);
    EXPECT_EQ(ReadAll(dir_ / "log.csv"), expected.logCsv);

    // With "-" the log follows the state line on standard output, byte order mark included.
    const ProgramRun toOutput = RunProgram("--lab " + setup + " --seconds 6 --log -", dir_);
    EXPECT_EQ(toOutput.status, 0) << toOutput.err;
    EXPECT_EQ(toOutput.out, expected.stateLine + expected.logCsv);
}

TEST_F(HeadlessProgram, RefusesABadSetupWithStatus2AndOneLineOnStderrOnly) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const std::string bad = Write("bad.json", R"({"kolidar": 1, "e": 0.5, "walls": true, "balls": []})");
    const std::string missing = (dir_ / "missing.json").string();
    // BAD and MISSING stand for paths known only at run time. The third case has a bad file and a
    // bad time, and the message about the time is the one expected.
    for (const Case& c : {Case{"--lab BAD --seconds 1", "the setup has 0 balls; it needs 1 to 5"},
                          Case{"--lab MISSING --seconds 1", "cannot read the setup file"},
                          Case{"--lab BAD --seconds -1", "--seconds takes a time from 0 to 86400 s"},
                          Case{"--lab BAD", "--lab needs --seconds"},
                          Case{"--seconds 3", "--seconds goes only with --lab"}}) {
        std::string arguments = c.arguments;
        // The lengths 3 and 7 are those of the placeholder words; a case without a placeholder
        // runs unchanged.
        if (auto at = arguments.find("BAD"); at != std::string::npos) arguments.replace(at, 3, bad);
        if (auto at = arguments.find("MISSING"); at != std::string::npos) arguments.replace(at, 7, missing);
        const ProgramRun run = RunProgram(arguments, dir_);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        // The first line feed must be the last character, which means one line and no more. Empty
        // text would satisfy this too, as both sides become npos, so the message check below is
        // what demands some output.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}
#endif

}  // namespace
