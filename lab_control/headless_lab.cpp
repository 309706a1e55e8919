/*
 * Runs a lab setup to a chosen time without a screen and turns the resulting world into a JSON
 * line and, on request, a CSV log. RunHeadlessLab does the computing and touches no files;
 * RunHeadlessLabCommand wraps it with reading, printing and exit statuses. A refusal travels as
 * the string alternative of the variant, so the command tells it from output by type.
 */
#include "lab_control/headless_lab.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "lab/setup_file.h"
#include "lab/shortest_number.h"
#include "lab/world.h"
#include "lab_control/collision_log.h"
#include "lab_control/lab_run.h"

namespace lab_control {

namespace {

constexpr int kRefusedSetup = 2;
constexpr int kUnwritableLog = 1;

std::string StateLine(const lab::World& world, double seconds) {
    using lab::ShortestText;
    std::string line = "{\"t\": " + ShortestText(seconds) + ", \"collisions\": " +
                       std::to_string(world.collisions()) + ", \"balls\": [";
    for (int i = 0; i < world.ballCount(); ++i) {
        const lab::Ball ball = world.BallNow(i);
        if (i > 0) line += ", ";
        line += "{\"x\": " + ShortestText(ball.x) + ", \"y\": " + ShortestText(ball.y) +
                ", \"vx\": " + ShortestText(ball.vx) + ", \"vy\": " + ShortestText(ball.vy) + "}";
    }
    return line + "]}\n";
}

}  // namespace

std::variant<HeadlessOutput, std::string> RunHeadlessLab(std::string_view setupText, double seconds, bool withLog) {
    const lab::SetupOrRefusal read = lab::ReadSetupFile(setupText);
    if (const std::string* refusal = std::get_if<std::string>(&read)) return *refusal;
    lab::World world(std::get<lab::Setup>(read));
    std::vector<lab::Collision> collisions;
    // The state line's collision count comes from the world, not from this vector, so it does not
    // depend on whether a log is kept.
    std::vector<lab::Collision>* log = withLog ? &collisions : nullptr;
    // The lab screen's frames up to T, then the last part of one: the same
    // events as the screen resolves.
    for (int64_t tick = 1; LabTickTime(tick) < seconds; ++tick) world.AdvanceTo(LabTickTime(tick), log);
    // The loop's strict < stops before `seconds`, so when T is itself a tick time that whole tick
    // is run here, once.
    world.AdvanceTo(seconds, log);
    HeadlessOutput output;
    output.stateLine = StateLine(world, seconds);
    if (withLog) output.logCsv = CollisionLogCsv(collisions);
    return output;
}

int RunHeadlessLabCommand(const std::string& setupPath, double seconds, const std::optional<std::string>& logPath) {
    std::ifstream file(setupPath, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "kolidar: cannot read the setup file %s\n", setupPath.c_str());
        return kRefusedSetup;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but str() still gives the empty text, and
    // ReadSetupFile judges it.
    text << file.rdbuf();
    const auto result = RunHeadlessLab(text.str(), seconds, logPath.has_value());
    if (const std::string* refusal = std::get_if<std::string>(&result)) {
        std::fprintf(stderr, "kolidar: %s: %s\n", setupPath.c_str(), refusal->c_str());
        return kRefusedSetup;
    }
    const HeadlessOutput& output = std::get<HeadlessOutput>(result);
    // The log file comes before any output, so a failed write leaves stdout empty.
    if (logPath && *logPath != "-") {
        // Binary mode keeps the rows' CR LF from being translated.
        std::ofstream log(*logPath, std::ios::binary);
        log << output.logCsv;
        // A failed open leaves the stream failed as well, so this one test after the flush covers
        // opening and writing.
        if (!log.flush()) {
            std::fprintf(stderr, "kolidar: cannot write the collision log %s\n", logPath->c_str());
            return kUnwritableLog;
        }
    }
    std::fputs(output.stateLine.c_str(), stdout);
    if (logPath && *logPath == "-") std::fwrite(output.logCsv.data(), 1, output.logCsv.size(), stdout);
    return 0;
}

}  // namespace lab_control
